// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for setting up and checking a test's files.
namespace TestFiles {

// The file's bytes; empty when it cannot be read (missing, a folder, no permission).
QByteArray readAll(const QString &path);

// Replaces the file's content with `content`, creating the file (not its folder); false when the
// file cannot be opened or not all of it was written.
bool writeFile(const QString &path, const QByteArray &content);

// writeFile(), then makes the file readable, writable and executable by its owner only: a
// stand-in tool or script. False when any step fails.
bool writeExecutable(const QString &path, const QByteArray &content);

} // namespace TestFiles

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small files in whisper.cpp's ggml model format, for the tests that need a model file to pass
// Quorvel's check without a real model: whole, or cut short.
namespace GgmlFiles {

// A whole model with no layers: the header, a one-value filter bank, two words and the 11
// tensors such a model has, each of one float. The whisper-cli stand-in loads it; the real
// program does not (use ../shared/tools/make-ggml-model.py for that).
QByteArray wholeModel();

// Writes wholeModel() to `path`, making its folder; false when that fails.
bool writeWholeModel(const QString &path);

// Writes a small model the real whisper-cli loads, with ../shared/tools/make-ggml-model.py and
// `arguments` (--detect de, …): it "hears" the same three sentences in every 30 s window
// ("Random weights say hello." …; with -tr the first word is "Translated"). Empty on success,
// else why not: a message to skip with when the tool or its Python is not there.
QString makeRealModel(const QString &path, const QStringList &arguments = {});

} // namespace GgmlFiles

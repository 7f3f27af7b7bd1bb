// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class ToolLocator;

// "About Quorvel": the name, the version being run, the licence, the engine in use (its
// program, version and path) and where each tool was found.
class AboutDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)

public:
    // Looks the tools up with `locator` now, for the engine `engineId` (an id of the engine
    // registry); the dialog does not follow later changes.
    AboutDialog(const ToolLocator &locator, const QString &engineId, QWidget *parent = nullptr);
    ~AboutDialog() override;

    // "Version 0.1.0", from the build.
    static QString versionText();
    // The licence Quorvel is under (the LICENSE file's).
    static QString licenceText();
    // "whisper.cpp: whisper-cli 1.9.3, /usr/libexec/quorvel/whisper-cli, the one that comes
    // with Quorvel"; "(version not known)" in place of a version that cannot be read from disk
    // (ToolVersion), "Whisper: whisper not found" when the program is missing, and the id
    // quoted for an engine the registry does not have.
    static QString engineText(const QString &engineId, const ToolLocator &locator);
    // One line per tool in EngineTools::allCases() order: "whisper: /usr/bin/whisper", or
    // "whisper: not found".
    static QStringList toolLines(const ToolLocator &locator);
};

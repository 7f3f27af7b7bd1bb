#pragma once

#include <QDialog>

class QLabel;
class ToolLocator;

// "About Quorvel": the name, the version being run and where each tool was found.
class AboutDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)

public:
    // Looks the tools up with `locator` now; the dialog does not follow later changes.
    explicit AboutDialog(const ToolLocator &locator, QWidget *parent = nullptr);
    ~AboutDialog() override;

    // "Version 0.1.0", from the build.
    static QString versionText();
    // One line per tool in EngineTools::allCases() order: "whisper: /usr/bin/whisper", or
    // "whisper: not found".
    static QString toolsText(const ToolLocator &locator);
};

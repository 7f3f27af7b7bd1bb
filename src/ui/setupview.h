// SPDX-License-Identifier: MIT
#pragma once

#include "engines/engine.h"
#include "tools/installplan.h"
#include "tools/tool.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class AppModel;
class ElidedLabel;
class Installer;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// The sheet that shows which outside tools are there and installs the missing ones the way
// this machine installs them (InstallPlan): run by Quorvel (Install for Me), with a command to
// copy, or with a script opened in a terminal. When the chosen engine's program is missing and
// the engine that came with Quorvel is there, switching to that one is the sheet's first offer.
// Window-modal over the main window; owns its installer, so every sheet starts afresh.
class SetupView final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetupView)

public:
    // The installer uses the model's locator, as do brew's presence and the tools' paths.
    // `model` must outlive the sheet.
    explicit SetupView(AppModel *model, QWidget *parent = nullptr);
    ~SetupView() override;

    // The sheet's own installer, there as long as the sheet is.
    Installer &installer() const;

    // Closes the sheet as "Later"; does nothing while an installation runs.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    // Keeps the sheet centred over its window as that window moves or changes size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ToolRow
    {
        Tool tool;
        QLabel *icon;
        ElidedLabel *path;
    };

    void buildLayout();
    // Takes the width the content needs (kSheetWidth at the least) and the height it needs at
    // that width, then centres over the window.
    void fitHeight();
    void centreOverWindow();
    void scheduleRefresh();
    void refresh();
    void showLog(const QString &log);
    // The sheet's tools (AppModel::setupTools when it opened) that are missing.
    QList<Tool> missingTools() const;
    InstallPlan currentPlan() const;
    // The instructions above the command for `plan`.
    QString instructions(const InstallPlan &plan) const;
    // The notes under the command, as rich text with the commands as code; empty for none.
    static QString notesText(const InstallPlan &plan, const QList<Tool> &missing);

    void copyCommand();
    void openInTerminal();
    void installForMe();
    // Makes the built-in engine the engine setting and closes the sheet.
    void useBuiltIn();
    // The built-in engine, when the chosen engine's program is missing and it is another.
    std::optional<Engine> builtInOffer() const;
    void stopInstalling();

    AppModel *m_model;
    Installer *m_installer;

    QLabel *m_headerIcon = nullptr;
    QLabel *m_title = nullptr;
    QList<ToolRow> m_rows;
    QPlainTextEdit *m_log = nullptr;
    // How much of the installer's log the box shows, and whether a new run replaced the log.
    qsizetype m_shownLogLength = 0;
    bool m_logRestarted = false;
    bool m_sawInstalling = false;
    QLabel *m_builtInNote = nullptr;
    QLabel *m_instructions = nullptr;
    QLabel *m_command = nullptr;
    QPushButton *m_copy = nullptr;
    QLabel *m_notes = nullptr;
    QLabel *m_noTerminal = nullptr;
    QPushButton *m_checkAgain = nullptr;
    QPushButton *m_openInTerminal = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_install = nullptr;
    QPushButton *m_useBuiltIn = nullptr;
    QPushButton *m_close = nullptr;
    // Whether a terminal program is there, looked up once per sheet.
    bool m_terminalFound = false;
    QString m_layoutKey;
    QTimer *m_refreshTimer = nullptr;
    bool m_refreshPending = false;
};

#pragma once

#include "tools/tool.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppModel;
class Installer;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// The sheet that shows which outside tools are there and installs the missing ones: with
// Homebrew run by Quorvel, with a command to copy, or with a script opened in a terminal.
// Window-modal over the main window; owns its installer, so every sheet starts afresh.
class SetupView final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetupView)

public:
    // The installer uses the model's locator, as do brew's presence and the tools' paths.
    explicit SetupView(AppModel *model, QWidget *parent = nullptr);
    ~SetupView() override;

    Installer &installer() const;

    // The install script: prints what it runs, runs it, tells the user to come back.
    static QString scriptText(const QString &command);

    // Where the script goes: $XDG_RUNTIME_DIR when it is the user's own private folder, else a
    // private folder of the user's under the temporary folder (made if missing). Nothing when
    // neither can be had safely.
    static std::optional<QString> scriptFolder();
    // Writes the script atomically, executable, into scriptFolder(); its path, or nothing.
    static std::optional<QString> writeScript(const QString &command);

    struct TerminalCommand
    {
        QString program;
        QStringList arguments;
    };
    // The program and arguments that run `script` and then keep the window open until Return:
    // `zsh -l` on the script when `zsh` (its interpreter) exists, else the user's login shell.
    static QStringList scriptInvocation(const QString &scriptPath, const QString &zsh = QStringLiteral("/bin/zsh"));
    // The first terminal there is ($TERMINAL, x-terminal-emulator, then the common ones),
    // with its own way of being told what to run. `searchPath` empty means PATH.
    static std::optional<TerminalCommand> terminalCommand(const QStringList &invocation,
                                                          const QStringList &searchPath = {});
    // Writes the script and starts a terminal on it. On any failure only the alert sound plays.
    static bool openInTerminal(const QString &command);

    void reject() override;

private:
    struct ToolRow
    {
        Tool tool;
        QLabel *icon;
        QLabel *path;
    };

    void buildLayout();
    void scheduleRefresh();
    void refresh();
    void showLog(const QString &log);
    QString currentCommand() const;
    bool brewPresent() const;

    void copyCommand();
    void installForMe();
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
    QLabel *m_instructions = nullptr;
    QLabel *m_command = nullptr;
    QPushButton *m_copy = nullptr;
    QLabel *m_pipxHint = nullptr;
    QPushButton *m_checkAgain = nullptr;
    QPushButton *m_openInTerminal = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_install = nullptr;
    QPushButton *m_close = nullptr;
    QString m_layoutKey;
    QTimer *m_refreshTimer = nullptr;
    bool m_refreshPending = false;
};

#pragma once

#include "process/taskhandle.h"
#include "tools/tool.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

class ToolLocator;

// Installs missing tools with Homebrew and keeps brew's output as a log. Main thread only;
// every change of a published member emits changed().
class Installer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Installer)

public:
    // Uses ToolLocator::shared() unless given a locator, which must outlive the installer.
    explicit Installer(QObject *parent = nullptr);
    explicit Installer(const ToolLocator *locator, QObject *parent = nullptr);
    ~Installer() override;

    // Whether a brew run started by install() has not ended yet.
    bool isInstalling() const;
    // The command line and every line brew printed in the running or last run, each ending
    // in a line feed, then how it ended; empty before the first run.
    const QString &log() const;
    // Whether the user has copied the install command; only kept here for the sheet, and
    // setCopied() emits changed() when the value changes.
    bool copied() const;
    void setCopied(bool copied);
    // The running or last installation; requestStop() on it stops brew.
    const std::optional<TaskHandle> &task() const;

    // Runs `brew install` for the tools' formulae; onDone is called on the main thread once a
    // started run has ended, whatever its outcome. Does nothing without brew or without a tool
    // that has a formula.
    void install(const QList<Tool> &tools, std::function<void()> onDone);

signals:
    void changed();

private:
    const ToolLocator &locator() const;
    // Runs brew and writes its lines and ending into the log, as long as the installer lives.
    static QCoro::Task<> runBrew(QPointer<Installer> installer, QString brew, QStringList arguments,
                                 QProcessEnvironment environment, std::stop_token stop, std::function<void()> onDone);
    void appendLog(const QString &text);

    const ToolLocator *m_locator = nullptr;
    bool m_isInstalling = false;
    QString m_log;
    bool m_copied = false;
    std::optional<TaskHandle> m_task;
};

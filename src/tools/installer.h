// SPDX-License-Identifier: MIT
#pragma once

#include "process/taskhandle.h"
#include "tools/installplan.h"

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

// Runs an install plan's commands one after the other without a terminal and keeps their
// output as a log: the administrator's through pkexec (PolicyKit asks for the password in a
// dialog of its own), the others as the user. Main thread only; every change of a published
// member emits changed().
class Installer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Installer)

public:
    // Uses ToolLocator::shared() unless given a locator, which must outlive the installer.
    explicit Installer(QObject *parent = nullptr);
    explicit Installer(const ToolLocator *locator, QObject *parent = nullptr);
    ~Installer() override;

    // Whether a run started by install() has not ended yet.
    bool isInstalling() const;
    // Each command line ("$ " first) and every line its program printed in the running or
    // last run, each ending in a line feed, then how the run ended: "Finished." when every
    // command succeeded, "Stopped." after a stop, else "Failed: " and why, in the language
    // installed then (the command lines and the programs' lines as they are); empty before the
    // first run.
    const QString &log() const;
    // Whether the user has copied the install command; only kept here for the sheet, and
    // setCopied() emits changed() when the value changes.
    bool copied() const;
    void setCopied(bool copied);
    // The running or last installation; requestStop() on it stops the running command and
    // starts no further one. (A command already running as the administrator cannot be
    // interrupted by the user; the run stops after it.)
    const std::optional<TaskHandle> &task() const;

    // Whether install() can run `plan` here: it has steps, none needs a terminal, pkexec is
    // found when one runs as the administrator, and each step's program is found unless a
    // package manager's step before it may bring it.
    bool canInstall(const InstallPlan &plan) const;
    // Runs the plan's steps in order, each found on the locator's search path when its turn
    // comes; the first that fails ends the run. onDone is called on the main thread once a
    // started run has ended, whatever its outcome. Does nothing when !canInstall(plan).
    void install(const InstallPlan &plan, std::function<void()> onDone);

signals:
    void changed();

private:
    const ToolLocator &locator() const;
    // Runs the steps and writes their lines and the ending into the log, as long as the
    // installer lives.
    static QCoro::Task<> runSteps(QPointer<Installer> installer, QList<InstallPlan::Step> steps, std::stop_token stop,
                                  std::function<void()> onDone);
    // Runs one step; what went wrong, or nothing when it succeeded.
    static QCoro::Task<std::optional<QString>> runStep(QPointer<Installer> installer, InstallPlan::Step step,
                                                       std::stop_token stop);
    void appendLog(const QString &text);

    const ToolLocator *m_locator = nullptr;
    bool m_isInstalling = false;
    QString m_log;
    bool m_copied = false;
    std::optional<TaskHandle> m_task;
};

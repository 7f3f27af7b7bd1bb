// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Runs a script in a terminal window the user can read and answer, whichever terminal the
// desktop has.
class Terminal final
{
public:
    Terminal() = delete;

    struct Command
    {
        QString program;
        QStringList arguments;
    };

    // The program and arguments that run `scriptPath` and then keep the window open until
    // Return: `bash -l` on the script when `bash` (its interpreter) is executable, else the
    // user's login shell ($SHELL, or /bin/sh when that is unset or cannot be run). The
    // script is read, not executed, so it need not be executable. Never fails.
    static QStringList scriptInvocation(const QString &scriptPath, const QString &bash = QStringLiteral("/bin/bash"));

    // The first terminal there is ($TERMINAL, x-terminal-emulator, then the common ones),
    // with its own way of being told to run `invocation`. `searchPath` empty means PATH.
    // Nothing when no candidate is an executable there.
    static std::optional<Command> find(const QStringList &invocation, const QStringList &searchPath = {});

    // Starts the first terminal on scriptInvocation(scriptPath), detached, in the home folder.
    // False when there is no terminal or it cannot be started; what the script does after
    // that is not reported.
    static bool runScript(const QString &scriptPath);
};

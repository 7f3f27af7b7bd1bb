// SPDX-License-Identifier: MIT
#include "desktop/terminal.h"

#include "tools/installcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Keeps the terminal open after the script, so its last lines can be read. The script and its
// interpreter arrive as arguments; nothing of theirs is part of this text.
QString holdOpenWrapper()
{
    //: Printed in the terminal after the install script; the window closes on Return.
    const QString prompt = QCoreApplication::translate("Terminal", "Press Return to close. ");
    return QStringLiteral("\"$@\"; echo; printf '%s' ") + InstallCommand::shellQuoted(prompt)
           + QStringLiteral("; read _");
}

QString findProgram(const QString &name, const QStringList &searchPath)
{
    return searchPath.isEmpty() ? QStandardPaths::findExecutable(name)
                                : QStandardPaths::findExecutable(name, searchPath);
}

// How each terminal is told to run a program with arguments.
QStringList runArguments(const QString &terminal, const QStringList &invocation)
{
    const QString name = QFileInfo(terminal).fileName();
    if (name == QLatin1String("gnome-terminal"))
        return QStringList{QStringLiteral("--")} + invocation;
    if (name == QLatin1String("xfce4-terminal"))
        return QStringList{QStringLiteral("-x")} + invocation;
    if (name == QLatin1String("kitty"))
        return invocation;
    // x-terminal-emulator, konsole, alacritty, xterm and the convention for $TERMINAL.
    return QStringList{QStringLiteral("-e")} + invocation;
}

} // namespace

QStringList Terminal::scriptInvocation(const QString &scriptPath, const QString &bash)
{
    QStringList invocation = {QStringLiteral("/bin/sh"), QStringLiteral("-c"), holdOpenWrapper(), QStringLiteral("sh")};
    if (QFileInfo(bash).isExecutable()) {
        // As its first line says, but through the interpreter: a temporary folder mounted
        // noexec would refuse to run the script itself.
        invocation.append({bash, QStringLiteral("-l"), scriptPath});
    } else {
        const QString shell = qEnvironmentVariable("SHELL");
        const bool usable = !shell.isEmpty() && QFileInfo(shell).isExecutable();
        invocation.append({usable ? shell : QStringLiteral("/bin/sh"), QStringLiteral("-l"), scriptPath});
    }
    return invocation;
}

std::optional<Terminal::Command> Terminal::find(const QStringList &invocation, const QStringList &searchPath)
{
    QStringList candidates;
    const QString chosen = qEnvironmentVariable("TERMINAL");
    if (!chosen.isEmpty())
        candidates.append(chosen);
    candidates.append({QStringLiteral("x-terminal-emulator"), QStringLiteral("gnome-terminal"),
                       QStringLiteral("konsole"), QStringLiteral("xfce4-terminal"), QStringLiteral("kitty"),
                       QStringLiteral("alacritty"), QStringLiteral("xterm")});
    for (const QString &candidate : std::as_const(candidates)) {
        const QString program = findProgram(candidate, searchPath);
        if (!program.isEmpty())
            return Command{program, runArguments(program, invocation)};
    }
    return std::nullopt;
}

bool Terminal::runScript(const QString &scriptPath)
{
    const std::optional<Command> terminal = find(scriptInvocation(scriptPath));
    return terminal && QProcess::startDetached(terminal->program, terminal->arguments, QDir::homePath());
}

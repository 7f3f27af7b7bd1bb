// SPDX-License-Identifier: MIT
#include "desktop/installscript.h"

#include "desktop/privatefolder.h"
#include "desktop/terminal.h"
#include "tools/installcommand.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

const QString kScriptName = QStringLiteral("install-quorvel-tools.sh");
const QString kFolderPrefix = QStringLiteral("quorvel-setup");

const QFileDevice::Permissions kScriptPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                                    | QFileDevice::WriteUser | QFileDevice::ExeUser
                                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

QString InstallScript::text(const QString &command)
{
    // printf, not echo: echo in some shells would turn backslashes in the text into escapes.
    // The last words tell the command's real outcome: a step of it may fail or be refused.
    const QStringList lines = {
        QStringLiteral("#!/bin/bash"),
        QStringLiteral("echo \"Installing tools for Quorvel…\""),
        QStringLiteral("printf '%s\\n' ") + InstallCommand::shellQuoted(QStringLiteral("$ ") + command),
        QStringLiteral("if ") + command + QStringLiteral("; then"),
        QStringLiteral("    echo"),
        QStringLiteral("    echo \"Finished. Return to Quorvel and click 'Check Again'.\""),
        QStringLiteral("else"),
        QStringLiteral("    status=$?"),
        QStringLiteral("    echo"),
        QStringLiteral("    echo \"Failed: the command exited with code $status. Its messages above say why.\""),
        QStringLiteral("fi"),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<QString> InstallScript::folder()
{
    return PrivateFolder::path(kFolderPrefix);
}

std::optional<QString> InstallScript::write(const QString &command)
{
    const std::optional<QString> privateFolder = folder();
    if (!privateFolder)
        return std::nullopt;
    const QString path = QDir(*privateFolder).filePath(kScriptName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    const QByteArray bytes = text(command).toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return std::nullopt;
    if (!QFile::setPermissions(path, kScriptPermissions))
        return std::nullopt;
    return path;
}

bool InstallScript::openInTerminal(const QString &command)
{
    const std::optional<QString> script = write(command);
    return script && Terminal::runScript(*script);
}

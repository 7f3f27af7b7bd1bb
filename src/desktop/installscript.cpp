// SPDX-License-Identifier: MIT
#include "desktop/installscript.h"

#include "base/accesskey.h"
#include "desktop/privatefolder.h"
#include "desktop/terminal.h"
#include "tools/installcommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

const QString kScriptName = QStringLiteral("install-quorvel-tools.sh");
const QString kFolderPrefix = QStringLiteral("quorvel-setup");
// Where the failure's sentence has the exit code.
const QString kCodePlaceholder = QStringLiteral("%1");

const QFileDevice::Permissions kScriptPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                                    | QFileDevice::WriteUser | QFileDevice::ExeUser
                                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther;

// A line that prints `text` as it is, whatever the translation holds.
QString printed(const QString &text)
{
    return QStringLiteral("printf '%s\\n' ") + InstallCommand::shellQuoted(text);
}

} // namespace

QString InstallScript::text(const QString &command)
{
    // printf, not echo: echo in some shells would turn backslashes in the text into escapes.
    // The last words tell the command's real outcome: a step of it may fail or be refused.
    //: Printed in the terminal before the install command runs.
    const QString greeting = QCoreApplication::translate("InstallScript", "Installing tools for Quorvel\u2026");
    // The setup sheet's button, as it is named there.
    const QString checkAgain = AccessKey::removed(QCoreApplication::translate("SetupView", "Check &Again"));
    //: Printed in the terminal once the install command succeeded; %1 is the setup sheet's button.
    const QString finished
        = QCoreApplication::translate("InstallScript", "Finished. Return to Quorvel and click '%1'.").arg(checkAgain);
    //: Printed in the terminal when the install command failed; %1 is its exit code.
    const QString failed = QCoreApplication::translate(
        "InstallScript", "Failed: the command exited with code %1. Its messages above say why.");
    // The exit code is the shell's to put in, where the translation has its placeholder.
    const qsizetype code = failed.indexOf(kCodePlaceholder);
    const QString failedLine = code < 0 ? printed(failed)
                                        : QStringLiteral("printf '%s%s%s\\n' ")
                                              + InstallCommand::shellQuoted(failed.left(code))
                                              + QStringLiteral(" \"$status\" ")
                                              + InstallCommand::shellQuoted(failed.mid(code + kCodePlaceholder.size()));
    const QStringList lines = {
        QStringLiteral("#!/bin/bash"),
        printed(greeting),
        printed(QStringLiteral("$ ") + command),
        QStringLiteral("if ") + command + QStringLiteral("; then"),
        QStringLiteral("    echo"),
        QStringLiteral("    ") + printed(finished),
        QStringLiteral("else"),
        QStringLiteral("    status=$?"),
        QStringLiteral("    echo"),
        QStringLiteral("    ") + failedLine,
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
    // Until commit succeeds the bytes sit in a temporary file, so a short or failed write leaves
    // an earlier script as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return std::nullopt;
    // The script is already in place by now, so a failure here leaves it on disk although no path
    // is returned.
    if (!QFile::setPermissions(path, kScriptPermissions))
        return std::nullopt;
    return path;
}

bool InstallScript::openInTerminal(const QString &command)
{
    const std::optional<QString> script = write(command);
    return script && Terminal::runScript(*script);
}

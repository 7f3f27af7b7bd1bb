/*
 * Assembles shell commands as text from the tools' Homebrew names, which one helper collects for
 * each brew command.
 */
#include "tools/installcommand.h"

namespace {

const QString kHomebrewInstallScript = QStringLiteral("https://raw.githubusercontent.com/Homebrew/install/HEAD/install.sh");

} // namespace

QStringList InstallCommand::formulae(const QList<Tool> &tools)
{
    QStringList names;
    names.reserve(tools.size());
    for (const Tool &tool : tools)
        names.append(tool.formula());
    return names;
}

QString InstallCommand::brew(const QList<Tool> &missing)
{
    return QStringLiteral("brew install ") + formulae(missing).join(QLatin1Char(' '));
}

QString InstallCommand::whisperWithPipx()
{
    return QStringLiteral("pipx install openai-whisper");
}

QString InstallCommand::forMissing(const QList<Tool> &missing, bool brewPresent)
{
    if (brewPresent)
        return brew(missing);
    // The double quotes pass the downloaded script to bash as one argument; && starts brew only
    // after that bash exits with 0.
    return QStringLiteral("/bin/bash -c \"$(curl -fsSL ") + kHomebrewInstallScript + QStringLiteral(")\" && ")
        + brew(missing);
}

QString InstallCommand::shellQuoted(const QString &text)
{
    QString quoted = text;
    // A single-quoted word cannot contain a quote, so each one closes the word, adds an escaped
    // quote and reopens it: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

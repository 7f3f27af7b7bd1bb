#include "tools/installcommand.h"

#include <QStringList>

namespace {

const QString kHomebrewInstallScript = QStringLiteral("https://raw.githubusercontent.com/Homebrew/install/HEAD/install.sh");

} // namespace

QString InstallCommand::brew(const QList<Tool> &missing)
{
    QStringList formulae;
    formulae.reserve(missing.size());
    for (const Tool &tool : missing)
        formulae.append(tool.formula());
    return QStringLiteral("brew install ") + formulae.join(QLatin1Char(' '));
}

QString InstallCommand::forMissing(const QList<Tool> &missing, bool brewPresent)
{
    if (brewPresent)
        return brew(missing);
    return QStringLiteral("/bin/bash -c \"$(curl -fsSL ") + kHomebrewInstallScript + QStringLiteral(")\" && ")
        + brew(missing);
}

QString InstallCommand::whisperWithPipx()
{
    return QStringLiteral("pipx install openai-whisper");
}

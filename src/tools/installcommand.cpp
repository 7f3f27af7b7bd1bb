#include "tools/installcommand.h"

namespace {

const QString kHomebrewInstallScript = QStringLiteral(
    "https://raw.githubusercontent.com/Homebrew/install/HEAD/install.sh");

} // namespace

QStringList InstallCommand::formulae(const QList<Tool> &tools)
{
    QStringList names;
    names.reserve(tools.size());
    for (const Tool &tool : tools) {
        if (!tool.formula().isEmpty())
            names.append(tool.formula());
    }
    return names;
}

QString InstallCommand::pipxOnly(const QList<Tool> &missing)
{
    QStringList commands;
    for (const Tool &tool : missing) {
        if (tool.formula().isEmpty() && !tool.pipxPackage().isEmpty())
            commands.append(QStringLiteral("pipx install ") + tool.pipxPackage());
    }
    return commands.join(QStringLiteral(" && "));
}

QString InstallCommand::brew(const QList<Tool> &missing)
{
    return QStringLiteral("brew install ") + formulae(missing).join(QLatin1Char(' '));
}

QString InstallCommand::withPipx(const Tool &tool)
{
    return tool.pipxPackage().isEmpty() ? QString() : QStringLiteral("pipx install ") + tool.pipxPackage();
}

QString InstallCommand::forMissing(const QList<Tool> &missing, bool brewPresent)
{
    const QString pipx = pipxOnly(missing);
    if (!pipx.isEmpty() && formulae(missing).isEmpty())
        return pipx;
    QString command = brew(missing);
    if (!brewPresent)
        command.prepend(QStringLiteral("/bin/bash -c \"$(curl -fsSL ") + kHomebrewInstallScript
                        + QStringLiteral(")\" && "));
    if (!pipx.isEmpty())
        command += QStringLiteral(" && ") + pipx;
    return command;
}

QString InstallCommand::shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

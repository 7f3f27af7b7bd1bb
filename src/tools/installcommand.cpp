// SPDX-License-Identifier: MIT
#include "tools/installcommand.h"

// Builds the text pieces of install commands: the formula names of a tool list, and shell-quoted
// words.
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

QString InstallCommand::shellQuoted(const QString &text)
{
    QString quoted = text;
    // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

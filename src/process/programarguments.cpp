// SPDX-License-Identifier: MIT
#include "process/programarguments.h"

namespace {

// QCommandLineParser's first line: "Usage: <name> [options] …", where the name is a
// placeholder without a QCoreApplication and the full argv[0] with one.
const QString kUsage = QStringLiteral("Usage: ");
const QString kOptions = QStringLiteral(" [options]");

} // namespace

QStringList ProgramArguments::fromArgv(int argc, const char *const *argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

QString ProgramArguments::helpText(const QString &parserHelp, const QString &program)
{
    QString text = parserHelp;
    const qsizetype end = text.indexOf(kOptions);
    if (text.startsWith(kUsage) && end > 0)
        text.replace(kUsage.size(), end - kUsage.size(), program);
    return text;
}

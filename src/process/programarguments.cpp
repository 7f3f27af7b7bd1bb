#include "process/programarguments.h"

namespace {

// What QCommandLineParser writes for the program's name without a QCoreApplication.
const QString kNamePlaceholder = QStringLiteral("<executable_name>");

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
    text.replace(kNamePlaceholder, program);
    return text;
}

#pragma once

#include <QString>
#include <QStringList>

// What a program was started with, read before any Q(Core)Application exists, so that a
// program can answer --help or refuse a bad option without a display.
class ProgramArguments final
{
public:
    ProgramArguments() = delete;

    // argv[0…argc-1] decoded as the local 8-bit encoding, as QCoreApplication would.
    static QStringList fromArgv(int argc, const char *const *argv);
    // QCommandLineParser's help text with `program` in place of the placeholder it uses while
    // no application object exists.
    static QString helpText(const QString &parserHelp, const QString &program);
};

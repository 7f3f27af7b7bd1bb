// SPDX-License-Identifier: MIT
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
    // QCommandLineParser's help text with `program` as the name on its usage line (the parser
    // writes a placeholder while no application object exists, else the full argv[0]).
    static QString helpText(const QString &parserHelp, const QString &program);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "process/earlyanswer.h"

#include <QCoreApplication>
#include <QStringList>

// The window program's command line: files to open, or a request for help or the version.
// Parsed before the QApplication exists, so that none of these needs a display.
struct CommandLine : EarlyAnswer
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Run: the file arguments as given (relative ones are resolved later).
    QStringList files;

    // Reads `arguments` (argv, the program's name first). Qt's own window options
    // (-platform, -style, …) are accepted and left for QApplication; "--" ends the options.
    // A refusal is in the language of the translators installed (none without an application
    // object); the help is English whatever the language, as scripts and other programs quote
    // it, as they do the man page.
    static CommandLine parse(const QStringList &arguments);
};

#pragma once

#include <QString>
#include <QStringList>

// The window program's command line: files to open, or a request for help or the version.
// Parsed before the QApplication exists, so that none of these needs a display.
struct CommandLine
{
    enum class Action {
        // Open the files (possibly none) in the window.
        Run,
        // Print `text` to standard output and exit 0.
        Print,
        // Print `text` (one line) to standard error and exit kBadUsageExitCode.
        Fail,
    };

    static constexpr int kBadUsageExitCode = 2;

    Action action = Action::Run;
    // Run: the file arguments as given (relative ones are resolved later).
    QStringList files;
    // Print: the help or version text; Fail: the error line. Both end with a line feed.
    QString text;

    // Reads `arguments` (argv, the program's name first). Qt's own window options
    // (-platform, -style, …) are accepted and left for QApplication; "--" ends the options.
    static CommandLine parse(const QStringList &arguments);
};

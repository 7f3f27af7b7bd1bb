// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// What a program's command line asks for before the program starts: to run, or to be
// answered at once (help, the version, a bad option) without a display or application object.
struct EarlyAnswer
{
    enum class Action {
        // Start the program.
        Run,
        // Print `text` to standard output and exit 0.
        Print,
        // Print `text` (one line) to standard error and exit kBadUsageExitCode.
        Fail,
    };

    static constexpr int kBadUsageExitCode = 2;

    Action action = Action::Run;
    // Print: the help or version text; Fail: the error line. Both end with a line feed.
    QString text;

    // For Print and Fail, writes `text` where it belongs and gives the exit code; for Run,
    // nothing.
    std::optional<int> answer() const;
};

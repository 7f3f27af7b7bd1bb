// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The script that runs the install command in a terminal: it prints what it runs, runs it and
// tells how it went: "Finished." and back to Quorvel only when every command succeeded. It lives in the user's private
// folder, so nobody else can swap it for their own between writing and running.
class InstallScript final
{
public:
    InstallScript() = delete;

    // The script's lines for `command`, for /bin/bash: a greeting, the command printed
    // literally (nothing in it expanded), the command itself, then "Finished. …" when it
    // succeeded, else "Failed: …" with its exit code. Never fails.
    static QString text(const QString &command);

    // Where the script goes: PrivateFolder::path with the setup prefix. Nothing when no
    // private folder can be had safely.
    static std::optional<QString> folder();

    // Writes text(command) atomically, executable, into folder(), replacing an earlier script
    // of the same name; its path. Nothing when there is no private folder or the file cannot
    // be written or made executable.
    static std::optional<QString> write(const QString &command);

    // Writes the script and starts a terminal on it (Terminal::runScript). False on any
    // failure, which this leaves to the caller to signal.
    static bool openInTerminal(const QString &command);
};

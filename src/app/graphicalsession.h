// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <memory>

// The window program's connection to the display.
class GraphicalSession final
{
public:
    // What the program says, in the user's language, and how it exits, when no display can be
    // reached.
    static constexpr const char *kNoDisplayMessage = QT_TRANSLATE_NOOP(
        "GraphicalSession", "Quorvel needs a graphical session; quorvel-cli works without one");
    static constexpr int kNoDisplayExitCode = 1;

    GraphicalSession() = delete;

    // Makes the QApplication. When Qt cannot reach a display (none set, or one that does not
    // answer) or load a platform plugin, prints kNoDisplayMessage in the user's language, as
    // one line, to standard error and ends the process with kNoDisplayExitCode instead of Qt's
    // abort; Qt's own messages about it are then left out. Messages from a construction that
    // succeeds are passed on as usual.
    static std::unique_ptr<QApplication> open(int &argc, char **argv);
};

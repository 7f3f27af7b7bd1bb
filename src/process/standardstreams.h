// SPDX-License-Identifier: MIT
#pragma once

// Standard input, output and error as the program finds them at start.
class StandardStreams final
{
public:
    StandardStreams() = delete;

    // Opens the null device on each of file descriptors 0, 1 and 2 that is closed, so that no
    // pipe, socket or file made later takes its place: started with them closed, a program
    // would otherwise write its messages into its own pipes and read them back. Call first
    // thing in main(), before anything opens a file. Returns false when one is still closed
    // afterwards (the null device could not be opened); nothing throws.
    static bool keepOpen();
};

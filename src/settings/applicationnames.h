// SPDX-License-Identifier: MIT
#pragma once

// The names the settings store is kept under, the same for every Quorvel program, so that the
// command line reads the window's settings.
class ApplicationNames final
{
public:
    ApplicationNames() = delete;

    // Sets the organization, its domain and the application name on QCoreApplication. Call
    // before the first settings access.
    static void apply();
};

// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the application starts
// up, so that the window's first measured text does not wait for it: reading it (the
// configuration files and the font caches) is a fifth of the window's start. Fontconfig makes
// its configuration once per process, for whichever thread asks first, and hands that one to
// every later caller; a caller that comes while it is being made makes its own, so the worst
// case is the time it would have taken anyway. Without fontconfig this does nothing.
class FontWarmUp final
{
public:
    // Starts reading. Make it before the application object, whose platform connection takes
    // about as long as the reading.
    FontWarmUp();
    // Waits for the reading to end (long ended when the program quits).
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_reader;
};

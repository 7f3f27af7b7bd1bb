// SPDX-License-Identifier: MIT
#pragma once

#include <stop_token>

// The handle of a running task (a job's processing, an install). Copies share one stop state,
// so whoever holds a copy can ask the task to stop; the task itself watches token().
class TaskHandle final
{
public:
    // A handle with a fresh stop state of its own.
    TaskHandle();

    // Asks every holder's task to stop; asking again does nothing more. Never throws.
    void requestStop() const;
    // Whether some holder has asked the task to stop.
    bool stopRequested() const;
    // The token the task watches; it reports a stop once requestStop() has been called.
    std::stop_token token() const;

private:
    std::stop_source m_stopSource;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "process/processrunner.h"

#include <QEventLoop>

#include <functional>

// What an owner of running tasks does before it goes: asks them to stop elsewhere, then
// waits here, with the event loop running, until the last has ended, so that none resumes
// into the owner's freed members. Main thread only.
class TaskDrain final
{
public:
    // How long a terminated tool may take to be gone.
    static constexpr int kGoneMs = 3000;
    // The longest wait: a stopped tool's interrupt, its terminate after the delay, and time for
    // it to go. A task still running then is left to end on its own.
    static constexpr int kWaitMs = ProcessRunner::kTerminateDelayMs + kGoneMs;

    TaskDrain() = default;
    TaskDrain(const TaskDrain &) = delete;
    TaskDrain &operator=(const TaskDrain &) = delete;

    // Returns at once when `finished()` holds; else runs the event loop (no user input) until
    // taskEnded() finds it holds or kWaitMs have passed. Returns whether it holds. Not to be
    // called again while it waits.
    bool wait(std::function<bool()> finished);
    // Whether wait() is running: an ending task then starts nothing new.
    bool isWaiting() const;
    // A task ended: ends the wait once `finished()` holds. Does nothing when none waits.
    void taskEnded();

private:
    QEventLoop *m_loop = nullptr;
    std::function<bool()> m_finished;
};

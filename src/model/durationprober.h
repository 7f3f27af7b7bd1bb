// SPDX-License-Identifier: MIT
#pragma once

#include "process/taskdrain.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>
#include <stop_token>

class ToolCheck;
class Job;

// Finds out how long each waiting file job's media is, with ffprobe, a few at a time and
// never on the main thread's time; each job is asked about once, and only a regular file is.
class DurationProber final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DurationProber)

public:
    // ffprobe runs at most this many at once.
    static constexpr int kConcurrent = 3;

    // Uses the tool check's locator once it is ready; the check must outlive this.
    explicit DurationProber(const ToolCheck *tools, QObject *parent = nullptr);
    // Stops the probes still running and waits for them (TaskDrain), with the event loop
    // running; their answers are dropped.
    ~DurationProber() override;

    // Queues the file jobs among `jobs` that do not know their length yet.
    void add(const QList<std::shared_ptr<Job>> &jobs);
    // Probes queued or running.
    qsizetype pending() const;
    // While held, queued jobs wait: starting programs costs the main thread time that a
    // folder being added needs more.
    void setHeld(bool held);

private:
    void pump();
    void probeEnded();

    const ToolCheck *m_tools;
    std::deque<std::weak_ptr<Job>> m_queue;
    int m_running = 0;
    bool m_locatorReady = false;
    bool m_waitingForLocator = false;
    bool m_held = false;
    std::stop_source m_stop;
    TaskDrain m_drain;
};

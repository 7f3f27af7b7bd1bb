// SPDX-License-Identifier: MIT
#include "model/durationprober.h"

#include "base/filesystem.h"
#include "job/job.h"
#include "model/toolcheck.h"
#include "pipeline/conversionstage.h"

#include <QCoroTask>

namespace {

// Holds the prober weakly: when it is gone by the time ffprobe answers, nothing is touched.
QCoro::Task<> probe(QPointer<DurationProber> prober, std::shared_ptr<Job> job, const ToolLocator *locator,
                    std::stop_token stop, std::function<void()> ended)
{
    const std::optional<double> seconds = co_await ConversionStage::mediaDuration(job->source().fileUrl(), locator,
                                                                                  stop);
    if (!prober)
        co_return;
    // The conversion may have told it meanwhile, from the same ffprobe question.
    if (seconds && !job->mediaSeconds())
        job->setMediaSeconds(seconds);
    ended();
}

} // namespace

DurationProber::DurationProber(const ToolCheck *tools, QObject *parent)
    : QObject(parent)
    , m_tools(tools)
{
}

DurationProber::~DurationProber()
{
    m_stop.request_stop();
    m_queue.clear();
    m_drain.wait([this] { return m_running == 0; });
}

void DurationProber::add(const QList<std::shared_ptr<Job>> &jobs)
{
    for (const std::shared_ptr<Job> &job : jobs) {
        if (job->source().isFile() && !job->mediaSeconds())
            m_queue.push_back(job);
    }
    pump();
}

qsizetype DurationProber::pending() const
{
    return qsizetype(m_queue.size()) + m_running;
}

void DurationProber::setHeld(bool held)
{
    m_held = held;
    pump();
}

void DurationProber::pump()
{
    if (m_held)
        return;
    if (!m_locatorReady) {
        // Asking for the user's locator before the login shell answered would block.
        if (!m_waitingForLocator && !m_queue.empty()) {
            m_waitingForLocator = true;
            m_tools->whenLocatorReady(this, [this] {
                m_locatorReady = true;
                pump();
            });
        }
        return;
    }
    while (m_running < kConcurrent && !m_queue.empty()) {
        const std::shared_ptr<Job> job = m_queue.front().lock();
        m_queue.pop_front();
        // Only waiting jobs: a started one learns its length from its own conversion, and so
        // does one the queue has just handed its task (it begins on the next turn).
        if (!job || job->stage().kind() != Stage::Kind::Queued || job->task() || job->mediaSeconds())
            continue;
        // ffprobe would wait forever on a named pipe (or a device) that no one writes to, and
        // hold its slot from every later job: only regular files are measured.
        if (FileSystem::kindOf(job->source().fileUrl().toLocalFile()) != FileSystem::EntryKind::File)
            continue;
        ++m_running;
        probe(QPointer<DurationProber>(this), job, &m_tools->locator(), m_stop.get_token(), [this] { probeEnded(); });
    }
}

void DurationProber::probeEnded()
{
    --m_running;
    if (m_drain.isWaiting()) {
        m_drain.taskEnded();
        return;
    }
    pump();
}

// SPDX-License-Identifier: MIT
#include "model/jobqueue.h"

#include "job/job.h"
#include "job/joboptions.h"
#include "model/completionsound.h"
#include "model/durationprober.h"
#include "model/listedjobs.h"
#include "model/queueestimate.h"
#include "model/toolcheck.h"
#include "pipeline/jobprocessor.h"

#include <QMetaObject>
#include <QSet>

#include <algorithm>
#include <utility>

JobQueue::JobQueue(ListedJobs *jobs, ToolCheck *tools, QObject *parent)
    : QObject(parent)
    , m_jobs(jobs)
    , m_tools(tools)
    , m_prober(new DurationProber(tools, this))
{
    // Jobs before the change's place are as they were; from there on the queue looks again.
    connect(m_jobs, &ListedJobs::inserted, this, [this](qsizetype first) { listChanged(first); });
    connect(m_jobs, &ListedJobs::removed, this, [this](qsizetype first) { listChanged(first); });
}

JobQueue::~JobQueue()
{
    for (const Running &running : std::as_const(m_running))
        running.task.requestStop();
    // A task that has not begun never will: its start was queued on this object.
    m_running.removeIf([](const Running &running) { return !running.began; });
    m_drain.wait([this] { return m_running.isEmpty(); });
}

bool JobQueue::isRunning() const
{
    return !m_running.isEmpty();
}

void JobQueue::listChanged(qsizetype first)
{
    m_head = std::min(m_head, first);
}

void JobQueue::setFolderListing(bool listing)
{
    m_listing = listing;
    // The folder's last batch looked at the tools as they were at its first: look again now.
    if (!listing && std::exchange(m_checkedWhileListing, false))
        run();
}

void JobQueue::run()
{
    const QList<std::shared_ptr<Job>> &jobs = m_jobs->jobs();
    while (m_running.size() < kSlots) {
        // Jobs never go back to waiting, so the ones passed over stay passed over; one that
        // holds a task has its slot already.
        while (m_head < jobs.size()
               && (jobs.at(m_head)->stage().kind() != Stage::Kind::Queued || jobs.at(m_head)->task()))
            ++m_head;
        if (m_head == jobs.size())
            return;
        const std::shared_ptr<Job> job = jobs.at(m_head);

        // One look per folder while it is listed: a folder arrives in many batches within moments.
        if (!m_listing || !m_checkedWhileListing)
            m_tools->check();
        m_checkedWhileListing = m_listing;
        if (!m_tools->missingToolsFor(*job).isEmpty()) {
            emit toolsWanted();
            return;
        }

        const TaskHandle task;
        job->setTask(task);
        Running running{job, task, {}};
        running.clock.start();
        m_running.append(running);
        // The task begins once run() has returned, from the event loop.
        QMetaObject::invokeMethod(
            this, [queue = QPointer<JobQueue>(this), job, task]() { runJob(queue, job, task); }, Qt::QueuedConnection);
    }
}

QCoro::Task<> JobQueue::runJob(QPointer<JobQueue> queue, std::shared_ptr<Job> job, TaskHandle task)
{
    QElapsedTimer clock;
    clock.start();
    // A job cancelled before its task began is already marked cancelled; it runs nothing.
    if (queue && !task.stopRequested()) {
        queue->jobTaskBegan(job);
        co_await queue->process(job, task.token());
    }
    if (queue)
        queue->jobTaskEnded(job, clock.nsecsElapsed() / 1e9);
}

QCoro::Task<> JobQueue::process(std::shared_ptr<Job> job, std::stop_token stop)
{
    // Everything the pipeline needs is taken before the first suspension; it never comes back
    // to the queue.
    const ToolLocator *pipelineLocator = &m_tools->locator();
    std::shared_ptr<CompletionSound> sound = m_sound;
    // The job's options are fixed now: a setting changed while it runs is for the next one.
    JobOptions options = JobOptions::resolve(m_runOptions);
    JobProcessor::PlaylistFound onPlaylist =
        [queue = QPointer<JobQueue>(this)](const std::shared_ptr<Job> &found,
                                           const QList<PlaylistStage::Entry> &entries) {
            return queue && queue->expandPlaylist(found, entries);
        };
    co_await JobProcessor::process(job, std::move(options), pipelineLocator, std::move(stop), std::move(onPlaylist));
    if (sound && job->stage() == Stage::done())
        sound->play();
}

void JobQueue::jobTaskBegan(const std::shared_ptr<Job> &job)
{
    for (Running &running : m_running) {
        if (running.job.lock() == job)
            running.began = true;
    }
}

void JobQueue::jobTaskEnded(const std::shared_ptr<Job> &job, double workSeconds)
{
    if (job->stage() == Stage::done()) {
        job->setWorkSeconds(workSeconds);
        ++m_doneJobs;
        m_doneWorkSeconds += workSeconds;
        if (const std::optional<double> audio = job->mediaSeconds(); audio && *audio > 0) {
            m_rateAudioSeconds += *audio;
            m_rateWorkSeconds += workSeconds;
        }
    }
    m_running.removeIf([&job](const Running &running) { return running.job.lock() == job; });
    // The queue is going: it starts nothing more.
    if (m_drain.isWaiting()) {
        m_drain.taskEnded();
        return;
    }
    // No change of the queue's own: the views that show the estimate hear of the job's stage.
    run();
}

bool JobQueue::expandPlaylist(const std::shared_ptr<Job> &job, const QList<PlaylistStage::Entry> &entries)
{
    const QUuid id = job->id();
    const qsizetype index = m_jobs->indexOf(id);
    // A job removed while yt-dlp was asked has nothing to put in its place.
    if (index < 0)
        return true;
    // One whose queue is going goes on as one job, which its stop then cancels.
    if (m_drain.isWaiting())
        return false;
    QList<std::shared_ptr<Job>> replacements;
    replacements.reserve(entries.size());
    for (const PlaylistStage::Entry &entry : entries) {
        auto fresh = std::make_shared<Job>(Source::url(entry.link));
        if (!entry.title.isEmpty())
            fresh->setTitle(entry.title);
        replacements.append(fresh);
    }
    // The entries wait where the playlist stood; the list's change moves the queue back there.
    m_jobs->replace(index, replacements);
    emit playlistExpanded(id, replacements.first());
    return true;
}

void JobQueue::cancel(const std::shared_ptr<Job> &job)
{
    std::optional<TaskHandle> task = job->task();
    if (job->stage().kind() == Stage::Kind::Queued) {
        job->setStage(Stage::cancelled());
        // Its task may exist already, created but not yet begun: it must not run the job.
        if (task)
            task->requestStop();
        return;
    }
    if (task)
        task->requestStop();
}

std::shared_ptr<Job> JobQueue::retry(const std::shared_ptr<Job> &job)
{
    auto fresh = std::make_shared<Job>(job->source());
    fresh->setLooksForPlaylist(job->looksForPlaylist());
    fresh->setMediaSeconds(job->mediaSeconds());
    const qsizetype index = m_jobs->indexOf(job->id());
    if (index >= 0)
        m_jobs->replace(index, {fresh});
    else
        m_jobs->append({fresh});
    return fresh;
}

void JobQueue::remove(const std::shared_ptr<Job> &job)
{
    cancel(job);
    const QUuid id = job->id();
    m_jobs->removeIf([&id](const Job &entry) { return entry.id() == id; });
}

void JobQueue::clearFinished()
{
    m_jobs->removeIf([](const Job &job) { return job.stage().isFinished(); });
}

void JobQueue::removeWaiting()
{
    QSet<const Job *> waiting;
    for (const std::shared_ptr<Job> &job : m_jobs->jobs()) {
        if (job->stage().kind() != Stage::Kind::Queued)
            continue;
        waiting.insert(job.get());
        if (const std::optional<TaskHandle> task = job->task())
            task->requestStop();
    }
    m_jobs->removeIf([&waiting](const Job &job) { return waiting.contains(&job); });
}

int JobQueue::waitingCount() const
{
    return int(m_jobs->queuedCount());
}

std::optional<double> JobQueue::secondsLeft() const
{
    const QueueEstimate::Measured measured{m_doneJobs, m_doneWorkSeconds, m_rateAudioSeconds, m_rateWorkSeconds};
    if (measured.jobs == 0)
        return std::nullopt;
    QList<QueueEstimate::Pending> pending;
    QList<const Job *> counted;
    for (const Running &running : m_running) {
        if (const std::shared_ptr<Job> job = running.job.lock(); job && !job->stage().isFinished()) {
            pending.append({job->mediaSeconds(), running.clock.nsecsElapsed() / 1e9});
            counted.append(job.get());
        }
    }
    for (const std::shared_ptr<Job> &job : m_jobs->jobs()) {
        if (job->stage().kind() == Stage::Kind::Queued && !counted.contains(job.get()))
            pending.append({job->mediaSeconds(), 0});
    }
    return QueueEstimate::secondsLeft(measured, pending);
}

void JobQueue::measure(const QList<std::shared_ptr<Job>> &jobs)
{
    m_prober->add(jobs);
}

void JobQueue::setMeasuringHeld(bool held)
{
    m_prober->setHeld(held);
}

qsizetype JobQueue::durationsPending() const
{
    return m_prober->pending();
}

void JobQueue::setRunOptions(const RunOptions &options)
{
    m_runOptions = options;
}

void JobQueue::setCompletionSound(std::shared_ptr<CompletionSound> sound)
{
    m_sound = std::move(sound);
}

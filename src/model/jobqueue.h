// SPDX-License-Identifier: MIT
#pragma once

#include "job/runoptions.h"
#include "pipeline/playliststage.h"
#include "process/taskdrain.h"
#include "process/taskhandle.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>
#include <optional>
#include <stop_token>

class CompletionSound;
class DurationProber;
class Job;
class ListedJobs;
class ToolCheck;

// Runs the listed jobs that wait, in list order, as many at a time as it has slots, each once
// the tools it needs are there; keeps what the estimate of the time left needs. Main thread only.
class JobQueue final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JobQueue)

public:
    // How many jobs run at once.
    static constexpr int kSlots = 1;

    // `jobs` and `tools` must outlive the queue.
    JobQueue(ListedJobs *jobs, ToolCheck *tools, QObject *parent = nullptr);
    // Asks every running job's task to stop and waits for those that began (TaskDrain), with
    // the event loop running: their jobs end cancelled and no task resumes into the queue or
    // what it was given. Starts no job meanwhile.
    ~JobQueue() override;

    // Whether a job holds a slot (its task may not have begun yet).
    bool isRunning() const;
    // Fills the free slots with the first waiting jobs. Checks the tools first (once per folder
    // while one is being listed); when the next job needs one that is missing, starts nothing
    // and emits toolsWanted().
    void run();
    // A folder is being listed (true) or that has ended (false): while it is, its many
    // batches share one tool check; once it ends, the queue looks again.
    void setFolderListing(bool listing);

    // A waiting job is marked cancelled and never starts; a running one is asked to stop.
    // A finished one stays as it is.
    void cancel(const std::shared_ptr<Job> &job);
    // A new waiting job for the same source in the job's place (at the end when it is no
    // longer listed), which it returns; the queue runs it when its turn comes.
    std::shared_ptr<Job> retry(const std::shared_ptr<Job> &job);
    // Cancels the job, then takes it off the list.
    void remove(const std::shared_ptr<Job> &job);
    // Takes every done, failed and cancelled job off the list.
    void clearFinished();
    // Takes every waiting job off the list; one whose task was handed out is asked to stop.
    void removeWaiting();

    // Waiting jobs; does not visit the jobs.
    int waitingCount() const;
    // The seconds the waiting and running jobs will still take at this run's measured speed;
    // none until a job of this run is done.
    std::optional<double> secondsLeft() const;
    // Measures the new jobs' media lengths, for the estimate; held while `held`.
    void measure(const QList<std::shared_ptr<Job>> &jobs);
    void setMeasuringHeld(bool held);
    // File jobs whose length is still being asked for.
    qsizetype durationsPending() const;

    // Choices for this run that win over the settings for every job started from now on.
    void setRunOptions(const RunOptions &options);
    // The sound for finished jobs; none plays nothing.
    void setCompletionSound(std::shared_ptr<CompletionSound> sound);

    // Runs the job through its stages to done, failed or cancelled. Never throws.
    QCoro::Task<> process(std::shared_ptr<Job> job, std::stop_token stop);

signals:
    // The next waiting job needs a tool that is missing: the user is to be shown the setup.
    void toolsWanted();
    // A link named a playlist: its entries now stand where the job with `id` stood, `first`
    // of them first.
    void playlistExpanded(const QUuid &id, const std::shared_ptr<Job> &first);

private:
    struct Running
    {
        std::weak_ptr<Job> job;
        TaskHandle task;
        QElapsedTimer clock;
        // Its task has begun: it ends only by resuming, so the queue waits for it before going.
        bool began = false;
    };

    // Puts one link job per playlist entry where `job` stands; true also when it is gone.
    bool expandPlaylist(const std::shared_ptr<Job> &job, const QList<PlaylistStage::Entry> &entries);
    void listChanged(qsizetype first);
    // The body of a job's task; holds the queue weakly, so it touches nothing once it is gone.
    static QCoro::Task<> runJob(QPointer<JobQueue> queue, std::shared_ptr<Job> job, TaskHandle task);
    void jobTaskBegan(const std::shared_ptr<Job> &job);
    void jobTaskEnded(const std::shared_ptr<Job> &job, double workSeconds);

    ListedJobs *m_jobs;
    ToolCheck *m_tools;
    DurationProber *m_prober;
    std::shared_ptr<CompletionSound> m_sound;
    RunOptions m_runOptions;
    // No job before this index waits unstarted: each start looks on from where the last began.
    qsizetype m_head = 0;
    QList<Running> m_running;
    TaskDrain m_drain;
    bool m_listing = false;
    // The tools were checked for the folder being listed: its later batches need not look again.
    bool m_checkedWhileListing = false;
    // This run's done jobs, for the estimate.
    int m_doneJobs = 0;
    double m_doneWorkSeconds = 0;
    double m_rateAudioSeconds = 0;
    double m_rateWorkSeconds = 0;
};

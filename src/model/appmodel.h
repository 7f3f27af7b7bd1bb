#pragma once

#include "job/runoptions.h"
#include "pipeline/playliststage.h"
#include "tools/tool.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class CompletionSound;
class DurationProber;
class FolderScan;
class Job;
class Source;
class TaskHandle;
class ToolLocator;

// The one application model: the job list, the selection, the tool check and the queue that
// runs one job at a time. Main thread only; every assignment of an observable field emits
// changed() once the value is stored, naming what changed, so that a view re-reads only that.
class AppModel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppModel)

public:
    enum class Change {
        JobsAppended = 0x01, // jobs were added at the end; the ones before them are as they were
        Jobs = 0x02,         // jobs were removed or replaced: the list is to be read afresh
        Selection = 0x04,
        Tools = 0x08, // missingTools or toolsChecked
        ShowSetup = 0x10,
        DetailTab = 0x20,
        Everything = 0x3f,
    };
    Q_DECLARE_FLAGS(Changes, Change)
    Q_FLAG(Changes)

    // Uses ToolLocator::shared() (built on the first tool check) unless given a locator,
    // which must then outlive the model and its jobs.
    explicit AppModel(QObject *parent = nullptr);
    explicit AppModel(const ToolLocator *locator, QObject *parent = nullptr);
    ~AppModel() override;

    const QList<std::shared_ptr<Job>> &jobs() const;
    std::optional<QUuid> selection() const;
    void setSelection(const std::optional<QUuid> &selection);
    // The tools of the engine in use (EngineTools::inUse(engineInUse())) that the last check did not find.
    const QList<Tool> &missingTools() const;
    bool showSetup() const;
    void setShowSetup(bool show);
    bool toolsChecked() const;
    // The job detail's tab: 0 the transcript, anything else the log.
    int detailTab() const;
    void setDetailTab(int tab);
    bool isRunning() const;

    // The job named by the selection, if it is in the list.
    std::shared_ptr<Job> selectedJob() const;
    // The tools a queued job waits for: those it needs that the last check did not find, in
    // EngineTools::inUse() order. Empty for a job in any other stage and before the first check.
    QList<Tool> missingToolsFor(const Job &job) const;

    void checkTools(bool showIfMissing);
    // A typed or dropped text: a path or file URL becomes a file job (or the jobs of a
    // folder), anything else a link job. A text with several links (LinkText) adds one job
    // per link, in order.
    void add(const QString &urlString);
    // One file job per URL, in order; a folder adds one job per media file inside it
    // (FolderScan), listed off the main thread and added in batches in its place in the order.
    // A folder without media adds nothing and emits notice(); one with entries it could not
    // read (FolderScan::Unread) adds the rest and emits notice() saying how many. Quorvel's
    // output folder and job folders are left out.
    void add(const QList<QUrl> &files);
    // Folders still being listed, or files waiting behind one; addingFinished() tells when
    // that ends.
    bool isAdding() const;

    // Queued jobs.
    int waitingCount() const;
    // The seconds the queued and running jobs will still take at this run's measured speed;
    // none until a job of this run is done.
    std::optional<double> secondsLeft() const;
    // File jobs whose length is still being asked for.
    qsizetype durationsPending() const;
    void cancel(const std::shared_ptr<Job> &job);
    void retry(const std::shared_ptr<Job> &job);
    void remove(const std::shared_ptr<Job> &job);
    void clearFinished();
    void toolsInstalled();
    // The engine setting changed: checks the tools the new engine needs, and starts the first
    // queued job if they are there (a queue blocked on the old engine's program goes on). With
    // the new engine's program missing, that job asks for the setup sheet as runQueue does.
    void engineChanged();

    // Runs the job through its stages to done, failed or cancelled. Never throws.
    QCoro::Task<> process(std::shared_ptr<Job> job, std::stop_token stop);

    // Choices for this run that win over the settings for every job started from now on.
    // The tool check follows the run's engine from the next check on.
    void setRunOptions(const RunOptions &options);
    // The engine whose program the tool check and the queue ask for: the run's engine when
    // the run options name one, else the engine setting. An id of EngineRegistry, not
    // checked against it. Never fails.
    QString engineInUse() const;

    // The sound for finished jobs; none plays nothing.
    void setCompletionSound(std::shared_ptr<CompletionSound> sound);
    // Asking for the user's locator blocks until the login shell has answered; this calls
    // `callback` once that no longer blocks, without blocking meanwhile.
    const ToolLocator &locator() const;
    void whenLocatorReady(QObject *context, std::function<void()> callback) const;

signals:
    // After each assignment of an observable field. A job's own fields changing (its stage,
    // say) is the job's change, not the model's.
    void changed(AppModel::Changes what = Change::Everything);
    // A short message for the window to show for a few seconds.
    void notice(const QString &text);
    // The last folder being listed has ended: everything given to add() is in the list.
    void addingFinished();

private:
    // Jobs ready to be appended, or a folder to list; taken strictly in order.
    struct Intake
    {
        QList<std::shared_ptr<Job>> jobs;
        QString folder;
    };

    static void collect(QList<Intake> &intake, const QUrl &file);
    static void collect(QList<Intake> &intake, const std::shared_ptr<Job> &job);
    QList<Intake> intakeOf(const QString &text) const;
    void take(QList<Intake> intake);
    void pumpIntake();
    void pumpIntakeHeld();
    void scanFound(const QList<Source> &files);
    void scanFinished(qsizetype count, qsizetype unreadFiles, qsizetype unreadFolders);
    void enqueue(const std::shared_ptr<Job> &job);
    // Selects a job known to be in the list, without looking for it.
    void select(const std::shared_ptr<Job> &job);
    // The cached selected job, looked up again after the list or the selection changed.
    void findSelectedJob();
    // Appends the jobs with one change and starts the queue once.
    void enqueueBatch(const QList<std::shared_ptr<Job>> &jobs);
    // Puts one link job per playlist entry where `job` stands; false when it is gone.
    bool expandPlaylist(const std::shared_ptr<Job> &job, const QList<PlaylistStage::Entry> &entries);
    void runQueue();
    // The body of a job's task; holds the model weakly, so it touches nothing once it is gone.
    static QCoro::Task<> runJob(QPointer<AppModel> model, std::shared_ptr<Job> job, TaskHandle task);
    void jobTaskEnded(const std::shared_ptr<Job> &job, double workSeconds);

    const ToolLocator *m_locator = nullptr;
    std::shared_ptr<CompletionSound> m_sound;
    RunOptions m_runOptions;
    QList<std::shared_ptr<Job>> m_jobs;
    // No job before this index is queued: each start looks on from where the last one began.
    qsizetype m_queueHead = 0;
    std::optional<QUuid> m_selection;
    std::shared_ptr<Job> m_selectedJob;
    QList<Tool> m_missingTools;
    bool m_showSetup = false;
    bool m_toolsChecked = false;
    int m_detailTab = 0;
    bool m_isRunning = false;
    std::deque<Intake> m_intake;
    QPointer<FolderScan> m_scan;
    // The tools were checked for the folder being listed: its later batches need not look again.
    bool m_scanToolsChecked = false;
    DurationProber *m_prober;
    // This run's done jobs, for the estimate; the running job and how long it has run.
    int m_doneJobs = 0;
    double m_doneWorkSeconds = 0;
    double m_rateAudioSeconds = 0;
    double m_rateWorkSeconds = 0;
    std::weak_ptr<Job> m_runningJob;
    QElapsedTimer m_runningClock;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AppModel::Changes)

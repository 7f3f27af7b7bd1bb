#pragma once

#include "pipeline/runoptions.h"
#include "tools/tool.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class CompletionSound;
class Job;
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

    void checkTools(bool showIfMissing);
    // A typed or dropped text: a path or file URL becomes a file job, anything else a link job.
    void add(const QString &urlString);
    // One file job per URL, in order.
    void add(const QList<QUrl> &files);
    void cancel(const std::shared_ptr<Job> &job);
    void retry(const std::shared_ptr<Job> &job);
    void remove(const std::shared_ptr<Job> &job);
    void clearFinished();
    void toolsInstalled();

    // Runs the job through its stages to done, failed or cancelled. Never throws.
    QCoro::Task<> process(std::shared_ptr<Job> job, std::stop_token stop);

    // Choices for this run that win over the settings for every job started from now on.
    void setRunOptions(const RunOptions &options);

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

private:
    void enqueue(const std::shared_ptr<Job> &job);
    // Selects a job known to be in the list, without looking for it.
    void select(const std::shared_ptr<Job> &job);
    // The cached selected job, looked up again after the list or the selection changed.
    void findSelectedJob();
    void runQueue();
    // The body of a job's task; holds the model weakly, so it touches nothing once it is gone.
    static QCoro::Task<> runJob(QPointer<AppModel> model, std::shared_ptr<Job> job, TaskHandle task);
    void jobTaskEnded();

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
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AppModel::Changes)

#pragma once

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
// changed() once the value is stored.
class AppModel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppModel)

public:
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
    // The tools a queued job waits for: those it needs that the last check did not find, in
    // Tool::allCases() order. Empty for a job in any other stage and before the first check.
    QList<Tool> missingToolsFor(const Job &job) const;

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

    // The sound for finished jobs; none plays nothing.
    void setCompletionSound(std::shared_ptr<CompletionSound> sound);
    // Asking for the user's locator blocks until the login shell has answered; this calls
    // `callback` once that no longer blocks, without blocking meanwhile.
    const ToolLocator &locator() const;
    void whenLocatorReady(QObject *context, std::function<void()> callback) const;

signals:
    void changed();

private:
    void enqueue(const std::shared_ptr<Job> &job);
    void runQueue();
    // The body of a job's task; holds the model weakly, so it touches nothing once it is gone.
    static QCoro::Task<> runJob(QPointer<AppModel> model, std::shared_ptr<Job> job, TaskHandle task);
    void jobTaskEnded();

    const ToolLocator *m_locator = nullptr;
    std::shared_ptr<CompletionSound> m_sound;
    QList<std::shared_ptr<Job>> m_jobs;
    std::optional<QUuid> m_selection;
    QList<Tool> m_missingTools;
    bool m_showSetup = false;
    bool m_toolsChecked = false;
    int m_detailTab = 0;
    bool m_isRunning = false;
};

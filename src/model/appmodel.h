// SPDX-License-Identifier: MIT
#pragma once

#include "job/runoptions.h"
#include "job/stage.h"
#include "tools/tool.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class CompletionSound;
class Intake;
class Job;
class JobQueue;
class ListedJobs;
class ToolCheck;
class ToolLocator;

// The application model: the job list (ListedJobs) and its selection, put together with the
// intake that makes new jobs (Intake), the queue that runs them (JobQueue) and the tool check
// (ToolCheck). Main thread only; every assignment of an observable field emits changed() once
// the value is stored, naming what changed, so that a view re-reads only that. The list's own
// signals say which rows came and went.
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
    // The queue goes first: it stops its running jobs.
    ~AppModel() override;

    ListedJobs &listedJobs() const;
    Intake &intake() const;
    JobQueue &queue() const;
    ToolCheck &toolCheck() const;

    const QList<std::shared_ptr<Job>> &jobs() const;
    std::optional<QUuid> selection() const;
    void setSelection(const std::optional<QUuid> &selection);
    // The tools of the engine in use (EngineTools::inUse(engineInUse())) that the last check did not find.
    const QList<Tool> &missingTools() const;
    bool showSetup() const;
    void setShowSetup(bool show);
    bool toolsChecked() const;
    // The job detail's tab for jobs of `kind`: 0 the transcript, anything else the log. One
    // choice is kept for waiting and running jobs, one for done jobs and one for failed and
    // cancelled ones, remembered across runs (Settings::detailTab); setting it emits
    // changed(DetailTab).
    int detailTab(Stage::Kind kind) const;
    void setDetailTab(Stage::Kind kind, int tab);
    // The same for the selected job's stage (a queued job's when none is selected).
    int detailTab() const;
    void setDetailTab(int tab);
    bool isRunning() const;

    // The job named by the selection, if it is in the list.
    std::shared_ptr<Job> selectedJob() const;
    // ToolCheck::missingToolsFor.
    QList<Tool> missingToolsFor(const Job &job) const;
    // The tools the setup sheet is about: while jobs wait, the ones they need
    // (EngineTools::neededFor, as quorvel-cli asks for its inputs: no yt-dlp without a link
    // among them); with none waiting, every tool in use. Visits the jobs.
    QList<Tool> setupTools() const;
    // The tools of setupTools() that the last check did not find, in that order.
    QList<Tool> missingSetupTools() const;

    // Checks the tools; with `showIfMissing`, a missing one asks for the setup sheet, which
    // opens by itself (here or for a waiting job) at most once per model: later, the Tools
    // button and the wait reason say what is missing.
    void checkTools(bool showIfMissing);
    // Intake::add, Intake::addDropped: the new jobs are listed, the first selected when no job
    // or a finished one is, and the queue runs. The text's add returns Intake::add's answer.
    bool add(const QString &urlString);
    void add(const QList<QUrl> &files);
    void addDropped(const QList<QUrl> &urls);
    // Intake::isAdding.
    bool isAdding() const;
    // Intake::answerFolder, for the folder folderHeld() named.
    void answerFolder(bool add);

    // Queued jobs; does not visit the jobs.
    int waitingCount() const;
    // JobQueue::secondsLeft.
    std::optional<double> secondsLeft() const;
    // File jobs whose length is still being asked for.
    qsizetype durationsPending() const;
    void cancel(const std::shared_ptr<Job> &job);
    // The new job takes the old one's place and the selection.
    void retry(const std::shared_ptr<Job> &job);
    // A removed selected job hands the selection to the last job.
    void remove(const std::shared_ptr<Job> &job);
    void clearFinished();
    // Takes every waiting job off the list (a batch added by mistake); the running ones stay.
    void removeWaiting();
    void toolsInstalled();
    // The engine setting changed: checks the tools the new engine needs, and starts the first
    // queued job if they are there (a queue blocked on the old engine's program goes on). With
    // the new engine's program missing, that job asks for the setup sheet as the queue does.
    void engineChanged();

    // Choices for this run that win over the settings for every job started from now on.
    // The tool check follows the run's engine from the next check on.
    void setRunOptions(const RunOptions &options);
    // ToolCheck::engineInUse.
    QString engineInUse() const;

    // The sound for finished jobs; none plays nothing.
    void setCompletionSound(std::shared_ptr<CompletionSound> sound);
    // ToolCheck::locator, ToolCheck::whenLocatorReady.
    const ToolLocator &locator() const;
    void whenLocatorReady(QObject *context, std::function<void()> callback) const;

signals:
    // After each assignment of an observable field. A job's own fields changing (its stage,
    // say) is the job's change, not the model's.
    void changed(AppModel::Changes what = Change::Everything);
    // A short message for the window to show until the user gives it something new.
    void notice(const QString &text);
    // The last folder being listed has ended: everything given to add() is in the list.
    void addingFinished();
    // Intake::folderHeld: a folder with more files than the intake's limit waits for answerFolder().
    void folderHeld(const QString &folder, qsizetype count);

private:
    // Selects a job known to be in the list, without looking for it.
    void select(const std::shared_ptr<Job> &job);
    // The cached selected job, looked up again after the list or the selection changed.
    void findSelectedJob();
    // A batch from the intake: listed with one change, the queue started once.
    void list(const QList<std::shared_ptr<Job>> &jobs);
    // After jobs left the list: the selection, if it named one of them, goes to the last job.
    void selectAfterRemoval();
    // Asks for the setup sheet unless it was asked for by itself before.
    void offerSetup();

    ListedJobs *m_jobs;
    ToolCheck *m_tools;
    Intake *m_intake;
    std::unique_ptr<JobQueue> m_queue;
    std::optional<QUuid> m_selection;
    std::shared_ptr<Job> m_selectedJob;
    bool m_showSetup = false;
    // The sheet opened once without the user asking: "Later" is not to be undone by every add.
    bool m_setupOffered = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AppModel::Changes)

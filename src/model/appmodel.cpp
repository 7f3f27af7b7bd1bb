// SPDX-License-Identifier: MIT
#include "model/appmodel.h"

#include "engines/enginetools.h"
#include "job/job.h"
#include "model/intake.h"
#include "model/jobqueue.h"
#include "model/listedjobs.h"
#include "model/toolcheck.h"
#include "settings/preferences.h"
#include "settings/settings.h"

#include <utility>

// Ties the job list, the intake, the queue and the tool check together and tells the views what
// changed. New jobs arrive from the intake in batches at list(), which lists them, may select one,
// then has the queue measure and run them. Much else is passed straight on to the part that does
// it, while this class keeps the selection, the setup flag and the order of steps. The selection
// is an id plus a cached pointer to its job, so code that takes jobs off the list has to look the
// pointer up again.
AppModel::AppModel(QObject *parent)
    : AppModel(nullptr, parent)
{
}

// The queue is handed the list and the tool check, so both have to exist before it is made.
AppModel::AppModel(const ToolLocator *locator, QObject *parent)
    : QObject(parent)
    , m_jobs(new ListedJobs(this))
    , m_tools(new ToolCheck(locator, this))
    , m_intake(new Intake(this))
    , m_queue(std::make_unique<JobQueue>(m_jobs, m_tools))
{
    connect(m_tools, &ToolCheck::changed, this, [this] { emit changed(Change::Tools); });
    connect(m_intake, &Intake::batch, this, &AppModel::list);
    connect(m_intake, &Intake::busyChanged, m_queue.get(), &JobQueue::setMeasuringHeld);
    connect(m_intake, &Intake::listingChanged, m_queue.get(), &JobQueue::setFolderListing);
    connect(m_intake, &Intake::notice, this, &AppModel::notice);
    connect(m_intake, &Intake::addingFinished, this, &AppModel::addingFinished);
    connect(m_intake, &Intake::folderHeld, this, &AppModel::folderHeld);
    connect(m_queue.get(), &JobQueue::toolsWanted, this, &AppModel::offerSetup);
    // Another engine needs another program: the tool state and a blocked queue follow it.
    connect(&Preferences::shared(), &Preferences::changed, this, [this](Preferences::Choice choice) {
        if (choice == Preferences::Choice::Engine)
            engineChanged();
    });
    // A playlist link gives way to the jobs of its entries. If the link was selected, the
    // selection moves to the first entry; any other selection stays. The list change is announced
    // first, so views know the entry before it is selected.
    connect(m_queue.get(), &JobQueue::playlistExpanded, this,
            [this](const QUuid &id, const std::shared_ptr<Job> &first) {
                emit changed(Change::Jobs);
                if (m_selection == id)
                    select(first);
            });
}

// The queue goes first, while the list and the tool check it was given still exist: those are
// child objects, deleted only later by ~QObject.
AppModel::~AppModel()
{
    m_queue.reset();
}

ListedJobs &AppModel::listedJobs() const
{
    return *m_jobs;
}

Intake &AppModel::intake() const
{
    return *m_intake;
}

JobQueue &AppModel::queue() const
{
    return *m_queue;
}

ToolCheck &AppModel::toolCheck() const
{
    return *m_tools;
}

const QList<std::shared_ptr<Job>> &AppModel::jobs() const
{
    return m_jobs->jobs();
}

std::optional<QUuid> AppModel::selection() const
{
    return m_selection;
}

// The id is kept even when no listed job has it; selectedJob() is then null. The pointer is looked
// up before the signal, so a view that reads it in response gets the matching job.
void AppModel::setSelection(const std::optional<QUuid> &selection)
{
    m_selection = selection;
    findSelectedJob();
    emit changed(Change::Selection);
}

// Sets id and pointer together without a search, so the job must not be null and should be in the
// list already.
void AppModel::select(const std::shared_ptr<Job> &job)
{
    m_selection = job->id();
    m_selectedJob = job;
    emit changed(Change::Selection);
}

void AppModel::findSelectedJob()
{
    // Cleared first, so that an empty selection or an id no longer listed leaves no stale job
    // behind.
    m_selectedJob = nullptr;
    if (!m_selection)
        return;
    const qsizetype index = m_jobs->indexOf(*m_selection);
    if (index >= 0)
        m_selectedJob = m_jobs->jobs().at(index);
}

const QList<Tool> &AppModel::missingTools() const
{
    return m_tools->missingTools();
}

bool AppModel::showSetup() const
{
    return m_showSetup;
}

void AppModel::setShowSetup(bool show)
{
    m_showSetup = show;
    emit changed(Change::ShowSetup);
}

bool AppModel::toolsChecked() const
{
    return m_tools->toolsChecked();
}

namespace {

constexpr int kTranscriptTab = 0;
constexpr int kLogTab = 1;

// Groups the stages into the three states a tab is remembered for. A queued job counts as active,
// and so does no selection at all, which selectedKind() reports as queued.
Settings::JobState tabState(Stage::Kind kind)
{
    switch (kind) {
    case Stage::Kind::Done:
        return Settings::JobState::Done;
    case Stage::Kind::Failed:
    case Stage::Kind::Cancelled:
        return Settings::JobState::Stopped;
    case Stage::Kind::Queued:
    case Stage::Kind::Downloading:
    case Stage::Kind::Converting:
    case Stage::Kind::DownloadingModel:
    case Stage::Kind::Transcribing:
        break;
    }
    return Settings::JobState::Active;
}

Stage::Kind selectedKind(const std::shared_ptr<Job> &job)
{
    return job ? job->stage().kind() : Stage::Kind::Queued;
}

} // namespace

int AppModel::detailTab(Stage::Kind kind) const
{
    // Whatever is stored other than the log's word means the transcript.
    return Settings::detailTab(tabState(kind)) == Settings::kLogTab ? kLogTab : kTranscriptTab;
}

void AppModel::setDetailTab(Stage::Kind kind, int tab)
{
    // The reverse mapping: tab 0 is stored as the transcript, any other number as the log.
    const QStringView word = tab == kTranscriptTab ? Settings::kTranscriptTab : Settings::kLogTab;
    Settings::setDetailTab(tabState(kind), word.toString());
    emit changed(Change::DetailTab);
}

int AppModel::detailTab() const
{
    return detailTab(selectedKind(m_selectedJob));
}

void AppModel::setDetailTab(int tab)
{
    setDetailTab(selectedKind(m_selectedJob), tab);
}

bool AppModel::isRunning() const
{
    return m_queue->isRunning();
}

std::shared_ptr<Job> AppModel::selectedJob() const
{
    return m_selectedJob;
}

QList<Tool> AppModel::missingToolsFor(const Job &job) const
{
    return m_tools->missingToolsFor(job);
}

// Asks for what the waiting jobs need, or for the engine's tools when none waits. One waiting link
// is enough to need the link tools too: with a queued file and a queued link, `link` ends up true.
QList<Tool> AppModel::setupTools() const
{
    bool waiting = false;
    bool link = false;
    for (const std::shared_ptr<Job> &job : m_jobs->jobs()) {
        if (job->stage().kind() != Stage::Kind::Queued)
            continue;
        waiting = true;
        if (job->source().isUrl()) {
            link = true;
            // Both flags are set now, so no later job can change the answer.
            break;
        }
    }
    const QString engine = m_tools->engineInUse();
    return waiting ? EngineTools::neededFor(engine, link) : EngineTools::inUse(engine);
}

QList<Tool> AppModel::missingSetupTools() const
{
    const QList<Tool> wanted = setupTools();
    QList<Tool> missing;
    // Walks the missing tools rather than the wanted ones, so the result keeps the order of
    // missingTools().
    for (const Tool &tool : m_tools->missingTools()) {
        if (wanted.contains(tool))
            missing.append(tool);
    }
    return missing;
}

void AppModel::checkTools(bool showIfMissing)
{
    m_tools->check();
    if (showIfMissing && !missingSetupTools().isEmpty())
        offerSetup();
}

void AppModel::offerSetup()
{
    // Only the first call gets past this, so the setup is offered once however often the queue
    // asks for tools; setShowSetup() can still open it.
    if (std::exchange(m_setupOffered, true))
        return;
    setShowSetup(true);
}

bool AppModel::add(const QString &urlString)
{
    return m_intake->add(urlString);
}

void AppModel::add(const QList<QUrl> &files)
{
    m_intake->add(files);
}

void AppModel::addDropped(const QList<QUrl> &urls)
{
    m_intake->addDropped(urls);
}

bool AppModel::isAdding() const
{
    return m_intake->isAdding();
}

void AppModel::answerFolder(bool add)
{
    m_intake->answerFolder(add);
}

// The order matters: the jobs are listed and announced before one is selected, and measuring is
// asked for before the queue runs. `jobs` must not be empty, as its first entry may be selected.
void AppModel::list(const QList<std::shared_ptr<Job>> &jobs)
{
    m_jobs->append(jobs);
    // A selection that named no job in the list cannot name these: their ids are new.
    emit changed(Change::JobsAppended);

    // A selected job that is still waiting or being worked on keeps the selection; with none
    // selected, or one that is done, failed or cancelled, it moves to the first new job.
    if (!m_selection || (m_selectedJob && m_selectedJob->stage().isFinished()))
        select(jobs.first());
    m_queue->measure(jobs);
    m_queue->run();
}

int AppModel::waitingCount() const
{
    return m_queue->waitingCount();
}

std::optional<double> AppModel::secondsLeft() const
{
    return m_queue->secondsLeft();
}

qsizetype AppModel::durationsPending() const
{
    return m_queue->durationsPending();
}

void AppModel::cancel(const std::shared_ptr<Job> &job)
{
    m_queue->cancel(job);
}

void AppModel::retry(const std::shared_ptr<Job> &job)
{
    // Asked before the retry, which can change the list. A job still listed makes this a change
    // within the list, one no longer there an addition to it.
    const bool listed = m_jobs->indexOf(job->id()) >= 0;
    const std::shared_ptr<Job> fresh = m_queue->retry(job);
    emit changed(listed ? Change::Jobs : Change::JobsAppended);
    select(fresh);
    m_queue->run();
}

void AppModel::remove(const std::shared_ptr<Job> &job)
{
    // Copied up front, since `job` may refer to an entry of the very list it is removed from.
    const QUuid id = job->id();
    m_queue->remove(job);
    // Refreshed before the signal, so that views do not get the removed job from selectedJob().
    findSelectedJob();
    emit changed(Change::Jobs);
    if (m_selection == id)
        selectAfterRemoval();
}

void AppModel::clearFinished()
{
    m_queue->clearFinished();
    findSelectedJob();
    emit changed(Change::Jobs);
    // True when the selected job was cleared, and also when nothing was selected. With A done and
    // selected and B and C waiting, clearing leaves B and C and selects C.
    if (!selectedJob())
        selectAfterRemoval();
}

void AppModel::removeWaiting()
{
    m_queue->removeWaiting();
    findSelectedJob();
    emit changed(Change::Jobs);
    if (!selectedJob())
        selectAfterRemoval();
}

// Picks the last job in the list, or nothing once the list is empty; either way the views hear of
// a selection change.
void AppModel::selectAfterRemoval()
{
    const QList<std::shared_ptr<Job>> &jobs = m_jobs->jobs();
    setSelection(jobs.isEmpty() ? std::nullopt : std::optional<QUuid>(jobs.last()->id()));
}

void AppModel::toolsInstalled()
{
    m_tools->check();
    // The setup closes only when nothing it lists is missing, but the queue is run either way, as
    // some jobs may need less than the setup asks for.
    if (missingSetupTools().isEmpty())
        setShowSetup(false);
    m_queue->run();
}

void AppModel::engineChanged()
{
    // Checked before the queue runs, because the queue works from this same tool check.
    m_tools->check();
    m_queue->run();
}

// The tool check takes only the engine, from which engineInUse() answers; the intake and the queue
// get all the options. An empty engine is passed on too, so it replaces an earlier run's choice.
void AppModel::setRunOptions(const RunOptions &options)
{
    m_tools->setRunEngine(options.engine);
    m_intake->setRunOptions(options);
    m_queue->setRunOptions(options);
}

QString AppModel::engineInUse() const
{
    return m_tools->engineInUse();
}

void AppModel::setCompletionSound(std::shared_ptr<CompletionSound> sound)
{
    m_queue->setCompletionSound(std::move(sound));
}

const ToolLocator &AppModel::locator() const
{
    return m_tools->locator();
}

void AppModel::whenLocatorReady(QObject *context, std::function<void()> callback) const
{
    m_tools->whenLocatorReady(context, std::move(callback));
}

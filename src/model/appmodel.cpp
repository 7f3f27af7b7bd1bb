#include "model/appmodel.h"

#include "base/filesystem.h"
#include "engines/enginetools.h"
#include "job/job.h"
#include "model/completionsound.h"
#include "model/durationprober.h"
#include "model/folderscan.h"
#include "model/linktext.h"
#include "model/queueestimate.h"
#include "pipeline/jobprocessor.h"
#include "process/taskhandle.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "tools/toollocator.h"

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <utility>

AppModel::AppModel(QObject *parent)
    : AppModel(nullptr, parent)
{
}

AppModel::AppModel(const ToolLocator *locator, QObject *parent)
    : QObject(parent)
    , m_locator(locator)
    , m_prober(new DurationProber(this))
{
    // Another engine needs another program: the tool state and a blocked queue follow it.
    connect(&Preferences::shared(), &Preferences::changed, this, [this](Preferences::Choice choice) {
        if (choice == Preferences::Choice::Engine)
            engineChanged();
    });
}

AppModel::~AppModel() = default;

const QList<std::shared_ptr<Job>> &AppModel::jobs() const
{
    return m_jobs;
}

std::optional<QUuid> AppModel::selection() const
{
    return m_selection;
}

void AppModel::setSelection(const std::optional<QUuid> &selection)
{
    m_selection = selection;
    findSelectedJob();
    emit changed(Change::Selection);
}

void AppModel::select(const std::shared_ptr<Job> &job)
{
    m_selection = job->id();
    m_selectedJob = job;
    emit changed(Change::Selection);
}

void AppModel::findSelectedJob()
{
    m_selectedJob = nullptr;
    if (!m_selection)
        return;
    for (const std::shared_ptr<Job> &job : std::as_const(m_jobs)) {
        if (job->id() == *m_selection) {
            m_selectedJob = job;
            return;
        }
    }
}

const QList<Tool> &AppModel::missingTools() const
{
    return m_missingTools;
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
    return m_toolsChecked;
}

int AppModel::detailTab() const
{
    return m_detailTab;
}

void AppModel::setDetailTab(int tab)
{
    m_detailTab = tab;
    emit changed(Change::DetailTab);
}

bool AppModel::isRunning() const
{
    return m_isRunning;
}

std::shared_ptr<Job> AppModel::selectedJob() const
{
    return m_selectedJob;
}

QList<Tool> AppModel::missingToolsFor(const Job &job) const
{
    if (job.stage().kind() != Stage::Kind::Queued)
        return {};
    const QList<Tool> required = EngineTools::neededFor(engineInUse(), job.source().isUrl());
    QList<Tool> missing;
    for (const Tool &tool : m_missingTools) {
        if (required.contains(tool))
            missing.append(tool);
    }
    return missing;
}

void AppModel::checkTools(bool showIfMissing)
{
    QList<Tool> missing;
    for (const Tool &tool : EngineTools::inUse(engineInUse())) {
        if (!locator().find(tool.rawValue()))
            missing.append(tool);
    }
    m_missingTools = missing;
    emit changed(Change::Tools);
    m_toolsChecked = true;
    emit changed(Change::Tools);
    if (showIfMissing && !m_missingTools.isEmpty())
        setShowSetup(true);
}

void AppModel::add(const QString &urlString)
{
    const QStringList items = LinkText::items(urlString);
    if (items.isEmpty()) {
        take(intakeOf(urlString));
        return;
    }
    QList<Intake> intake;
    for (const QString &item : items)
        intake.append(intakeOf(item));
    take(std::move(intake));
}

QList<AppModel::Intake> AppModel::intakeOf(const QString &urlString) const
{
    QList<Intake> intake;
    QString text = urlString.trimmed();
    if (text.isEmpty())
        return intake;

    if (text.startsWith(u'/') || text.startsWith(u"file://") || text.startsWith(u'~')) {
        QString path = text;
        if (text.startsWith(u"file://")) {
            const QUrl url(text);
            if (url.isValid())
                path = url.path(QUrl::FullyDecoded);
        } else {
            path = FileSystem::expandTilde(text);
        }
        collect(intake, QUrl::fromLocalFile(path));
        return intake;
    }

    if (!text.contains(u"://"))
        text.prepend(u"https://");
    auto job = std::make_shared<Job>(Source::url(text));
    job->setLooksForPlaylist(true);
    collect(intake, job);
    return intake;
}

void AppModel::add(const QList<QUrl> &files)
{
    QList<Intake> intake;
    for (const QUrl &file : files)
        collect(intake, file);
    take(std::move(intake));
}

void AppModel::collect(QList<Intake> &intake, const QUrl &file)
{
    // A real folder is listed; anything else (a file, a path to nothing) is a file job whose
    // problems the pipeline reports.
    if (file.isLocalFile()) {
        const QFileInfo info(file.toLocalFile());
        if (info.isDir()) {
            intake.append(Intake{{}, info.absoluteFilePath()});
            return;
        }
    }
    collect(intake, std::make_shared<Job>(Source::file(file)));
}

void AppModel::collect(QList<Intake> &intake, const std::shared_ptr<Job> &job)
{
    if (intake.isEmpty() || !intake.last().folder.isEmpty())
        intake.append(Intake{});
    intake.last().jobs.append(job);
}

void AppModel::take(QList<Intake> intake)
{
    for (Intake &entry : intake)
        m_intake.push_back(std::move(entry));
    pumpIntake();
}

bool AppModel::isAdding() const
{
    return !m_intake.empty();
}

void AppModel::pumpIntake()
{
    m_prober->setHeld(true);
    pumpIntakeHeld();
    m_prober->setHeld(!m_intake.empty());
}

void AppModel::pumpIntakeHeld()
{
    while (!m_intake.empty()) {
        Intake &front = m_intake.front();
        if (!front.folder.isEmpty()) {
            if (!m_scan) {
                m_scan = new FolderScan(this);
                connect(m_scan, &FolderScan::found, this, &AppModel::scanFound);
                connect(m_scan, &FolderScan::finished, this, &AppModel::scanFinished);
                // Quorvel's own output is no input: a folder that holds it does not bring it back.
                m_scan->start(front.folder, Settings::outputFolder(m_runOptions.outputDirectory));
            }
            return;
        }
        const QList<std::shared_ptr<Job>> jobs = std::move(front.jobs);
        m_intake.pop_front();
        enqueueBatch(jobs);
    }
}

void AppModel::scanFound(const QList<Source> &files)
{
    QList<std::shared_ptr<Job>> jobs;
    jobs.reserve(files.size());
    for (const Source &file : files)
        jobs.append(std::make_shared<Job>(file));
    enqueueBatch(jobs);
}

void AppModel::scanFinished(qsizetype count, qsizetype unreadFiles, qsizetype unreadFolders)
{
    const QString folder = m_intake.front().folder;
    m_intake.pop_front();
    // Not deleted here: this runs inside the scan's own signal.
    m_scan->deleteLater();
    m_scan = nullptr;
    // The folder's last batch looked at the tools as they were at its first: look again now.
    if (std::exchange(m_scanToolsChecked, false))
        runQueue();
    // What could not be read is said in its place: it may be why nothing was found.
    if (const QString unread = FolderScan::unreadMessage({unreadFiles, unreadFolders}, folder); !unread.isEmpty())
        emit notice(unread);
    else if (count == 0)
        emit notice(QStringLiteral("No video or audio files in \u201c%1\u201d").arg(FileSystem::lastComponent(folder)));
    pumpIntake();
    if (!isAdding())
        emit addingFinished();
}

void AppModel::enqueue(const std::shared_ptr<Job> &job)
{
    enqueueBatch({job});
}

void AppModel::enqueueBatch(const QList<std::shared_ptr<Job>> &jobs)
{
    if (jobs.isEmpty())
        return;
    m_jobs.append(jobs);
    // A selection that named no job in the list cannot name these: their ids are new.
    emit changed(Change::JobsAppended);

    if (!m_selection || (m_selectedJob && m_selectedJob->stage().isFinished()))
        select(jobs.first());
    m_prober->add(jobs);
    runQueue();
}

bool AppModel::expandPlaylist(const std::shared_ptr<Job> &job, const QList<PlaylistStage::Entry> &entries)
{
    const QUuid id = job->id();
    const auto place = std::find_if(m_jobs.begin(), m_jobs.end(),
                                    [&id](const std::shared_ptr<Job> &entry) { return entry->id() == id; });
    // A job removed while yt-dlp was asked has nothing to put in its place.
    if (place == m_jobs.end())
        return true;
    QList<std::shared_ptr<Job>> replacements;
    replacements.reserve(entries.size());
    for (const PlaylistStage::Entry &entry : entries) {
        auto fresh = std::make_shared<Job>(Source::url(entry.link));
        if (!entry.title.isEmpty())
            fresh->setTitle(entry.title);
        replacements.append(fresh);
    }
    const qsizetype index = place - m_jobs.begin();
    m_jobs.remove(index);
    for (qsizetype i = 0; i < replacements.size(); ++i)
        m_jobs.insert(index + i, replacements.at(i));
    // The entries wait where the playlist stood, so the queue must look there again.
    m_queueHead = std::min(m_queueHead, index);
    emit changed(Change::Jobs);
    if (m_selection == id)
        select(replacements.first());
    return true;
}

void AppModel::runQueue()
{
    if (m_isRunning)
        return;
    // Jobs never go back to queued, so the ones passed over stay passed over.
    while (m_queueHead < m_jobs.size() && m_jobs.at(m_queueHead)->stage().kind() != Stage::Kind::Queued)
        ++m_queueHead;
    if (m_queueHead == m_jobs.size())
        return;
    const std::shared_ptr<Job> job = m_jobs.at(m_queueHead);

    // One look per folder while it is listed: a folder arrives in many batches within moments.
    if (!m_scan || !m_scanToolsChecked)
        checkTools(false);
    m_scanToolsChecked = m_scan;
    if (!missingToolsFor(*job).isEmpty()) {
        setShowSetup(true);
        return;
    }

    m_isRunning = true;
    const TaskHandle task;
    job->setTask(task);
    // The task begins once runQueue has returned, from the event loop.
    m_runningJob = job;
    m_runningClock.start();
    QMetaObject::invokeMethod(
        this, [model = QPointer<AppModel>(this), job, task]() { runJob(model, job, task); }, Qt::QueuedConnection);
}

QCoro::Task<> AppModel::runJob(QPointer<AppModel> model, std::shared_ptr<Job> job, TaskHandle task)
{
    QElapsedTimer clock;
    clock.start();
    // A job cancelled before its task began is already marked cancelled; it runs nothing.
    if (model && !task.stopRequested())
        co_await model->process(job, task.token());
    if (model)
        model->jobTaskEnded(job, clock.nsecsElapsed() / 1e9);
}

void AppModel::jobTaskEnded(const std::shared_ptr<Job> &job, double workSeconds)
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
    m_runningJob.reset();
    m_isRunning = false;
    // No change of the model's own: the views that show the estimate hear of the job's stage.
    runQueue();
}

int AppModel::waitingCount() const
{
    return int(std::count_if(m_jobs.cbegin(), m_jobs.cend(), [](const std::shared_ptr<Job> &job) {
        return job->stage().kind() == Stage::Kind::Queued;
    }));
}

std::optional<double> AppModel::secondsLeft() const
{
    const QueueEstimate::Measured measured{m_doneJobs, m_doneWorkSeconds, m_rateAudioSeconds, m_rateWorkSeconds};
    if (measured.jobs == 0)
        return std::nullopt;
    QList<QueueEstimate::Pending> pending;
    if (const std::shared_ptr<Job> running = m_runningJob.lock(); running && !running->stage().isFinished())
        pending.append({running->mediaSeconds(), m_runningClock.nsecsElapsed() / 1e9});
    for (const std::shared_ptr<Job> &job : m_jobs) {
        if (job->stage().kind() == Stage::Kind::Queued && job != m_runningJob.lock())
            pending.append({job->mediaSeconds(), 0});
    }
    return QueueEstimate::secondsLeft(measured, pending);
}

qsizetype AppModel::durationsPending() const
{
    return m_prober->pending();
}

void AppModel::cancel(const std::shared_ptr<Job> &job)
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

void AppModel::retry(const std::shared_ptr<Job> &job)
{
    auto fresh = std::make_shared<Job>(job->source());
    fresh->setLooksForPlaylist(job->looksForPlaylist());
    fresh->setMediaSeconds(job->mediaSeconds());
    const QUuid oldId = job->id();
    const auto place = std::find_if(m_jobs.begin(), m_jobs.end(),
                                    [&oldId](const std::shared_ptr<Job> &entry) { return entry->id() == oldId; });
    if (place != m_jobs.end()) {
        *place = fresh;
        m_queueHead = std::min(m_queueHead, qsizetype(place - m_jobs.begin()));
        emit changed(Change::Jobs);
    } else {
        m_jobs.append(fresh);
        emit changed(Change::JobsAppended);
    }
    select(fresh);
    runQueue();
}

void AppModel::remove(const std::shared_ptr<Job> &job)
{
    cancel(job);
    const QUuid id = job->id();
    m_jobs.removeIf([&id](const std::shared_ptr<Job> &entry) { return entry->id() == id; });
    m_queueHead = 0;
    findSelectedJob();
    emit changed(Change::Jobs);
    if (m_selection == id)
        setSelection(m_jobs.isEmpty() ? std::nullopt : std::optional<QUuid>(m_jobs.last()->id()));
}

void AppModel::clearFinished()
{
    m_jobs.removeIf([](const std::shared_ptr<Job> &job) { return job->stage().isFinished(); });
    m_queueHead = 0;
    findSelectedJob();
    emit changed(Change::Jobs);
    if (!selectedJob())
        setSelection(m_jobs.isEmpty() ? std::nullopt : std::optional<QUuid>(m_jobs.last()->id()));
}

void AppModel::toolsInstalled()
{
    checkTools(false);
    if (m_missingTools.isEmpty())
        setShowSetup(false);
    runQueue();
}

void AppModel::engineChanged()
{
    checkTools(false);
    runQueue();
}

QCoro::Task<> AppModel::process(std::shared_ptr<Job> job, std::stop_token stop)
{
    // Everything the pipeline needs is taken before the first suspension; it never comes back
    // to the model.
    const ToolLocator *pipelineLocator = &locator();
    std::shared_ptr<CompletionSound> sound = m_sound;
    // The job's options are fixed now: a setting changed while it runs is for the next one.
    JobOptions options = JobOptions::resolve(m_runOptions);
    JobProcessor::PlaylistFound onPlaylist =
        [model = QPointer<AppModel>(this)](const std::shared_ptr<Job> &found,
                                           const QList<PlaylistStage::Entry> &entries) {
            return model && model->expandPlaylist(found, entries);
        };
    co_await JobProcessor::process(job, std::move(options), pipelineLocator, std::move(stop), std::move(onPlaylist));
    if (sound && job->stage() == Stage::done())
        sound->play();
}

void AppModel::setRunOptions(const RunOptions &options)
{
    m_runOptions = options;
}

QString AppModel::engineInUse() const
{
    return m_runOptions.engine.value_or(Settings::engine());
}

void AppModel::setCompletionSound(std::shared_ptr<CompletionSound> sound)
{
    m_sound = std::move(sound);
}

const ToolLocator &AppModel::locator() const
{
    return m_locator ? *m_locator : ToolLocator::shared();
}

void AppModel::whenLocatorReady(QObject *context, std::function<void()> callback) const
{
    if (m_locator)
        callback();
    else
        ToolLocator::whenSharedReady(context, std::move(callback));
}

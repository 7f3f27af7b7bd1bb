#include "model/appmodel.h"

#include "model/job.h"
#include "pipeline/completionsound.h"
#include "pipeline/filesystem.h"
#include "pipeline/jobprocessor.h"
#include "process/taskhandle.h"
#include "tools/toollocator.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace {

// The tools a job needs before it may start, in the order they are used.
QList<Tool> requiredTools(const Source &source)
{
    if (source.isUrl())
        return {Tool::ytdlp(), Tool::ffmpeg(), Tool::whisper()};
    return {Tool::ffmpeg(), Tool::whisper()};
}

} // namespace

AppModel::AppModel(QObject *parent)
    : AppModel(nullptr, parent)
{
}

AppModel::AppModel(const ToolLocator *locator, QObject *parent)
    : QObject(parent)
    , m_locator(locator)
{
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

void AppModel::checkTools(bool showIfMissing)
{
    QList<Tool> missing;
    for (const Tool &tool : Tool::allCases()) {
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
    QString text = urlString.trimmed();
    if (text.isEmpty())
        return;

    if (text.startsWith(u'/') || text.startsWith(u"file://") || text.startsWith(u'~')) {
        QString path = text;
        if (text.startsWith(u"file://")) {
            const QUrl url(text);
            if (url.isValid())
                path = url.path(QUrl::FullyDecoded);
        } else {
            path = FileSystem::expandTilde(text);
        }
        add(QList<QUrl>{QUrl::fromLocalFile(path)});
        return;
    }

    if (!text.contains(u"://"))
        text.prepend(u"https://");
    enqueue(std::make_shared<Job>(Source::url(text)));
}

void AppModel::add(const QList<QUrl> &files)
{
    for (const QUrl &file : files)
        enqueue(std::make_shared<Job>(Source::file(file)));
}

void AppModel::enqueue(const std::shared_ptr<Job> &job)
{
    m_jobs.append(job);
    // A selection that named no job in the list cannot name this one: its id is new.
    emit changed(Change::JobsAppended);

    if (!m_selection || (m_selectedJob && m_selectedJob->stage().isFinished()))
        select(job);
    runQueue();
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

    checkTools(false);
    const QList<Tool> required = requiredTools(job->source());
    const bool blocked = std::any_of(required.cbegin(), required.cend(), [this](const Tool &tool) {
        return m_missingTools.contains(tool);
    });
    if (blocked) {
        setShowSetup(true);
        return;
    }

    m_isRunning = true;
    const TaskHandle task;
    job->setTask(task);
    // The task begins once runQueue has returned, from the event loop.
    QMetaObject::invokeMethod(
        this, [model = QPointer<AppModel>(this), job, task]() { runJob(model, job, task); },
        Qt::QueuedConnection);
}

QCoro::Task<> AppModel::runJob(QPointer<AppModel> model, std::shared_ptr<Job> job, TaskHandle task)
{
    // A job cancelled before its task began is already marked cancelled; it runs nothing.
    if (model && !task.stopRequested())
        co_await model->process(job, task.token());
    if (model)
        model->jobTaskEnded();
}

void AppModel::jobTaskEnded()
{
    m_isRunning = false;
    runQueue();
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

QCoro::Task<> AppModel::process(std::shared_ptr<Job> job, std::stop_token stop)
{
    // Everything the pipeline needs is taken before the first suspension; it never comes back
    // to the model.
    const ToolLocator *pipelineLocator = &locator();
    std::shared_ptr<CompletionSound> sound = m_sound;
    RunOptions options = m_runOptions;
    co_await JobProcessor::process(std::move(job), pipelineLocator, std::move(sound), std::move(stop),
                                   std::move(options));
}

void AppModel::setRunOptions(const RunOptions &options)
{
    m_runOptions = options;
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

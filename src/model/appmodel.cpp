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
    emit changed();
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
    emit changed();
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
    emit changed();
}

bool AppModel::isRunning() const
{
    return m_isRunning;
}

std::shared_ptr<Job> AppModel::selectedJob() const
{
    if (!m_selection)
        return nullptr;
    for (const std::shared_ptr<Job> &job : m_jobs) {
        if (job->id() == *m_selection)
            return job;
    }
    return nullptr;
}

QList<Tool> AppModel::missingToolsFor(const Job &job) const
{
    if (job.stage().kind() != Stage::Kind::Queued)
        return {};
    const QList<Tool> required = requiredTools(job.source());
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
    for (const Tool &tool : Tool::allCases()) {
        if (!locator().find(tool.rawValue()))
            missing.append(tool);
    }
    m_missingTools = missing;
    emit changed();
    m_toolsChecked = true;
    emit changed();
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
    emit changed();

    if (!m_selection) {
        setSelection(job->id());
    } else if (const std::shared_ptr<Job> selected = selectedJob(); selected && selected->stage().isFinished()) {
        setSelection(job->id());
    }
    runQueue();
}

void AppModel::runQueue()
{
    if (m_isRunning)
        return;
    const auto next = std::find_if(m_jobs.cbegin(), m_jobs.cend(), [](const std::shared_ptr<Job> &job) {
        return job->stage().kind() == Stage::Kind::Queued;
    });
    if (next == m_jobs.cend())
        return;
    const std::shared_ptr<Job> job = *next;

    checkTools(false);
    if (!missingToolsFor(*job).isEmpty()) {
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
    if (place != m_jobs.end())
        *place = fresh;
    else
        m_jobs.append(fresh);
    emit changed();
    setSelection(fresh->id());
    runQueue();
}

void AppModel::remove(const std::shared_ptr<Job> &job)
{
    cancel(job);
    const QUuid id = job->id();
    m_jobs.removeIf([&id](const std::shared_ptr<Job> &entry) { return entry->id() == id; });
    emit changed();
    if (m_selection == id)
        setSelection(m_jobs.isEmpty() ? std::nullopt : std::optional<QUuid>(m_jobs.last()->id()));
}

void AppModel::clearFinished()
{
    m_jobs.removeIf([](const std::shared_ptr<Job> &job) { return job->stage().isFinished(); });
    emit changed();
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
    co_await JobProcessor::process(std::move(job), pipelineLocator, std::move(sound), std::move(stop));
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

// SPDX-License-Identifier: MIT
#include "model/modeldownloads.h"

#include "base/cancellationerror.h"
#include "base/usererror.h"
#include "job/job.h"
#include "job/source.h"
#include "pipeline/modelfetch.h"
#include "pipeline/whispercppmodels.h"

#include <QMetaObject>

#include <utility>

// Runs model file transfers outside the queue, one per model id, each with a Job of its own to
// carry progress and log. start() records the download in m_running and queues fetch(), a
// coroutine that awaits ModelFetch::ensure() and hands the outcome to end(), which drops the entry
// and emits finished(). The getters read the entry's job, so they answer 0 or false once the entry
// is gone. Stopping is a request through the entry's stop source, which the transfer sees through
// its token.
ModelDownloads::ModelDownloads(QObject *parent, Catalog catalog)
    : QObject(parent)
    , m_catalog(catalog ? std::move(catalog) : Catalog(&WhisperCppModels::forModel))
{
}

ModelDownloads::~ModelDownloads()
{
    // fetch() holds its own reference to the job and its own token, so it can wind down after this
    // object and m_running are gone.
    for (Running &running : m_running)
        running.stop.request_stop();
}

bool ModelDownloads::start(const QString &modelId)
{
    const std::optional<ModelFile> file = m_catalog(modelId);
    if (!file)
        return false;
    if (m_running.contains(modelId))
        return true;
    // The job carries the transfer's stage, progress and log, as for a job of the queue.
    Running running{std::make_shared<Job>(Source::url(file->fileName)), {}, file->fileName};
    connect(running.job.get(), &Job::changed, this, [this, modelId](Job::Changes what) {
        if (what.testAnyFlags(Job::Change::Stage | Job::Change::Progress | Job::Change::Log))
            emit progressed(modelId);
    });
    // Recorded before the transfer begins, so isRunning() is true as soon as start() returns. The
    // map gets a copy, but copies of a stop_source share one state, so the token taken below from
    // the local one still obeys cancel().
    m_running.insert(modelId, running);
    // The transfer begins from the event loop, so that start() never ends it at once.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<ModelDownloads>(this), modelId, job = running.job, file = *file,
         stop = running.stop.get_token()] { fetch(self, modelId, job, file, stop); },
        Qt::QueuedConnection);
    return true;
}

void ModelDownloads::cancel(const QString &modelId)
{
    const auto found = m_running.find(modelId);
    // The entry stays until the transfer has ended, so isRunning() remains true for a while and a
    // start() meanwhile begins nothing new.
    if (found != m_running.end())
        found->stop.request_stop();
}

bool ModelDownloads::isRunning(const QString &modelId) const
{
    return m_running.contains(modelId);
}

bool ModelDownloads::anyRunning() const
{
    return !m_running.isEmpty();
}

qint64 ModelDownloads::received(const QString &modelId) const
{
    const auto found = m_running.constFind(modelId);
    return found == m_running.cend() ? 0 : found->job->stage().received();
}

qint64 ModelDownloads::total(const QString &modelId) const
{
    const auto found = m_running.constFind(modelId);
    return found == m_running.cend() ? 0 : found->job->stage().total();
}

bool ModelDownloads::waitsForAnother(const QString &modelId) const
{
    const auto found = m_running.constFind(modelId);
    if (found == m_running.cend())
        return false;
    // The fetch says so in its log, in the installed language, and says something else next.
    const QString &log = found->job->log();
    // Cuts out the last line, leaving aside one closing line break: for "a\nb\n" `end` is 3 and
    // `start` is 2, giving "b".
    const qsizetype end = log.endsWith(u'\n') ? log.size() - 1 : log.size();
    const qsizetype start = log.lastIndexOf(u'\n', end - 1) + 1;
    return QStringView(log).mid(start, end - start) == ModelFetch::waitingLine(found->fileName).text();
}

// Static and with parameters by value, because the coroutine's frame must own all it uses across
// the await, even when the object that began it is deleted.
QCoro::Task<> ModelDownloads::fetch(QPointer<ModelDownloads> self, QString modelId, std::shared_ptr<Job> job,
                                    ModelFile file, std::stop_token stop)
{
    QString path;
    QString error;
    bool cancelled = false;
    try {
        path = co_await ModelFetch::ensure(job, file, stop);
    } catch (const CancellationError &) {
        cancelled = true;
    } catch (const UserError &failure) {
        error = failure.message();
    }
    // Null when the owner was deleted during the await; nobody is told of the end then.
    if (self)
        self->end(modelId, path, cancelled, error);
}

void ModelDownloads::end(const QString &modelId, const QString &path, bool cancelled, const QString &error)
{
    // Taken out before finished() is emitted, so a receiver sees the download as over and may call
    // start() for the same id again. The disconnect keeps later job changes from emitting
    // progressed() after that.
    const Running running = m_running.take(modelId);
    if (running.job)
        disconnect(running.job.get(), nullptr, this, nullptr);
    emit finished(modelId, path, cancelled, error);
}

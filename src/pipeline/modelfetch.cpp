#include "pipeline/modelfetch.h"

#include "base/cancellationerror.h"
#include "base/filesystem.h"
#include "job/job.h"
#include "job/stage.h"
#include "pipeline/modelstore.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/sha1.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QFile>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStorageInfo>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr qint64 kBytesPerMegabyte = 1024 * 1024;
// Bytes taken from the reply per read, and the most the reply buffers ahead of the disk.
constexpr qint64 kChunkBytes = 256 * 1024;
constexpr qint64 kReadAheadBytes = 4 * kBytesPerMegabyte;
constexpr int kHttpOk = 200;
constexpr int kHttpPartialContent = 206;
constexpr int kHttpRangeNotSatisfiable = 416;
constexpr int kHttpFirstError = 400;

const QString kDamaged = QStringLiteral("The downloaded model is damaged (checksum mismatch)");

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / kBytesPerMegabyte) + QStringLiteral(" MB");
}

// One manager for every fetch, living as long as the application.
QNetworkAccessManager &manager()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return *shared;
}

struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

void requireSpace(const QString &folder, const ModelFile &file, qint64 needed)
{
    const QStorageInfo storage(folder);
    const qint64 available = storage.bytesAvailable();
    if (storage.isValid() && available >= 0 && available < needed) {
        throw PipelineError(QStringLiteral("Not enough free space for the model %1: it needs %2 more, %3 free in %4")
                                .arg(file.fileName, megabytes(needed), megabytes(available), folder));
    }
}

// Whatever the reply delivers goes to the part file and the hash as it arrives, so nothing
// of the file is held in memory beyond one chunk and the reply's read-ahead.
class Transfer final
{
public:
    Q_DISABLE_COPY_MOVE(Transfer)

    Transfer(Job &job, const ModelFile &file, const QString &folder)
        : m_job(job)
        , m_file(file)
        , m_folder(folder)
        , m_part(ModelStore::partPath(folder, file))
    {
    }

    // Opens the part, creating it, and hashes what an earlier transfer left in it. Throws
    // PipelineError.
    void openPart()
    {
        if (!m_part.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            throw PipelineError(
                QStringLiteral("Could not write the model file %1: %2").arg(m_part.fileName(), m_part.errorString()));
        // Up to the size it has, not to the end of reading: a device in its place never ends.
        const qint64 size = m_part.size();
        QByteArray chunk(kChunkBytes, Qt::Uninitialized);
        while (m_position < size) {
            const qint64 count = m_part.read(chunk.data(), std::min<qint64>(chunk.size(), size - m_position));
            if (count <= 0)
                throw PipelineError(QStringLiteral("Could not read the model file %1: %2")
                                        .arg(m_part.fileName(), m_part.errorString()));
            m_hash.addData(QByteArrayView(chunk.constData(), count));
            m_position += count;
        }
        m_offset = m_position;
    }

    qint64 offset() const { return m_offset; }
    qint64 position() const { return m_position; }
    // The whole file's length as the server states it; 0 while unknown.
    qint64 total() const { return m_total; }
    bool rangeNotSatisfiable() const { return m_status == kHttpRangeNotSatisfiable; }
    const std::optional<QString> &failure() const { return m_failure; }
    QObject &context() { return m_context; }

    // Takes everything the reply holds now. Called on readyRead and once more when it finished.
    void take(QNetworkReply &reply)
    {
        if (!m_decided)
            decide(reply);
        // An aborted reply is closed and holds nothing more.
        if (!reply.isOpen())
            return;
        if (m_failure || !m_keepBody) {
            reply.skip(reply.bytesAvailable());
            return;
        }
        if (m_chunk.isEmpty())
            m_chunk.resize(kChunkBytes);
        for (;;) {
            const qint64 count = reply.read(m_chunk.data(), m_chunk.size());
            if (count <= 0)
                break;
            m_hash.addData(QByteArrayView(m_chunk.constData(), count));
            if (m_part.write(m_chunk.constData(), count) != count) {
                fail(reply,
                     m_part.error() == QFileDevice::ResourceError
                         ? QStringLiteral("Not enough free space for the model %1 in %2").arg(m_file.fileName, m_folder)
                         : QStringLiteral("Could not write the model file %1: %2")
                               .arg(m_part.fileName(), m_part.errorString()));
                return;
            }
            m_position += count;
            report();
        }
    }

    bool matches() { return m_hash.hexResult() == m_file.sha1.toLower(); }

    // Gives the part its final name. Throws PipelineError.
    void rename(const QString &target)
    {
        m_part.close();
        if (!m_part.rename(target))
            throw PipelineError(
                QStringLiteral("Could not put the model file in place at %1: %2").arg(target, m_part.errorString()));
    }

    void removePart()
    {
        m_part.close();
        m_part.remove();
    }

    // Shows the position on the job: when the whole megabytes shown change, so a fast
    // transfer does not redraw the views for every chunk, or always when `always` is set.
    void report(bool always = false)
    {
        const qint64 total = m_total > 0 ? m_total : m_file.size;
        const qint64 shown = m_position / kBytesPerMegabyte;
        if (!always && m_reported && *m_reported == shown)
            return;
        m_reported = shown;
        m_job.setStage(Stage::downloadingModel(m_position, total));
        m_job.setProgress(total > 0 ? std::min(double(m_position) / double(total), 1.0) : 0.0);
    }

private:
    // What the answer means for the part, decided when its first bytes (or its end) arrive.
    void decide(QNetworkReply &reply)
    {
        m_decided = true;
        m_status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const qint64 length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (m_status == kHttpPartialContent) {
            m_keepBody = true;
            // "bytes 1000-4999/5000": the part of the whole file is after the slash.
            const QByteArray range = reply.rawHeader("Content-Range");
            const qsizetype slash = range.lastIndexOf('/');
            bool known = false;
            const qint64 whole = slash >= 0 ? range.mid(slash + 1).toLongLong(&known) : 0;
            m_total = known ? whole : (length > 0 ? m_offset + length : 0);
        } else if (m_status == kHttpOk) {
            m_keepBody = true;
            m_total = std::max<qint64>(length, 0);
            if (m_offset > 0) {
                // The server sends the whole file rather than the rest: start the part over.
                m_job.appendLog(QStringLiteral("The server cannot resume; fetching the whole file"));
                m_part.resize(0);
                m_part.seek(0);
                m_hash.reset();
                m_offset = 0;
                m_position = 0;
            }
        }
        if (!m_keepBody)
            return;
        const qint64 needed = (m_total > 0 ? m_total : m_file.size) - m_position;
        try {
            requireSpace(m_folder, m_file, needed);
        } catch (const PipelineError &error) {
            fail(reply, error.message());
            return;
        }
        report();
    }

    // Records the first failure and ends the transfer from the event loop, not from inside the
    // reply's own signal.
    void fail(QNetworkReply &reply, const QString &message)
    {
        if (!m_failure)
            m_failure = message;
        QMetaObject::invokeMethod(
            &m_context, [&reply] { reply.abort(); }, Qt::QueuedConnection);
    }

    Job &m_job;
    const ModelFile m_file;
    const QString m_folder;
    QFile m_part;
    Sha1 m_hash;
    QByteArray m_chunk;
    qint64 m_offset = 0;
    qint64 m_position = 0;
    qint64 m_total = 0;
    int m_status = 0;
    bool m_decided = false;
    bool m_keepBody = false;
    std::optional<qint64> m_reported;
    std::optional<QString> m_failure;
    QObject m_context;
};

bool isUnreachable(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// The message for a transfer that ended without the whole file.
QString failureMessage(const QNetworkReply &reply, const ModelFile &file, const Transfer &transfer)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= kHttpFirstError) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QStringLiteral("Could not download the model %1: the server answered %2 %3")
            .arg(file.fileName)
            .arg(status)
            .arg(reason)
            .trimmed();
    }
    if (isUnreachable(reply.error()))
        return QStringLiteral("Could not reach the model server: %1").arg(reply.errorString());
    if (reply.error() == QNetworkReply::NoError || reply.error() == QNetworkReply::RemoteHostClosedError) {
        const QString total = transfer.total() > 0 ? QStringLiteral(" of ") + megabytes(transfer.total()) : QString();
        return QStringLiteral("The model download was cut off at %1%2; the next try resumes it")
            .arg(megabytes(transfer.position()), total);
    }
    return QStringLiteral("Could not download the model %1: %2").arg(file.fileName, reply.errorString());
}

} // namespace

QCoro::Task<QString> ModelFetch::ensure(std::shared_ptr<Job> job, ModelFile file, std::stop_token stop)
{
    co_return co_await ensure(std::move(job), std::move(file), ModelStore::folder(), ModelStore::baseUrl(),
                              std::move(stop));
}

QCoro::Task<QString> ModelFetch::ensure(std::shared_ptr<Job> job, ModelFile file, QString folder, QUrl baseUrl,
                                        std::stop_token stop)
{
    QString target = ModelStore::path(folder, file);
    if (FileSystem::existsFollowingLinks(target))
        co_return target;
    if (stop.stop_requested())
        throw CancellationError();

    FileSystem::createFolders(folder);
    Transfer transfer(*job, file, folder);
    transfer.openPart();
    // The stage with what the part already holds, against the catalog's size.
    transfer.report();
    requireSpace(folder, file, file.size - transfer.offset());

    const QUrl url = ModelStore::fileUrl(baseUrl, file);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (transfer.offset() > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(transfer.offset()) + '-');
        job->appendLog(QStringLiteral("Resuming at ") + megabytes(transfer.offset()));
    }
    job->appendLog(QStringLiteral("Fetching ") + url.toDisplayString());

    const std::unique_ptr<QNetworkReply, DeleteLater> reply(manager().get(request));
    reply->setReadBufferSize(kReadAheadBytes);
    QNetworkReply *const replyPointer = reply.get();
    QObject::connect(replyPointer, &QNetworkReply::readyRead, &transfer.context(),
                     [&transfer, replyPointer] { transfer.take(*replyPointer); });
    // A stop may come from any thread; the abort runs on this one, from the event loop.
    const std::stop_callback onStop(stop, [&transfer, replyPointer] {
        QMetaObject::invokeMethod(
            &transfer.context(), [replyPointer] { replyPointer->abort(); }, Qt::QueuedConnection);
    });

    co_await qCoro(replyPointer).waitForFinished();
    transfer.take(*replyPointer);

    if (stop.stop_requested())
        throw CancellationError();
    if (transfer.failure())
        throw PipelineError(*transfer.failure());
    // A part that already holds the whole file leaves nothing to send: it is checked as it is.
    const bool whole = transfer.rangeNotSatisfiable()
                       || (replyPointer->error() == QNetworkReply::NoError
                           && (transfer.total() == 0 || transfer.position() == transfer.total()));
    if (!whole)
        throw PipelineError(failureMessage(*replyPointer, file, transfer));

    if (!transfer.matches()) {
        transfer.removePart();
        throw PipelineError(kDamaged);
    }
    transfer.rename(target);
    transfer.report(true);
    job->setProgress(1.0);
    job->appendLog(QStringLiteral("Saved ") + target);
    co_return target;
}

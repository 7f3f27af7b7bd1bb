// SPDX-License-Identifier: MIT
#include "pipeline/modelfetch.h"

#include "base/bytetext.h"
#include "base/cancellationerror.h"
#include "base/filesystem.h"
#include "base/usertext.h"
#include "job/job.h"
#include "job/stage.h"
#include "pipeline/modelinventory.h"
#include "pipeline/modelstore.h"
#include "pipeline/modelverdicts.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/sha1.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr qint64 kBytesPerKilobyte = 1024;
constexpr qint64 kMillisecondsPerSecond = 1000;
// Bytes taken from the reply per read, and the most the reply buffers ahead of the disk.
constexpr qint64 kChunkBytes = 256 * 1024;
constexpr qint64 kReadAheadBytes = 4 * ByteText::kBytesPerMegabyte;
constexpr int kHttpOk = 200;
constexpr int kHttpPartialContent = 206;
constexpr int kHttpRangeNotSatisfiable = 416;
constexpr int kHttpFirstError = 400;
// A range that came back wrong is fetched again from the start this many times.
constexpr int kRestarts = 1;

// A line for the job's log, in the installed language.
void logLine(Job &job, const UserText &line)
{
    job.appendLog(line.text());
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
        //: %1 is the model's file name, %2 and %3 sizes ("120 MB"), %4 a folder
        throw PipelineError(UserText::translate("ModelFetch",
                                                "Not enough free space for the model %1: it needs %2 more, %3 "
                                                "free in %4")
                                .arg(file.fileName)
                                .arg(ByteText::megabytes(needed))
                                .arg(ByteText::megabytes(available))
                                .arg(folder));
    }
}

// "bytes 1000-4999/5000" as its three numbers; the total is -1 for "*".
struct ContentRange
{
    qint64 first = -1;
    qint64 last = -1;
    qint64 total = -1;
};

std::optional<ContentRange> parseContentRange(const QByteArray &header)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*bytes\s+(\d+)-(\d+)/(\d+|\*)\s*$)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header));
    if (!match.hasMatch())
        return std::nullopt;
    ContentRange range;
    range.first = match.captured(1).toLongLong();
    range.last = match.captured(2).toLongLong();
    range.total = match.captured(3) == QLatin1String("*") ? -1 : match.captured(3).toLongLong();
    return range;
}

// Whatever the reply delivers goes to the part file as it arrives, and the hash takes it back
// from the file, so the checksum is over what the disk holds; nothing of the file is held in
// memory beyond a chunk and the reply's read-ahead.
class Transfer final
{
public:
    Q_DISABLE_COPY_MOVE(Transfer)

    Transfer(Job &job, const ModelFile &file, const QString &folder, const FetchLimits &limits)
        : m_job(job)
        , m_file(file)
        , m_folder(folder)
        , m_limits(limits)
        , m_part(ModelStore::partPath(folder, file))
        , m_limit(ModelStore::largestSize(file))
    {
        m_stall.setSingleShot(true);
        m_stall.setInterval(limits.stallTimeout);
        m_pace.setInterval(limits.slowWindow);
    }

    // Opens the part, creating it, and hashes what an earlier transfer left in it. Throws
    // PipelineError.
    void openPart()
    {
        if (!m_part.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            throw PipelineError(cannotWrite(m_part.errorString()));
        // Up to the size it has, not to the end of reading: a device in its place never ends.
        const qint64 size = m_part.size();
        if (m_chunk.isEmpty())
            m_chunk.resize(kChunkBytes);
        while (m_position < size) {
            const qint64 count = m_part.read(m_chunk.data(), std::min<qint64>(m_chunk.size(), size - m_position));
            if (count <= 0)
                //: %1 is a file's path, %2 the system's reason
                throw PipelineError(UserText::translate("ModelFetch", "Could not read the model file %1: %2")
                                        .arg(m_part.fileName())
                                        .arg(m_part.errorString()));
            m_hash.addData(QByteArrayView(m_chunk.constData(), count));
            m_position += count;
        }
        m_offset = m_position;
    }

    // Empties the part for a transfer from the start.
    void startOver()
    {
        m_part.resize(0);
        m_part.seek(0);
        m_hash.reset();
        m_offset = 0;
        m_position = 0;
    }

    // Forgets the last answer, for another request.
    void forgetAnswer()
    {
        m_status = 0;
        m_total = 0;
        m_limit = ModelStore::largestSize(m_file);
        m_decided = false;
        m_keepBody = false;
        m_resumable = false;
        m_wrongRange = false;
        m_partLost = false;
        m_reported.reset();
        m_failure.reset();
    }

    qint64 offset() const { return m_offset; }
    qint64 position() const { return m_position; }
    // The whole file's length as the server states it; 0 while unknown.
    qint64 total() const { return m_total; }
    bool rangeNotSatisfiable() const { return m_status == kHttpRangeNotSatisfiable; }
    const std::optional<UserText> &failure() const { return m_failure; }
    // Whether the server sent another part of the file than the one asked for.
    bool wrongRange() const { return m_wrongRange; }
    // Whether the part is no use to a later try and is to go.
    bool partIsLost() const { return m_partLost; }
    QObject &context() { return m_context; }

    // Starts watching the reply for stalls and slowness, until unwatch().
    void watch(QNetworkReply &reply)
    {
        unwatch();
        QObject::connect(&m_stall, &QTimer::timeout, &m_context, [this, &reply] {
            //: %1 is a number of seconds
            fail(reply,
                 UserText::translate("ModelFetch", "The download stalled: nothing arrived for %1 s; the next try "
                                                   "resumes it")
                     .arg(QString::number(m_limits.stallTimeout.count() / kMillisecondsPerSecond)));
        });
        QObject::connect(&m_pace, &QTimer::timeout, &m_context, [this] { checkPace(); });
        m_paceStart = m_position;
        m_paceClock.start();
        m_stall.start();
        m_pace.start();
    }

    void unwatch()
    {
        m_stall.stop();
        m_pace.stop();
        QObject::disconnect(&m_stall, nullptr, &m_context, nullptr);
        QObject::disconnect(&m_pace, nullptr, &m_context, nullptr);
    }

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
        if (reply.bytesAvailable() > 0)
            m_stall.start();
        for (;;) {
            const qint64 room = m_limit - m_position;
            if (room <= 0 && reply.bytesAvailable() > 0) {
                m_partLost = true;
                //: %1 is a size ("600 MB"), %2 the model's file name
                fail(reply,
                     UserText::translate("ModelFetch", "The model server sent more than the %1 the model %2 can have")
                         .arg(ByteText::megabytes(m_limit))
                         .arg(m_file.fileName));
                return;
            }
            const qint64 count = reply.read(m_chunk.data(), std::min<qint64>(m_chunk.size(), room));
            if (count <= 0)
                break;
            if (!store(reply, count))
                return;
            m_position += count;
            report();
        }
    }

    // Whether the part on disk is exactly what was hashed and its SHA-1 is the catalog's.
    bool matches() { return m_part.size() == m_position && m_hash.hexResult() == m_file.sha1.toLower(); }

    // Gives the part its final name. Throws PipelineError.
    void rename(const QString &target)
    {
        m_part.close();
        if (!m_part.rename(target))
            //: %1 is a file's path, %2 the system's reason
            throw PipelineError(UserText::translate("ModelFetch", "Could not put the model file in place at %1: %2")
                                    .arg(target)
                                    .arg(m_part.errorString()));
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
        const qint64 shown = m_position / ByteText::kBytesPerMegabyte;
        if (!always && m_reported && *m_reported == shown)
            return;
        m_reported = shown;
        m_job.setStage(Stage::downloadingModel(m_position, total));
        m_job.setProgress(total > 0 ? std::min(double(m_position) / double(total), 1.0) : 0.0);
    }

private:
    // Writes `count` bytes of the chunk at the end of the part and hashes them as the file now
    // holds them. False when the write failed; the part then ends after the last whole write.
    bool store(QNetworkReply &reply, qint64 count)
    {
        const qint64 written = m_part.write(m_chunk.constData(), count);
        if (written == count && m_part.seek(m_position)) {
            if (m_readBack.size() < count)
                m_readBack.resize(kChunkBytes);
            if (m_part.read(m_readBack.data(), count) == count) {
                m_hash.addData(QByteArrayView(m_readBack.constData(), count));
                return true;
            }
        }
        const bool full = m_part.error() == QFileDevice::ResourceError;
        const QString reason = m_part.errorString();
        if (!m_part.isSequential()) {
            m_part.resize(m_position);
            m_part.seek(m_position);
        }
        // Without ranges the next try starts from nothing anyway.
        m_partLost = !m_resumable;
        if (full) {
            //: %1 is a folder, %2 the model's file name, %3 where the disk is mounted
            fail(reply,
                 UserText::translate("ModelFetch", "Not enough space in %1 for the model %2 (the disk at %3 is full)")
                     .arg(m_folder)
                     .arg(m_file.fileName)
                     .arg(QStorageInfo(m_folder).rootPath()));
        } else {
            fail(reply, cannotWrite(reason));
        }
        return false;
    }

    // The part could not be written for `reason`, the system's words.
    UserText cannotWrite(const QString &reason) const
    {
        //: %1 is a file's path, %2 the system's reason
        return UserText::translate("ModelFetch", "Could not write the model file %1: %2")
            .arg(m_part.fileName())
            .arg(reason);
    }

    // What the answer means for the part, decided when its first bytes (or its end) arrive.
    void decide(QNetworkReply &reply)
    {
        m_decided = true;
        m_status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_status != kHttpOk && m_status != kHttpPartialContent)
            return;
        // A compressed body would be unpacked by nobody: what is stored must be the file itself.
        const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
        if (!encoding.isEmpty() && encoding != "identity") {
            //: %1 is the model's file name, %2 the compression the server named ("gzip")
            fail(reply, UserText::translate("ModelFetch", "The model server sent %1 compressed (%2); Quorvel "
                                                          "takes model files only as they are")
                            .arg(m_file.fileName)
                            .arg(QString::fromLatin1(encoding)));
            return;
        }
        const bool lengthKnown = reply.header(QNetworkRequest::ContentLengthHeader).isValid();
        const qint64 length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
        m_resumable = m_status == kHttpPartialContent || reply.rawHeader("Accept-Ranges").trimmed() == "bytes";
        if (m_status == kHttpPartialContent) {
            const std::optional<ContentRange> range = parseContentRange(reply.rawHeader("Content-Range"));
            // Only the rest of the file from the offset asked for, within what the model can be.
            const bool right = range && range->first == m_offset && range->last >= range->first
                               && (range->total < 0 || (range->last + 1 == range->total && range->total <= m_limit))
                               && (!lengthKnown || length == range->last - range->first + 1);
            if (!right || m_offset == 0) {
                m_wrongRange = true;
                //: %1 is the model's file name, %2 the range the server sent, as it wrote it
                fail(reply,
                     UserText::translate("ModelFetch", "The model server sent another part of %1 than the one asked "
                                                       "for (%2)")
                         .arg(m_file.fileName)
                         .arg(QString::fromLatin1(reply.rawHeader("Content-Range"))));
                return;
            }
            m_total = range->total > 0 ? range->total : 0;
        } else {
            if (lengthKnown && length > m_limit) {
                //: %1 and %3 are sizes ("600 MB"), %2 the model's file name
                fail(reply,
                     UserText::translate("ModelFetch", "The model server states %1 for the model %2, which is at "
                                                       "most %3")
                         .arg(ByteText::megabytes(length))
                         .arg(m_file.fileName)
                         .arg(ByteText::megabytes(m_limit)));
                return;
            }
            m_total = lengthKnown ? length : 0;
            if (m_offset > 0) {
                // The server sends the whole file rather than the rest: start the part over.
                logLine(m_job, UserText::translate("ModelFetch", "The server cannot resume; fetching the whole file"));
                startOver();
            }
        }
        m_keepBody = true;
        if (m_total > 0)
            m_limit = m_total;
        const qint64 needed = (m_total > 0 ? m_total : m_file.size) - m_position;
        try {
            requireSpace(m_folder, m_file, needed);
        } catch (const PipelineError &error) {
            fail(reply, error.userText());
            return;
        }
        report();
    }

    void checkPace()
    {
        const qint64 elapsed = std::max<qint64>(m_paceClock.restart(), 1);
        const qint64 rate = (m_position - m_paceStart) * kMillisecondsPerSecond / elapsed;
        m_paceStart = m_position;
        const bool slow = rate < m_limits.slowBytesPerSecond;
        if (slow && !m_slow)
            //: %1 is a whole number of kilobytes per second
            logLine(m_job, UserText::translate("ModelFetch", "The download is slow (%1 KB/s); it goes on")
                               .arg(QString::number(rate / kBytesPerKilobyte)));
        m_slow = slow;
    }

    // Records the first failure and ends the transfer from the event loop, not from inside the
    // reply's own signal.
    void fail(QNetworkReply &reply, const UserText &message)
    {
        if (!m_failure)
            m_failure = message;
        unwatch();
        QMetaObject::invokeMethod(
            &m_context, [&reply] { reply.abort(); }, Qt::QueuedConnection);
    }

    Job &m_job;
    const ModelFile m_file;
    const QString m_folder;
    const FetchLimits m_limits;
    QFile m_part;
    Sha1 m_hash;
    QByteArray m_chunk;
    QByteArray m_readBack;
    qint64 m_offset = 0;
    qint64 m_position = 0;
    qint64 m_total = 0;
    // The most the part may hold: the stated length once known, else the catalog's ceiling.
    qint64 m_limit = 0;
    int m_status = 0;
    bool m_decided = false;
    bool m_keepBody = false;
    bool m_resumable = false;
    bool m_wrongRange = false;
    bool m_partLost = false;
    bool m_slow = false;
    std::optional<qint64> m_reported;
    std::optional<UserText> m_failure;
    QTimer m_stall;
    QTimer m_pace;
    QElapsedTimer m_paceClock;
    qint64 m_paceStart = 0;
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
UserText failureMessage(const QNetworkReply &reply, const ModelFile &file, const Transfer &transfer)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= kHttpFirstError) {
        // The server's own words follow its status, as it sent them.
        const QString answer = (QString::number(status) + u' '
                                + reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                                   .trimmed();
        //: %1 is the model's file name, %2 the server's status and its words ("404 Not Found")
        return UserText::translate("ModelFetch", "Could not download the model %1: the server answered %2")
            .arg(file.fileName)
            .arg(answer);
    }
    //: %1 is the network's reason
    if (isUnreachable(reply.error()))
        return UserText::translate("ModelFetch", "Could not reach the model server: %1").arg(reply.errorString());
    if (reply.error() == QNetworkReply::NoError || reply.error() == QNetworkReply::RemoteHostClosedError) {
        if (transfer.total() > 0) {
            //: %1 is the size fetched, %2 the file's whole size ("12 MB of 547 MB")
            return UserText::translate("ModelFetch",
                                       "The model download was cut off at %1 of %2; the next try resumes it")
                .arg(ByteText::megabytes(transfer.position()))
                .arg(ByteText::megabytes(transfer.total()));
        }
        //: %1 is the size fetched ("12 MB")
        return UserText::translate("ModelFetch", "The model download was cut off at %1; the next try resumes it")
            .arg(ByteText::megabytes(transfer.position()));
    }
    //: %1 is the model's file name, %2 the network's reason
    return UserText::translate("ModelFetch", "Could not download the model %1: %2")
        .arg(file.fileName)
        .arg(reply.errorString());
}

// Removes the part on the way out when it holds nothing: a failed answer leaves no trace.
class EmptyPartCleanup final
{
public:
    Q_DISABLE_COPY_MOVE(EmptyPartCleanup)

    explicit EmptyPartCleanup(QString part)
        : m_part(std::move(part))
    {
    }
    ~EmptyPartCleanup()
    {
        const QFileInfo info(m_part);
        if (info.isFile() && info.size() == 0)
            QFile::remove(m_part);
    }

private:
    QString m_part;
};

// Takes the file's lock, waiting while another fetch (of this process or another) holds it; the
// job shows that fetch's part growing meanwhile. Throws CancellationError, or PipelineError when
// the lock cannot be made.
QCoro::Task<std::unique_ptr<QLockFile>> lockFile(std::shared_ptr<Job> job, ModelFile file, QString folder,
                                                 std::stop_token stop, FetchLimits limits)
{
    auto lock = std::make_unique<QLockFile>(ModelStore::lockPath(folder, file));
    // A fetch may rightly take hours; only a lock whose process is gone is stale.
    lock->setStaleLockTime(0);
    bool told = false;
    while (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            //: %1 is the model's file name, %2 a folder
            throw PipelineError(UserText::translate("ModelFetch", "Could not lock the model file %1 in %2")
                                    .arg(file.fileName)
                                    .arg(folder));
        if (!told) {
            logLine(*job, ModelFetch::waitingLine(file.fileName));
            told = true;
        }
        const qint64 part = QFileInfo(ModelStore::partPath(folder, file)).size();
        job->setStage(Stage::downloadingModel(part, file.size));
        co_await QCoro::sleepFor(limits.lockPoll);
        if (stop.stop_requested())
            throw CancellationError();
    }
    co_return lock;
}

} // namespace

QCoro::Task<QString> ModelFetch::ensure(std::shared_ptr<Job> job, ModelFile file, std::stop_token stop)
{
    const QString folder = ModelStore::folder();
    QString target = ModelStore::path(folder, file);
    if (FileSystem::existsFollowingLinks(target))
        co_return target;
    // Another program's copy is used where it is, never copied.
    std::optional<QString> elsewhere = co_await ModelInventory::elsewhere(file);
    if (elsewhere) {
        //: %1 is the file's path
        logLine(*job, UserText::translate("ModelFetch", "Using the model file of another program: %1").arg(*elsewhere));
        co_return *elsewhere;
    }
    // Checked only when there is something to fetch: a file on disk needs no address.
    const QUrl base = ModelStore::baseUrl();
    co_return co_await ensure(std::move(job), std::move(file), folder, base, std::move(stop));
}

QCoro::Task<QString> ModelFetch::ensure(std::shared_ptr<Job> job, ModelFile file, QString folder, QUrl baseUrl,
                                        std::stop_token stop, FetchLimits limits)
{
    QString target = ModelStore::path(folder, file);
    if (FileSystem::existsFollowingLinks(target))
        co_return target;
    if (stop.stop_requested())
        throw CancellationError();

    FileSystem::createFolders(folder);
    const std::unique_ptr<QLockFile> lock = co_await lockFile(job, file, folder, stop, limits);
    // The fetch that held the lock may have brought the file meanwhile.
    if (FileSystem::existsFollowingLinks(target)) {
        //: %1 is the file's path
        logLine(*job, UserText::translate("ModelFetch", "Another download fetched %1").arg(target));
        co_return target;
    }
    const EmptyPartCleanup cleanup(ModelStore::partPath(folder, file));
    Transfer transfer(*job, file, folder, limits);
    transfer.openPart();
    // The stage with what the part already holds, against the catalog's size.
    transfer.report();
    requireSpace(folder, file, file.size - transfer.offset());

    const QUrl url = ModelStore::fileUrl(baseUrl, file);
    for (int restarts = 0;; ++restarts) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        // The file as it is: Qt would otherwise ask for gzip and unpack whatever comes.
        request.setRawHeader("Accept-Encoding", "identity");
        if (transfer.offset() > 0) {
            request.setRawHeader("Range", "bytes=" + QByteArray::number(transfer.offset()) + '-');
            //: %1 is the size already fetched ("12 MB")
            logLine(*job,
                    UserText::translate("ModelFetch", "Resuming at %1").arg(ByteText::megabytes(transfer.offset())));
        }
        //: %1 is the address fetched
        logLine(*job, UserText::translate("ModelFetch", "Fetching %1").arg(url.toDisplayString()));

        const std::unique_ptr<QNetworkReply, DeleteLater> reply(manager().get(request));
        reply->setReadBufferSize(kReadAheadBytes);
        QNetworkReply *const replyPointer = reply.get();
        QObject::connect(replyPointer, &QNetworkReply::readyRead, &transfer.context(),
                         [&transfer, replyPointer] { transfer.take(*replyPointer); });
        transfer.watch(*replyPointer);
        // A stop may come from any thread; the abort runs on this one, from the event loop.
        const std::stop_callback onStop(stop, [&transfer, replyPointer] {
            QMetaObject::invokeMethod(
                &transfer.context(), [replyPointer] { replyPointer->abort(); }, Qt::QueuedConnection);
        });

        co_await qCoro(replyPointer).waitForFinished();
        transfer.take(*replyPointer);
        transfer.unwatch();

        if (stop.stop_requested())
            throw CancellationError();
        if (transfer.wrongRange() && restarts < kRestarts) {
            logLine(*job,
                    UserText::translate("ModelFetch", "The server sent the wrong part of the file; starting over"));
            transfer.startOver();
            transfer.forgetAnswer();
            continue;
        }
        if (transfer.failure()) {
            if (transfer.partIsLost() || transfer.wrongRange())
                transfer.removePart();
            throw PipelineError(*transfer.failure());
        }
        // A part that already holds the whole file leaves nothing to send: it is checked as it is.
        const bool whole = transfer.rangeNotSatisfiable()
                           || (replyPointer->error() == QNetworkReply::NoError
                               && (transfer.total() == 0 || transfer.position() == transfer.total()));
        if (!whole)
            throw PipelineError(failureMessage(*replyPointer, file, transfer));
        break;
    }

    if (!transfer.matches()) {
        transfer.removePart();
        throw PipelineError(UserText::translate("ModelFetch", "The downloaded model is damaged (checksum mismatch)"));
    }
    transfer.rename(target);
    // Held against its SHA-1 again before a run only when it changes from now on.
    ModelVerdicts::rememberFetched(target, file.sha1);
    transfer.report(true);
    job->setProgress(1.0);
    //: The log's line once a file is written; %1 is its path
    logLine(*job, UserText::translate("ModelFetch", "Saved %1").arg(target));
    co_return target;
}

UserText ModelFetch::waitingLine(const QString &fileName)
{
    //: %1 is the model's file name
    return UserText::translate("ModelFetch", "Waiting for another download of %1").arg(fileName);
}

// SPDX-License-Identifier: MIT
#include "job/job.h"
#include "job/source.h"
#include "modelserver.h"
#include "pipeline/fetchlimits.h"
#include "pipeline/modelfetch.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stop_token>
#include <utility>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

// A little over three megabytes, so the progress passes whole megabytes and a part can stop
// in the middle.
constexpr qint64 kModelBytes = 3 * 1024 * 1024 + 12'345;
// Binary megabyte, the unit that the sizes in the expected messages are counted in: 3,158,073
// bytes show as "3 MB".
constexpr qint64 kMegabyte = 1024 * 1024;
// A fixed seed gives the same model bytes on every run, so a failure can be repeated.
constexpr quint32 kSeed = 11;
const QString kFileName = QStringLiteral("ggml-fake.bin");
// Shared by both rows of failures_data() that corrupt the content, with and without a redirect.
const QString kDamaged = QStringLiteral("The downloaded model is damaged (checksum mismatch)");

// The audio path is not opened by these tests; they use the job for its stage, progress and log.
// Tests that fetch twice take a new job for the second try, so the log they check holds that try
// alone.
std::shared_ptr<Job> newJob()
{
    return std::make_shared<Job>(Source::file(QUrl::fromLocalFile(QStringLiteral("/media/talk.wav"))));
}

// Limits short enough for a test to see a stall or slowness.
FetchLimits quickLimits()
{
    // Fields not set here keep their defaults. The one-second stall limit also appears in the
    // message that aStalledTransferFails() expects ("nothing arrived for 1 s"), so the two change
    // together.
    FetchLimits limits;
    limits.stallTimeout = std::chrono::seconds(1);
    limits.slowWindow = std::chrono::milliseconds(300);
    // At 4 MB per second a window of 300 ms would carry about 1.2 MB. The threshold has to stay
    // above the rate of the server's "slow" knob, or aSlowTransferSaysSoAndGoesOn() finds no
    // message about slowness in the log.
    limits.slowBytesPerSecond = 4 * kMegabyte;
    limits.lockPoll = std::chrono::milliseconds(20);
    return limits;
}

// Takes its arguments by value because a coroutine outlives the call that starts it: references
// could dangle after the first suspension. The task itself carries no value, so the resulting path
// goes through a shared pointer that the caller reads after the end. If ensure() throws, the
// assignment does not happen and the path stays empty.
QCoro::Task<> fetchInto(std::shared_ptr<Job> job, ModelFile file, QString folder, QUrl base, std::stop_token stop,
                        std::shared_ptr<QString> path, FetchLimits limits = {})
{
    *path = co_await ModelFetch::ensure(std::move(job), std::move(file), std::move(folder), std::move(base),
                                        std::move(stop), limits);
}

// Passes neither folder nor address, so both come from the environment. Tests that use this set
// XDG_DATA_HOME to the fixture's own folder first, or the fetch would look in the real user's
// models.
QCoro::Task<> fetchFromTheStore(std::shared_ptr<Job> job, ModelFile file, std::shared_ptr<QString> path)
{
    *path = co_await ModelFetch::ensure(std::move(job), std::move(file), {});
}

// Sets environment variables for one scope and puts the old values back after it.
class ScopedEnvironment final
{
public:
    // A null value unsets the variable, while an empty but non-null one sets it to an empty
    // string. A name should appear once in the list: the restore runs forward, so for a repeated
    // name the last saved value would win.
    ScopedEnvironment(std::initializer_list<std::pair<const char *, QByteArray>> values)
    {
        for (const auto &[name, value] : values) {
            // The old state has to be saved before the change below overwrites it.
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // Also runs when a failed QCOMPARE or QVERIFY returns early from the test, so the changed
    // variables do not leak into the next one.
    ~ScopedEnvironment()
    {
        for (const Saved &saved : std::as_const(m_saved)) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    // A second copy would restore the old values a second time, possibly over later changes.
    Q_DISABLE_COPY_MOVE(ScopedEnvironment)

private:
    struct Saved
    {
        // Not copied, so the string must outlive this object; the string literals that the tests
        // pass do.
        const char *name;
        // Kept apart from the value, because a variable set to an empty string and one not set
        // both read as empty but need different restores.
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

} // namespace

// Runs real fetches against a local ModelServer. The content and its checksum are made once in
// initTestCase(); init() then gives each test function, and each data row, a new folder and a new
// server with an empty request list. Knobs in the server's base address choose how it misbehaves.
// Most tests go through fetch(), then compare the returned message, the files on disk, the job's
// log and the requests the server saw.
class TestModelFetch final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fetches_data();
    void fetches();
    void resumesAfterACutConnection();
    void failures_data();
    void failures();
    void withoutAServerNamesTheConnection();
    void stalledThenCancelledKeepsThePartForTheNextFetch();
    void notEnoughFreeSpaceFailsBeforeTheTransfer();
    void aFailedWriteFailsTheFetch();
    void aSmallDiskFailsWhenTheServerStatesTheLength();
    void aFileAlreadyThereIsUsedWithoutTheNetwork();
    void hostileAnswers_data();
    void hostileAnswers();
    void aWrongRangeStartsOverOnce_data();
    void aWrongRangeStartsOverOnce();
    void aStalledTransferFails();
    void aSlowTransferSaysSoAndGoesOn();
    void twoFetchesOfOneFileAtOnceShareOneTransfer();
    void aFullDiskWithoutRangesRemovesThePart();
    void aBadModelUrlNamesTheVariable_data();
    void aBadModelUrlNamesTheVariable();
    void theStoreUsesHfEndpointAndThePinnedRevision();
    void storeFolderAndAddress();
    void whisperCppCatalog();

private:
    // Runs one fetch to its end; the error's description, or "" when it succeeded.
    QString fetch(const std::shared_ptr<Job> &job, const QUrl &base, const ModelFile &file,
                  const FetchLimits &limits = {});
    // The usual case: the file the server really has, under the default limits.
    QString fetch(const std::shared_ptr<Job> &job, const QUrl &base) { return fetch(job, base, m_file); }
    // The names in the models folder besides the finished file.
    QStringList leftovers() const;
    // Where the finished model belongs. It should exist after a successful fetch and stay absent
    // after a failed one.
    QString target() const { return ModelStore::path(m_models, m_file); }
    // Where the bytes gather before the check. Tests write a prefix of m_content here to pose as
    // an earlier, interrupted fetch.
    QString part() const { return ModelStore::partPath(m_models, m_file); }

    // The bytes the server hands out and the finished file must equal; not changed after
    // initTestCase().
    QByteArray m_content;
    // Describes m_content with its true size and SHA-1. Tests that need a wrong size change a
    // copy.
    ModelFile m_file;
    std::unique_ptr<QTemporaryDir> m_work;
    // Declared after m_work, so it is destroyed first and the server is gone before the folder it
    // serves from is removed.
    std::unique_ptr<ModelServer> m_server;
    // Only a path at first: init() does not create the folder, so tests that place files in it
    // call mkpath() themselves, and the others show that the fetch creates it.
    QString m_models;
    // The stage labels in the order they appeared, without direct repeats. Cleared by init() and
    // not by fetch(), so two fetches in one test add to the same list.
    QStringList m_labels;
};

void TestModelFetch::initTestCase()
{
    QRandomGenerator random(kSeed);
    m_content.resize(kModelBytes);
    // fillRange() counts 32-bit words, and the division drops the remainder: 3,158,073 / 4 gives
    // 789,518 words, or 3,158,072 bytes. The last byte keeps what resize() left there. The hash
    // below and the served file are both taken after this, so they agree on it.
    random.fillRange(reinterpret_cast<quint32 *>(m_content.data()), kModelBytes / sizeof(quint32));
    // The checksum is lowercase hex text, not the 20 raw bytes, which is the form the catalog's
    // SHA-1 values have as well.
    m_file = ModelFile{kFileName, kModelBytes, QCryptographicHash::hash(m_content, QCryptographicHash::Sha1).toHex()};
}

void TestModelFetch::init()
{
    // The server of the previous test goes first, because the next line deletes the folder it
    // serves from.
    m_server.reset();
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    const QString served = m_work->filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    QVERIFY(writeFile(QDir(served).filePath(kFileName), m_content));
    // Ends in Quorvel/models on purpose: with XDG_DATA_HOME set to the "data" folder here,
    // ModelStore::folder() gives this same path, so target() also holds for fetches that go
    // through the store.
    m_models = m_work->filePath(QStringLiteral("data/Quorvel/models"));
    m_server = std::make_unique<ModelServer>(served);
    QVERIFY(m_server->isRunning());
    m_labels.clear();
}

QString TestModelFetch::fetch(const std::shared_ptr<Job> &job, const QUrl &base, const ModelFile &file,
                              const FetchLimits &limits)
{
    // Ends the connection below when this function returns. That also drops the job reference held
    // by the lambda, which would otherwise keep the job alive through its own connection.
    QObject context;
    connect(job.get(), &Job::changed, &context, [this, job] {
        // Progress changes far more often than its rounded label, so a label is added only when it
        // differs from the last one.
        if (m_labels.isEmpty() || m_labels.constLast() != job->stage().label())
            m_labels.append(job->stage().label());
    });
    const auto path = std::make_shared<QString>();
    // The empty stop token can never ask for a stop, so this fetch ends by success or by an error.
    // Tests that cancel use start() with a token of their own.
    const Outcome<Nothing> outcome = runToEnd(fetchInto(job, file, m_models, base, {}, path, limits));
    if (outcome.error)
        return describe(outcome.error);
    // A wrong path is returned as text too, so a caller that expects an empty string fails and
    // shows the path.
    if (*path != ModelStore::path(m_models, file))
        return QStringLiteral("unexpected path ") + *path;
    return {};
}

QStringList TestModelFetch::leftovers() const
{
    // System and Hidden matter here: a link to a device such as /dev/full is not a regular file,
    // and without these filters it could stay behind unseen. A folder that does not exist gives an
    // empty list.
    QStringList names = QDir(m_models).entryList(QDir::Files | QDir::System | QDir::Hidden);
    names.removeAll(m_file.fileName);
    return names;
}

void TestModelFetch::fetches_data()
{
    // The knobs go into the server's base address, partBytes is the length of the part on disk
    // before the fetch (0 for none), and range is the text expected in the request log, where "-"
    // stands for a request without a range.
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<qint64>("partBytes");
    QTest::addColumn<QString>("range");

    QTest::newRow("whole") << QString() << qint64(0) << QStringLiteral("-");
    QTest::newRow("redirected") << QStringLiteral("redirect") << qint64(0) << QStringLiteral("-");
    // The range starts at the first byte still missing: 1,048,576 + 7 bytes are there, numbered 0
    // to 1,048,582, so it asks from 1,048,583. The odd length shows that the exact size counts,
    // not whole megabytes.
    QTest::newRow("resumed") << QString() << qint64(kMegabyte + 7) << QStringLiteral("bytes=1048583-");
    QTest::newRow("redirected and resumed")
        << QStringLiteral("redirect") << qint64(2 * kMegabyte) << QStringLiteral("bytes=2097152-");
    // A server that ignores the range sends the whole file again, which replaces the part.
    QTest::newRow("range ignored") << QStringLiteral("norange") << qint64(kMegabyte)
                                   << QStringLiteral("bytes=1048576-");
    // Nothing is left to send; the part is checked as it is.
    QTest::newRow("part already whole") << QString() << kModelBytes << QStringLiteral("bytes=%1-").arg(kModelBytes);
}

void TestModelFetch::fetches()
{
    QFETCH(QString, knobs);
    QFETCH(qint64, partBytes);
    QFETCH(QString, range);

    // Rows without a part leave the models folder unmade, so they also cover its creation by the
    // fetch.
    if (partBytes > 0) {
        QVERIFY(QDir().mkpath(m_models));
        QVERIFY(writeFile(part(), m_content.left(partBytes)));
    }
    const std::shared_ptr<Job> job = newJob();
    QCOMPARE(fetch(job, m_server->base(knobs)), QString());

    QCOMPARE(readAll(target()), m_content);
    QVERIFY(!QFileInfo::exists(part()));
    QCOMPARE(job->progress(), std::optional<double>(1.0));
    // Both numbers must be the full size, also after a resume: the bytes of the old part count as
    // progress.
    QCOMPARE(job->stage(), Stage::downloadingModel(kModelBytes, kModelBytes));
    QCOMPARE(m_labels.constLast(), QStringLiteral("Downloading model\u2026 3 MB of 3 MB"));
    QVERIFY(job->log().contains(QStringLiteral("Saved ") + target()));
    // Expected in each row that has a part, even where the server then ignores the range, since
    // the fetch logs this before it knows the answer.
    QCOMPARE(job->log().contains(QStringLiteral("Resuming at ")), partBytes > 0);

    const QStringList requests = m_server->requests();
    QVERIFY(!requests.isEmpty());
    // Looks at the last request, so the redirect rows need not say what came before it. The
    // closing space keeps a longer range from matching.
    QVERIFY2(requests.constLast().contains(QStringLiteral("/") + kFileName + QStringLiteral(" range=") + range + u' '),
             qPrintable(requests.join(u'\n')));
}

void TestModelFetch::resumesAfterACutConnection()
{
    // Lies between two whole megabytes: 1,500,000 bytes are about 1.43 MB and show as "1 MB",
    // while the part and the next range must keep the exact number.
    constexpr qint64 kCutAt = 1'500'000;
    const std::shared_ptr<Job> first = newJob();
    QCOMPARE(fetch(first, m_server->base(QStringLiteral("cut=%1").arg(kCutAt))),
             QStringLiteral("The model download was cut off at 1 MB of 3 MB; the next try resumes it"));
    QVERIFY(!QFileInfo::exists(target()));
    // What arrived before the cut must all be on disk, since the next range starts at this size.
    QCOMPARE(QFileInfo(part()).size(), kCutAt);

    const std::shared_ptr<Job> second = newJob();
    QCOMPARE(fetch(second, m_server->base()), QString());
    QCOMPARE(readAll(target()), m_content);
    // The line break pins the end of the log line, so a longer text after "1 MB" would not match.
    QVERIFY(second->log().contains(QStringLiteral("Resuming at 1 MB\n")));
    QVERIFY(m_server->requests().constLast().contains(QStringLiteral(" range=bytes=1500000- ")));
}

void TestModelFetch::failures_data()
{
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("partKept");

    // A part that failed the checksum must go. If it stayed, the next try would find it already
    // whole, ask for nothing more and fail on the same bytes again.
    QTest::newRow("damaged") << QStringLiteral("corrupt") << kDamaged << false;
    QTest::newRow("damaged after a redirect") << QStringLiteral("redirect/corrupt") << kDamaged << false;
    QTest::newRow("not found") << QStringLiteral(
        "status=404") << QStringLiteral("Could not download the model ggml-fake.bin: the server answered 404 Not Found")
                               << false;
    QTest::newRow("server error")
        << QStringLiteral("status=503")
        << QStringLiteral("Could not download the model ggml-fake.bin: the server answered 503 Service Unavailable")
        << false;
    // Knobs are joined with a slash: the first answer redirects and the one after it fails, so the
    // status in the message must come from the final answer.
    QTest::newRow("redirect error") << QStringLiteral("redirect/status=500")
                                    << QStringLiteral(
                                           "Could not download the model ggml-fake.bin: the server answered 500 "
                                           "Internal Server Error")
                                    << false;
}

void TestModelFetch::failures()
{
    QFETCH(QString, knobs);
    QFETCH(QString, message);
    QFETCH(bool, partKept);

    const std::shared_ptr<Job> job = newJob();
    QCOMPARE(fetch(job, m_server->base(knobs)), message);
    QVERIFY(!QFileInfo::exists(target()));
    QCOMPARE(QFileInfo::exists(part()), partKept);
    // Neither an empty part nor the lock stays behind.
    QCOMPARE(leftovers(), QStringList());
}

void TestModelFetch::withoutAServerNamesTheConnection()
{
    // The address has to be read while the server still exists. Stopping it then leaves a port
    // where nobody listens, which gives "Connection refused" at once rather than a timeout.
    const QUrl gone = m_server->base();
    m_server.reset();
    const std::shared_ptr<Job> job = newJob();
    QCOMPARE(fetch(job, gone), QStringLiteral("Could not reach the model server: Connection refused"));
    QVERIFY(!QFileInfo::exists(target()));
}

void TestModelFetch::stalledThenCancelledKeepsThePartForTheNextFetch()
{
    const std::shared_ptr<Job> job = newJob();
    std::stop_source stop;
    const auto path = std::make_shared<QString>();
    // Uses start() instead of fetch(), as the test must act while the transfer hangs. The default
    // limits apply here; with the one second of quickLimits() the stall could end the fetch before
    // the cancel does.
    const std::shared_ptr<Outcome<Nothing>> outcome = start(fetchInto(
        job, m_file, m_models, m_server->base(QStringLiteral("stall=%1").arg(kMegabyte)), stop.get_token(), path));
    // The server goes quiet after 1 MB, so this size is a stable point to wait for, not a passing
    // one.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(part()).size(), kMegabyte, kLongWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(job->stage().label(), QStringLiteral("Downloading model\u2026 1 MB of 3 MB"),
                              kLongWaitMs);
    QVERIFY(!outcome->finished);

    stop.request_stop();
    QTRY_VERIFY_WITH_TIMEOUT(outcome->finished, kLongWaitMs);
    // A cancel must arrive as a cancellation and not as a download error, so that callers can tell
    // the two apart.
    QVERIFY2(isCancellation(outcome->error), qPrintable(describe(outcome->error)));
    QVERIFY(!QFileInfo::exists(target()));
    QCOMPARE(QFileInfo(part()).size(), kMegabyte);

    const std::shared_ptr<Job> next = newJob();
    QCOMPARE(fetch(next, m_server->base()), QString());
    QCOMPARE(readAll(target()), m_content);
    // The second fetch asks from byte 1,048,576, which proves it used the kept part and did not
    // begin again.
    QVERIFY(m_server->requests().constLast().contains(QStringLiteral(" range=bytes=1048576- ")));
}

void TestModelFetch::notEnoughFreeSpaceFailsBeforeTheTransfer()
{
    ModelFile huge = m_file;
    // About 4.6 * 10^18 bytes, more than a disk has free. Half of the maximum still leaves room to
    // add to the size without overflowing qint64.
    huge.size = std::numeric_limits<qint64>::max() / 2;
    const std::shared_ptr<Job> job = newJob();
    const QString message = fetch(job, m_server->base(), huge);
    QVERIFY2(message.startsWith(QStringLiteral("Not enough free space for the model ggml-fake.bin: it needs ")),
             qPrintable(message));
    QVERIFY(message.endsWith(QStringLiteral(" free in ") + m_models));
    // No request at all shows that the space check runs on the catalog's size, before the network
    // is used.
    QVERIFY(m_server->requests().isEmpty());
}

void TestModelFetch::aFailedWriteFailsTheFetch()
{
    // /dev/full takes the place of a full disk: every write fails with "no space left".
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QVERIFY(QDir().mkpath(m_models));
    // The link sits where the fetch will write its part. Opening it works and its size reads as 0,
    // so the fetch starts as usual and fails at the write.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), part()));
    const std::shared_ptr<Job> job = newJob();
    const QString message = fetch(job, m_server->base());
    QVERIFY2(message.startsWith(
                 QStringLiteral("Not enough space in %1 for the model ggml-fake.bin (the disk at ").arg(m_models)),
             qPrintable(message));
    QVERIFY(!QFileInfo::exists(target()));
    // The server resumes, so what was written stays for the next try.
    QVERIFY(QFileInfo(part()).isSymLink());
}

// The counterpart of aFailedWriteFailsTheFetch(): a server without ranges cannot continue a part,
// so keeping it would only take up space on a disk that is already full.
void TestModelFetch::aFullDiskWithoutRangesRemovesThePart()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QVERIFY(QDir().mkpath(m_models));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), part()));
    const std::shared_ptr<Job> job = newJob();
    const QString message = fetch(job, m_server->base(QStringLiteral("norange")));
    QVERIFY2(message.startsWith(QStringLiteral("Not enough space in ")), qPrintable(message));
    // Asks about the link itself. QFileInfo::exists() follows links and would answer for /dev/full
    // instead.
    QVERIFY(!QFileInfo(part()).isSymLink());
    QCOMPARE(leftovers(), QStringList());
}

void TestModelFetch::aSmallDiskFailsWhenTheServerStatesTheLength()
{
    // A real small disk needs mount rights (root in a container that allows it).
    QVERIFY(QDir().mkpath(m_models));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=3m"), QStringLiteral("tmpfs"), m_models});
    // waitForFinished() is also false when the program could not be started, so a missing mount
    // command skips the test like a refused one.
    if (!mount.waitForFinished(kLongWaitMs) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP("cannot mount a small tmpfs here");
    // Unmounts on each way out, including the early return of a failed check. A folder that is
    // still a mount point could not be removed with the temporary directory.
    struct Unmount
    {
        QString folder;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), {folder}); }
    } unmount{m_models};

    // The catalog's size is only the published one; the server's length is what counts.
    ModelFile small = m_file;
    // Gives 2,960,693 bytes, which fit in the 3,145,728 of the tmpfs, so the first check passes.
    // The real 3,158,073 do not fit, by 12,345 bytes, and that shows only when the server states
    // its length.
    small.size = kModelBytes * 15 / 16;
    const std::shared_ptr<Job> job = newJob();
    const QString message = fetch(job, m_server->base(), small);
    QVERIFY2(
        message.startsWith(QStringLiteral("Not enough free space for the model ggml-fake.bin: it needs 3 MB more, ")),
        qPrintable(message));
    QVERIFY(!QFileInfo::exists(target()));
}

void TestModelFetch::aFileAlreadyThereIsUsedWithoutTheNetwork()
{
    QVERIFY(QDir().mkpath(m_models));
    // Whatever is there is used as it is, even a file that would not pass the check.
    QVERIFY(writeFile(target(), QByteArrayLiteral("the user's own file")));
    const std::shared_ptr<Job> job = newJob();
    QCOMPARE(fetch(job, m_server->base()), QString());
    QCOMPARE(readAll(target()), QByteArrayLiteral("the user's own file"));
    // The job is untouched: the fetch returns before it sets a stage or logs a line.
    QCOMPARE(job->stage(), Stage::queued());
    QVERIFY(job->log().isEmpty());
    QVERIFY(m_server->requests().isEmpty());
}

void TestModelFetch::hostileAnswers_data()
{
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<QString>("message");

    // Qt would unpack it unasked, and a bomb of zeros ends in an internal error.
    QTest::newRow("compressed") << QStringLiteral("gzip")
                                << QStringLiteral(
                                       "The model server sent ggml-fake.bin compressed (gzip); Quorvel takes "
                                       "model files only as they are");
    // No length and no end: it stops at the most the model can be, not at a full disk.
    QTest::newRow("endless") << QStringLiteral("endless")
                             << QStringLiteral("The model server sent more than the 3 MB the model ggml-fake.bin can "
                                               "have");
}

void TestModelFetch::hostileAnswers()
{
    QFETCH(QString, knobs);
    QFETCH(QString, message);

    const std::shared_ptr<Job> job = newJob();
    // Runs with the default limits, so the endless answer has to end by the size limit and not by
    // a shortened timeout.
    QCOMPARE(fetch(job, m_server->base(knobs)), message);
    QVERIFY(!QFileInfo::exists(target()));
    QVERIFY(!QFileInfo::exists(part()));
    QCOMPARE(leftovers(), QStringList());
    // Checks the request as well as the refusal: the fetch asks for an unpacked answer, and the
    // server in the "compressed" row packs it all the same.
    QVERIFY2(m_server->requests().constFirst().contains(QStringLiteral("encoding=identity")),
             qPrintable(m_server->requests().join(u'\n')));
}

void TestModelFetch::aWrongRangeStartsOverOnce_data()
{
    QTest::addColumn<QString>("knobs");

    QTest::newRow("another start") << QStringLiteral("badstart");
    QTest::newRow("another total") << QStringLiteral("badtotal");
}

void TestModelFetch::aWrongRangeStartsOverOnce()
{
    QFETCH(QString, knobs);

    // Appending what came would grow the part by a file on every try.
    QVERIFY(QDir().mkpath(m_models));
    // The part must not be empty, as a fetch from the start sends no range and the server would
    // have no range to answer wrongly.
    QVERIFY(writeFile(part(), m_content.left(kMegabyte)));
    const std::shared_ptr<Job> job = newJob();
    QCOMPARE(fetch(job, m_server->base(knobs)), QString());
    QCOMPARE(readAll(target()), m_content);
    QVERIFY(job->log().contains(QStringLiteral("starting over")));
    const QStringList requests = m_server->requests();
    // Exactly two: the resumed request with the wrong answer, then one from the start without a
    // range. A third would mean that the fetch repeats itself.
    QCOMPARE(requests.size(), 2);
    QVERIFY(requests.at(0).contains(QStringLiteral(" range=bytes=1048576- ")));
    QVERIFY(requests.at(1).contains(QStringLiteral(" range=- ")));
}

void TestModelFetch::aStalledTransferFails()
{
    const std::shared_ptr<Job> job = newJob();
    QCOMPARE(fetch(job, m_server->base(QStringLiteral("stall=%1").arg(kMegabyte)), m_file, quickLimits()),
             QStringLiteral("The download stalled: nothing arrived for 1 s; the next try resumes it"));
    QCOMPARE(QFileInfo(part()).size(), kMegabyte);
    // A lock left behind would make the next fetch wait for a download that no longer runs.
    QVERIFY(!QFileInfo::exists(ModelStore::lockPath(m_models, m_file)));

    const std::shared_ptr<Job> next = newJob();
    QCOMPARE(fetch(next, m_server->base()), QString());
    QCOMPARE(readAll(target()), m_content);
}

void TestModelFetch::aSlowTransferSaysSoAndGoesOn()
{
    const std::shared_ptr<Job> job = newJob();
    // The empty result is the point: slowness adds a line to the log but does not fail the fetch,
    // unlike a stall.
    QCOMPARE(fetch(job, m_server->base(QStringLiteral("slow=%1").arg(kMegabyte)), m_file, quickLimits()), QString());
    QCOMPARE(readAll(target()), m_content);
    QVERIFY2(job->log().contains(QStringLiteral("The download is slow (")), qPrintable(job->log()));
    QVERIFY(job->log().contains(QStringLiteral(" KB/s); it goes on")));
}

void TestModelFetch::twoFetchesOfOneFileAtOnceShareOneTransfer()
{
    // The first is slow enough for the second to start while it runs.
    const std::shared_ptr<Job> first = newJob();
    const std::shared_ptr<Job> second = newJob();
    const auto firstPath = std::make_shared<QString>();
    const auto secondPath = std::make_shared<QString>();
    const std::shared_ptr<Outcome<Nothing>> firstOutcome = start(
        fetchInto(first, m_file, m_models, m_server->base(QStringLiteral("slow=%1").arg(kMegabyte)), {}, firstPath,
                  quickLimits()));
    // Waits until the first fetch has written something, so it surely holds the file's lock.
    // Starting both at once would leave open which of them has to wait.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part()).size() > 0, kLongWaitMs);
    // This address has no "slow" knob. The second fetch should not use it at all, and the request
    // count below would show it if it did.
    const std::shared_ptr<Outcome<Nothing>> secondOutcome = start(
        fetchInto(second, m_file, m_models, m_server->base(), {}, secondPath, quickLimits()));
    QTRY_VERIFY_WITH_TIMEOUT(firstOutcome->finished && secondOutcome->finished, kLongWaitMs);

    QVERIFY2(!firstOutcome->error, qPrintable(describe(firstOutcome->error)));
    QVERIFY2(!secondOutcome->error, qPrintable(describe(secondOutcome->error)));
    QCOMPARE(*firstPath, target());
    QCOMPARE(*secondPath, target());
    QCOMPARE(readAll(target()), m_content);
    QVERIFY(second->log().contains(QStringLiteral("Waiting for another download of ggml-fake.bin")));
    // After the wait the second fetch must look for the finished file again and return its path,
    // rather than begin a download of its own.
    QVERIFY(second->log().contains(QStringLiteral("Another download fetched ")));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(leftovers(), QStringList());
}

void TestModelFetch::aBadModelUrlNamesTheVariable_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("reason");

    // The file name is appended to the base address. After "?" it would become part of the query,
    // and after "#" it would not be sent to the server at all, so both are refused up front.
    QTest::newRow("query") << QByteArrayLiteral("http://127.0.0.1:9/models?token=1")
                           << QStringLiteral("it has a query (\"?\"), after which no file name can follow");
    QTest::newRow("fragment") << QByteArrayLiteral("http://127.0.0.1:9/models#top")
                              << QStringLiteral("it has a fragment (\"#\"), after which no file name can follow");
    // Without a scheme QUrl reads this as a relative path, so it parses without an error and needs
    // a check of its own.
    QTest::newRow("no scheme") << QByteArrayLiteral("mirror.example/models")
                               << QStringLiteral("it does not start with http:// or https://");
    QTest::newRow("garbage") << QByteArrayLiteral("::not an address::") << QStringLiteral("it is not an address");
    QTest::newRow("no host") << QByteArrayLiteral("http:///models") << QStringLiteral("it names no host");
}

void TestModelFetch::aBadModelUrlNamesTheVariable()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, reason);

    // The data folder is the fixture's empty one, because a model that is already there would be
    // used without a look at the address.
    const ScopedEnvironment environment{{"QUORVEL_MODEL_URL", value},
                                        {"XDG_DATA_HOME", m_work->filePath(QStringLiteral("data")).toUtf8()}};
    const auto path = std::make_shared<QString>();
    const Outcome<Nothing> outcome = runToEnd(fetchFromTheStore(newJob(), m_file, path));
    // The message must quote the value as the user wrote it and name the variable, so that the
    // user knows what to correct.
    QCOMPARE(
        describe(outcome.error),
        QStringLiteral("QUORVEL_MODEL_URL is not a usable address (\"%1\"): %2").arg(QString::fromUtf8(value), reason));
    QVERIFY(m_server->requests().isEmpty());
}

void TestModelFetch::theStoreUsesHfEndpointAndThePinnedRevision()
{
    // The null QByteArray unsets QUORVEL_MODEL_URL, so a value from the developer's own
    // environment cannot decide the address. The slash added to HF_ENDPOINT checks that joining
    // does not double it: the request below has a single slash before the repository.
    const ScopedEnvironment environment{{"QUORVEL_MODEL_URL", QByteArray()},
                                        {"HF_ENDPOINT", m_server->base().toString().toUtf8() + '/'},
                                        {"XDG_DATA_HOME", m_work->filePath(QStringLiteral("data")).toUtf8()}};
    const auto path = std::make_shared<QString>();
    const Outcome<Nothing> outcome = runToEnd(fetchFromTheStore(newJob(), m_file, path));
    QVERIFY2(!outcome.error, qPrintable(describe(outcome.error)));
    QCOMPARE(*path, target());
    QCOMPARE(readAll(target()), m_content);
    QCOMPARE(m_server->requests().size(), 1);
    // Pins the whole path with its revision. A branch name there could bring other bytes than the
    // checksum in the catalog describes.
    QVERIFY2(m_server->requests().constFirst().startsWith(
                 QStringLiteral("GET /ggerganov/whisper.cpp/resolve/5359861c739e955e79d9a303bcbc70fb988958b1/"
                                "ggml-fake.bin ")),
             qPrintable(m_server->requests().constFirst()));
}

void TestModelFetch::storeFolderAndAddress()
{
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedUrl = qgetenv("QUORVEL_MODEL_URL");

    qputenv("HOME", "/home/someone");
    qputenv("XDG_DATA_HOME", "/data");
    QCOMPARE(ModelStore::folder(), QStringLiteral("/data/Quorvel/models"));
    // A relative XDG_DATA_HOME counts as not set, as the XDG base directory rules ask, so the
    // folder falls back to .local/share under HOME and does not depend on the working directory.
    qputenv("XDG_DATA_HOME", "relative/data");
    QCOMPARE(ModelStore::folder(), QStringLiteral("/home/someone/.local/share/Quorvel/models"));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(ModelStore::folder(), QStringLiteral("/home/someone/.local/share/Quorvel/models"));

    // With neither variable set the public address applies, including the repository and the
    // pinned revision.
    qunsetenv("QUORVEL_MODEL_URL");
    qunsetenv("HF_ENDPOINT");
    QCOMPARE(ModelStore::fileUrl(ModelStore::baseUrl(), m_file),
             QUrl(QStringLiteral("https://huggingface.co/ggerganov/whisper.cpp/resolve/"
                                 "5359861c739e955e79d9a303bcbc70fb988958b1/ggml-fake.bin")));
    // An address of one's own is used as it is: the file name follows directly, without repository
    // or revision, and the trailing slash is not doubled.
    qputenv("QUORVEL_MODEL_URL", "http://127.0.0.1:8080/mirror/");
    QCOMPARE(ModelStore::fileUrl(ModelStore::baseUrl(), m_file),
             QUrl(QStringLiteral("http://127.0.0.1:8080/mirror/ggml-fake.bin")));
    QCOMPARE(ModelStore::partPath(QStringLiteral("/m"), m_file), QStringLiteral("/m/ggml-fake.bin.part"));

    qputenv("XDG_DATA_HOME", savedData);
    qputenv("HOME", savedHome);
    qputenv("QUORVEL_MODEL_URL", savedUrl);
}

void TestModelFetch::whisperCppCatalog()
{
    // Compares the order too, not just the set of ids.
    QCOMPARE(WhisperCppModels::modelIds(),
             QList<QString>({QStringLiteral("tiny"), QStringLiteral("base"), QStringLiteral("small"),
                             QStringLiteral("medium"), QStringLiteral("turbo"), QStringLiteral("large-v3")}));
    const std::optional<ModelFile> turbo = WhisperCppModels::forModel(QStringLiteral("turbo"));
    QVERIFY(turbo);
    QCOMPARE(turbo->fileName, QStringLiteral("ggml-large-v3-turbo-q5_0.bin"));
    QCOMPARE(turbo->sha1, QByteArrayLiteral("e050f7970618a659205450ad97eb95a18d69c9ee"));
    // 547 * 1,048,576 = 573,571,072 bytes. This is the published size in whole megabytes, which is
    // why a fetch also has to go by the length the server states.
    QCOMPARE(turbo->size, qint64(547) * kMegabyte);
    QCOMPARE(WhisperCppModels::forModel(QStringLiteral("large-v3"))->fileName,
             QStringLiteral("ggml-large-v3-q5_0.bin"));
    QCOMPARE(WhisperCppModels::forModel(QStringLiteral("tiny"))->fileName, QStringLiteral("ggml-tiny.bin"));
    // An id outside the catalog gives an empty optional, so callers have to test the result before
    // they use it.
    QVERIFY(!WhisperCppModels::forModel(QStringLiteral("large-v2")));
    // A SHA-1 has 160 bits, which is 40 hex digits. This catches a checksum cut short or mistyped
    // in length for each model, though not a wrong digit.
    for (const QString &id : WhisperCppModels::modelIds())
        QCOMPARE(WhisperCppModels::forModel(id)->sha1.size(), 40);
}

// Needs no display. The QCoreApplication it creates provides the event loop that the network, the
// timers and the waits above run on.
QTEST_GUILESS_MAIN(TestModelFetch)
#include "tst_modelfetch.moc"

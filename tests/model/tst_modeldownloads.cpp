// SPDX-License-Identifier: MIT
// Downloads asked for outside any job, against the local model server: one that is stopped and
// then resumed, a damaged one, the address each setting leads to, and ids with no file.

#include "model/modeldownloads.h"
#include "modelserver.h"
#include "pipeline/modelstore.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
// 3 * 1048576 + 4321 is 3150049 bytes, so a transfer stopped after one megabyte still has most of
// the file to fetch.
constexpr qint64 kModelBytes = 3 * kMegabyte + 4321;
// A fixed seed gives the same content, and so the same checksum, in each run.
constexpr quint32 kSeed = 24;
const QString kModelId = QStringLiteral("fake");
const QString kPinnedPath = QStringLiteral("/ggerganov/whisper.cpp/resolve/5359861c739e955e79d9a303bcbc70fb988958b1/");

// What finished() said.
struct Ending
{
    QString path;
    bool cancelled = false;
    QString error;
};

// Reads the latest emission and skips argument 0. The spy must hold at least one, so callers first
// wait for its count.
Ending endingOf(const QSignalSpy &spy)
{
    const QList<QVariant> arguments = spy.constLast();
    return {arguments.at(1).toString(), arguments.at(2).toBool(), arguments.at(3).toString()};
}

} // namespace

// Runs ModelDownloads against a local server that init() starts anew for each test. The file's
// content and checksum are made once in initTestCase() and shared; the home folder, settings and
// served folder are fresh each time. A test points the downloader at the server through an
// environment variable or the mirror setting, calls start(), waits on a spy for finished(), and
// then compares what is on disk and what the server was asked for.
class TestModelDownloads final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void downloadThenCancelThenResume();
    void aDamagedFileIsAnErrorAndLeavesNothing();
    void theAddressComesFromTheSettingsAndTheEnvironment_data();
    void theAddressComesFromTheSettingsAndTheEnvironment();
    void anIdWithoutAFileStartsNothing();

private:
    ModelDownloads::Catalog catalog() const
    {
        // The file's description is captured by value, so the catalog does not refer back to this
        // object. It must be made after initTestCase() has filled m_file.
        return [file = m_file](const QString &modelId) -> std::optional<ModelFile> {
            if (modelId == kModelId)
                return file;
            return std::nullopt;
        };
    }
    QString target() const { return ModelStore::path(ModelStore::folder(), m_file); }

    QByteArray m_content;
    ModelFile m_file;
    // Declared before the server, so it is destroyed after it: the folder being served outlives
    // the server.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ModelServer> m_server;
};

void TestModelDownloads::initTestCase()
{
    QRandomGenerator random(kSeed);
    m_content.resize(kModelBytes);
    // The count is in 32-bit words: 3150049 / 4 gives 787512, which covers 3150048 bytes. The
    // checksum and the served file are both taken from this same buffer, so they agree whatever
    // the last byte holds.
    random.fillRange(reinterpret_cast<quint32 *>(m_content.data()), kModelBytes / sizeof(quint32));
    m_file = ModelFile{QStringLiteral("ggml-fake.bin"), kModelBytes,
                       QCryptographicHash::hash(m_content, QCryptographicHash::Sha1).toHex()};
}

void TestModelDownloads::init()
{
    // The old server goes first, because replacing m_home deletes the folder it serves from.
    m_server.reset();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    isolateHomeAndSettings(m_home->path(), QStringLiteral("tst_modeldownloads"));
    // Values from the surrounding environment, or left by a test that ended early, would send the
    // download elsewhere.
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HF_ENDPOINT", "QUORVEL_MODEL_URL"})
        qunsetenv(name);
    Settings::registerDefaults();
    Settings::setModelMirror({});
    // The server takes the leading segments of a path as knobs: the pinned address serves the
    // file as well.
    const QString served = m_home->filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    QVERIFY(writeFile(QDir(served).filePath(m_file.fileName), m_content));
    m_server = std::make_unique<ModelServer>(served);
    QVERIFY(m_server->isRunning());
}

void TestModelDownloads::downloadThenCancelThenResume()
{
    ModelDownloads downloads(nullptr, catalog());
    // The spy is attached before start(), so an ending cannot slip by unseen.
    QSignalSpy finished(&downloads, &ModelDownloads::finished);
    // The server sends a megabyte, then nothing: a download to stop part way.
    qputenv("QUORVEL_MODEL_URL", m_server->base(QStringLiteral("stall=1048576")).toString().toUtf8());
    QVERIFY(downloads.start(kModelId));
    QVERIFY(downloads.isRunning(kModelId));
    // The wait is on the byte count because the stalled transfer would not reach finished() by
    // itself.
    QTRY_COMPARE_WITH_TIMEOUT(downloads.received(kModelId), kMegabyte, kLongWaitMs);
    QCOMPARE(downloads.total(kModelId), kModelBytes);
    downloads.cancel(kModelId);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kLongWaitMs);
    QVERIFY(endingOf(finished).cancelled);
    QVERIFY(!downloads.isRunning(kModelId));
    QVERIFY(!QFileInfo::exists(target()));
    // Cancelling keeps the part file, and its size is the offset the second request must ask for.
    QCOMPARE(QFileInfo(ModelStore::partPath(ModelStore::folder(), m_file)).size(), kMegabyte);

    // The address without the stall serves the rest; with the old one the transfer would stop
    // again.
    qputenv("QUORVEL_MODEL_URL", m_server->base().toString().toUtf8());
    QVERIFY(downloads.start(kModelId));
    // The spy still holds the cancelled ending, so the second one brings the count to 2.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, kLongWaitMs);
    const Ending ending = endingOf(finished);
    QVERIFY2(ending.error.isEmpty(), qPrintable(ending.error));
    QVERIFY(!ending.cancelled);
    QCOMPARE(ending.path, target());
    QCOMPARE(readAll(target()), m_content);
    // The second request took up where the first stopped.
    QVERIFY2(m_server->requests().constLast().contains(QStringLiteral("range=bytes=1048576-")),
             qPrintable(m_server->requests().constLast()));
    qunsetenv("QUORVEL_MODEL_URL");
}

void TestModelDownloads::aDamagedFileIsAnErrorAndLeavesNothing()
{
    ModelDownloads downloads(nullptr, catalog());
    QSignalSpy finished(&downloads, &ModelDownloads::finished);
    qputenv("QUORVEL_MODEL_URL", m_server->base(QStringLiteral("corrupt")).toString().toUtf8());
    QVERIFY(downloads.start(kModelId));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kLongWaitMs);
    qunsetenv("QUORVEL_MODEL_URL");
    const Ending ending = endingOf(finished);
    QVERIFY(!ending.cancelled);
    QCOMPARE(ending.error, QStringLiteral("The downloaded model is damaged (checksum mismatch)"));
    QVERIFY(ending.path.isEmpty());
    // Hidden files are listed too, so a leftover part file would show. Damaged data must go,
    // unlike the part kept after a cancel.
    QCOMPARE(QDir(ModelStore::folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestModelDownloads::theAddressComesFromTheSettingsAndTheEnvironment_data()
{
    // In the first three columns a null string leaves that setting alone, while "/" is a real
    // value that gets applied.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("mirror");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("requested");
    QTest::newRow("Download from") << QString() << QStringLiteral("redirect") << QString()
                                   << QStringLiteral("/redirect/ggml-fake.bin");
    QTest::newRow("HF_ENDPOINT, at the pinned revision")
        << QString() << QString() << QStringLiteral("/") << kPinnedPath + QStringLiteral("ggml-fake.bin");
    // All three are set here, and QUORVEL_MODEL_URL wins: only the file name is added to it,
    // without the pinned path.
    QTest::newRow("QUORVEL_MODEL_URL over both") << QStringLiteral("norange") << QStringLiteral("redirect")
                                                 << QStringLiteral("/") << QStringLiteral("/norange/ggml-fake.bin");
}

void TestModelDownloads::theAddressComesFromTheSettingsAndTheEnvironment()
{
    QFETCH(QString, variable);
    QFETCH(QString, mirror);
    QFETCH(QString, host);
    QFETCH(QString, requested);
    const QString root = m_server->base().toString();
    if (!variable.isNull())
        qputenv("QUORVEL_MODEL_URL", (root + u'/' + variable).toUtf8());
    if (!host.isNull())
        qputenv("HF_ENDPOINT", (root + host).toUtf8());
    if (!mirror.isNull())
        Settings::setModelMirror(root + u'/' + mirror);

    ModelDownloads downloads(nullptr, catalog());
    QSignalSpy finished(&downloads, &ModelDownloads::finished);
    QVERIFY(downloads.start(kModelId));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kLongWaitMs);
    // Both variables are cleared before the checks, since a failing check returns at once.
    qunsetenv("QUORVEL_MODEL_URL");
    qunsetenv("HF_ENDPOINT");
    const Ending ending = endingOf(finished);
    QVERIFY2(ending.error.isEmpty(), qPrintable(ending.error));
    QCOMPARE(readAll(target()), m_content);
    // The first request is the one that shows the chosen address, as a redirect leads to further
    // ones. The blank at the end of the prefix makes the whole path match, not just its beginning.
    QVERIFY2(m_server->requests().constFirst().startsWith(QStringLiteral("GET ") + requested + u' '),
             qPrintable(m_server->requests().constFirst()));
}

void TestModelDownloads::anIdWithoutAFileStartsNothing()
{
    ModelDownloads downloads(nullptr, catalog());
    QSignalSpy finished(&downloads, &ModelDownloads::finished);
    QVERIFY(!downloads.start(QStringLiteral("tiny")));
    QVERIFY(!downloads.anyRunning());
    QVERIFY(!downloads.start(QString()));
    // One turn of the event loop, so that a finished() queued by the refused start would be
    // counted.
    QTest::qWait(0);
    QCOMPARE(finished.size(), 0);
    // A refused start must not even create the model folder.
    QVERIFY(!QFileInfo::exists(ModelStore::folder()));
}

QTEST_GUILESS_MAIN(TestModelDownloads)
#include "tst_modeldownloads.moc"

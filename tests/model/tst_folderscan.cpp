#include "model/folderscan.h"
#include "model/mediafiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kManyFiles = 2000;
constexpr int kManyFolders = 20;

bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

QStringList walked(const QString &folder)
{
    QStringList paths;
    FolderScan::walk(folder, {}, [&paths](const QList<Source> &batch) {
        QVERIFY(batch.size() <= FolderScan::kBatchFiles);
        for (const Source &file : batch)
            paths += file.fileUrl().toLocalFile();
    });
    return paths;
}

// kManyFiles lectures in kManyFolders courses, with slides between them; returns the
// lectures' paths in the order a walk gives them.
QStringList makeCourses(const QDir &root)
{
    QStringList lectures;
    for (int folder = 1; folder <= kManyFolders; ++folder) {
        for (int file = 1; file <= kManyFiles / kManyFolders; ++file) {
            const QString name = QStringLiteral("course %1/lecture %2.mp3").arg(folder).arg(file);
            if (!touch(root.filePath(name)))
                return {};
            lectures << root.filePath(name);
            const QString slides = QStringLiteral("course %1/slides %2.pdf").arg(folder).arg(file);
            if (file % 10 == 0 && !touch(root.filePath(slides)))
                return {};
        }
    }
    return lectures;
}

QStringList relative(const QString &root, const QStringList &paths)
{
    QStringList result;
    const QDir base(root);
    for (const QString &path : paths)
        result << base.relativeFilePath(path);
    return result;
}

} // namespace

class TestFolderScan final : public QObject
{
    Q_OBJECT

private slots:
    void mediaExtensions_data();
    void mediaExtensions();
    void listsMediaInNaturalOrderAndSkipsTheRest();
    void linksToFilesAreKeptLinksToFoldersAreNot();
    void manyFilesArriveInOrderOnTheMainThread();
    void aStoppedWalkDeliversNothingMore();
    void aScanDestroyedWhileReadingSendsNothing();
    void aFolderWithoutMediaFinishesWithNothing();
};

void TestFolderScan::mediaExtensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("media");
    QTest::newRow("mp4") << QStringLiteral("talk.mp4") << true;
    QTest::newRow("upper case") << QStringLiteral("TALK.MKV") << true;
    QTest::newRow("audio") << QStringLiteral("a.b.opus") << true;
    QTest::newRow("text") << QStringLiteral("notes.txt") << false;
    QTest::newRow("no extension") << QStringLiteral("mp3") << false;
    QTest::newRow("extension inside") << QStringLiteral("talk.mp3.part") << false;
}

void TestFolderScan::mediaExtensions()
{
    QFETCH(QString, name);
    QFETCH(bool, media);
    QCOMPARE(MediaFiles::isMedia(name), media);
}

void TestFolderScan::listsMediaInNaturalOrderAndSkipsTheRest()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *name :
         {"part 10.mp3", "part 2.mp3", "part 1.mp4", "notes.txt", "cover.jpg", ".hidden.mp3", ".secret/inside.mp3",
          "Week 10/b.wav", "Week 2/a.wav", "Week 2/sub/c.mkv", "Week 2/readme", "empty/nothing.doc", "z.MP3"})
        QVERIFY(touch(root.filePath(QString::fromLatin1(name))));
    // A loop: a link inside the tree back to its root.
    QVERIFY(QFile::link(dir.path(), root.filePath(QStringLiteral("Week 2/loop"))));

    const QStringList expected = {
        QStringLiteral("part 1.mp4"),   QStringLiteral("part 2.mp3"),       QStringLiteral("part 10.mp3"),
        QStringLiteral("Week 2/a.wav"), QStringLiteral("Week 2/sub/c.mkv"), QStringLiteral("Week 10/b.wav"),
        QStringLiteral("z.MP3"),
    };
    QCOMPARE(relative(dir.path(), walked(dir.path())), expected);
}

void TestFolderScan::linksToFilesAreKeptLinksToFoldersAreNot()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(touch(root.filePath(QStringLiteral("elsewhere/real.mp3"))));
    QVERIFY(touch(root.filePath(QStringLiteral("elsewhere/deep/other.mp3"))));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("tree"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere/real.mp3")),
                        root.filePath(QStringLiteral("tree/link.mp3"))));
    QVERIFY(
        QFile::link(root.filePath(QStringLiteral("elsewhere/deep")), root.filePath(QStringLiteral("tree/deep.mp3"))));
    QVERIFY(
        QFile::link(root.filePath(QStringLiteral("nowhere.mp3")), root.filePath(QStringLiteral("tree/broken.mp3"))));

    QCOMPARE(relative(root.filePath(QStringLiteral("tree")), walked(root.filePath(QStringLiteral("tree")))),
             QStringList{QStringLiteral("link.mp3")});
}

void TestFolderScan::manyFilesArriveInOrderOnTheMainThread()
{
    QTemporaryDir dir;
    const QStringList expected = makeCourses(QDir(dir.path()));
    QCOMPARE(expected.size(), kManyFiles);

    FolderScan scan;
    QStringList arrived;
    int batches = 0;
    connect(&scan, &FolderScan::found, this, [&](const QList<Source> &files) {
        QCOMPARE(QThread::currentThread(), thread());
        for (const Source &file : files)
            arrived += file.fileUrl().toLocalFile();
        ++batches;
    });
    QSignalSpy finished(&scan, &FolderScan::finished);
    scan.start(dir.path());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60'000);
    QCOMPARE(finished.first().first().value<qsizetype>(), qsizetype(kManyFiles));
    QCOMPARE(arrived.size(), kManyFiles);
    QCOMPARE(arrived, expected);
    QVERIFY(batches >= kManyFiles / FolderScan::kBatchFiles);
}

void TestFolderScan::aStoppedWalkDeliversNothingMore()
{
    QTemporaryDir dir;
    QCOMPARE(makeCourses(QDir(dir.path())).size(), kManyFiles);
    // Stopped while the folders after the first are being read ahead.
    std::stop_source stop;
    QList<qsizetype> batches;
    FolderScan::walk(dir.path(), stop.get_token(), [&](const QList<Source> &batch) {
        batches << batch.size();
        stop.request_stop();
    });
    QCOMPARE(batches.size(), 1);
    QVERIFY(batches.first() <= FolderScan::kFirstBatchFiles);
}

void TestFolderScan::aScanDestroyedWhileReadingSendsNothing()
{
    QTemporaryDir dir;
    QCOMPARE(makeCourses(QDir(dir.path())).size(), kManyFiles);
    int emitted = 0;
    {
        FolderScan scan;
        connect(&scan, &FolderScan::found, this, [&emitted] { ++emitted; });
        connect(&scan, &FolderScan::finished, this, [&emitted] { ++emitted; });
        scan.start(dir.path());
    }
    // What the walk had posted before it stopped is dropped with the scan.
    QCoreApplication::processEvents();
    QCOMPARE(emitted, 0);
}

void TestFolderScan::aFolderWithoutMediaFinishesWithNothing()
{
    QTemporaryDir dir;
    QVERIFY(touch(QDir(dir.path()).filePath(QStringLiteral("notes.txt"))));
    FolderScan scan;
    QSignalSpy found(&scan, &FolderScan::found);
    QSignalSpy finished(&scan, &FolderScan::finished);
    scan.start(dir.path());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<qsizetype>(), qsizetype(0));
    QCOMPARE(found.size(), 0);
}

QTEST_GUILESS_MAIN(TestFolderScan)
#include "tst_folderscan.moc"

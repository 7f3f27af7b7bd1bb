// SPDX-License-Identifier: MIT
#include "model/folderscan.h"
#include "model/mediafiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kManyFiles = 2000;
constexpr int kManyFolders = 20;

// Creates an empty file and the folders above it. The result of mkpath() is not looked at, because
// without the folder open() fails and returns false.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

QStringList walked(const QString &folder, FolderScan::Unread *unread = nullptr, const QString &outputRoot = {})
{
    QStringList paths;
    const FolderScan::Unread counted = FolderScan::walk(
        folder, {},
        [&paths](const QList<Source> &batch) {
            QVERIFY(batch.size() <= FolderScan::kBatchFiles);
            for (const Source &file : batch)
                paths += file.fileUrl().toLocalFile();
        },
        outputRoot);
    if (unread)
        *unread = counted;
    return paths;
}

// Makes folders inside `root`, each named `name`, until the deepest one's path is at least
// `length` bytes long, and puts `file` in each; the paths are too long to make in one go.
// Returns how many folders it made, or 0 when it failed.
int makeDeepFolders(const QString &root, const QByteArray &name, qsizetype length, const char *file)
{
    int folder = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    qsizetype reached = QFile::encodeName(root).size();
    int made = 0;
    while (folder >= 0 && reached < length) {
        const int file_ = ::openat(folder, file, O_WRONLY | O_CREAT, 0644);
        if (file_ >= 0)
            ::close(file_);
        if (::mkdirat(folder, name.constData(), 0755) != 0)
            break;
        const int next = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(folder);
        folder = next;
        reached += 1 + name.size();
        ++made;
    }
    if (folder < 0)
        return 0;
    const int last = ::openat(folder, file, O_WRONLY | O_CREAT, 0644);
    if (last >= 0)
        ::close(last);
    ::close(folder);
    return reached >= length ? made : 0;
}

// Removes a tree whose paths may be too long, or names not UTF-8, for Qt's own removal.
void removeTree(const QString &path)
{
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), path});
}

// kManyFiles lectures in kManyFolders courses, with slides between them; returns the
// lectures' paths in the order a walk gives them.
QStringList makeCourses(const QDir &root)
{
    QStringList lectures;
    for (int folder = 1; folder <= kManyFolders; ++folder) {
        // 2,000 files in 20 folders make 100 lectures per course. Counting upwards gives natural
        // order, with course 2 before course 10, which a plain string sort would swap.
        for (int file = 1; file <= kManyFiles / kManyFolders; ++file) {
            const QString name = QStringLiteral("course %1/lecture %2.mp3").arg(folder).arg(file);
            // An empty list signals failure, so callers compare the size with kManyFiles before
            // they go on.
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

// Cuts off the temporary folder, whose name differs between runs, so that results can be compared
// with fixed strings.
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
    void whatCannotBeReadIsCounted();
    void unreadMessage_data();
    void unreadMessage();
    void quorvelsOwnOutputIsLeftOut();
};

void TestFolderScan::mediaExtensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("media");
    QTest::newRow("mp4") << QStringLiteral("talk.mp4") << true;
    QTest::newRow("upper case") << QStringLiteral("TALK.MKV") << true;
    QTest::newRow("audio") << QStringLiteral("a.b.opus") << true;
    QTest::newRow("text") << QStringLiteral("notes.txt") << false;
    // The whole name is "mp3" with no dot, so there is no extension to match.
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
    // The spy is attached before start(), so that the signal cannot be missed.
    QSignalSpy finished(&scan, &FolderScan::finished);
    scan.start(dir.path());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60'000);
    QCOMPARE(finished.first().first().value<qsizetype>(), qsizetype(kManyFiles));
    QCOMPARE(arrived.size(), kManyFiles);
    QCOMPARE(arrived, expected);
    // No batch may exceed kBatchFiles, so this many are needed at least. Smaller batches, such as
    // a short first one, only raise the number.
    QVERIFY(batches >= kManyFiles / FolderScan::kBatchFiles);
}

void TestFolderScan::aStoppedWalkDeliversNothingMore()
{
    QTemporaryDir dir;
    QCOMPARE(makeCourses(QDir(dir.path())).size(), kManyFiles);
    // Stopped while the folders after the first are being read ahead.
    std::stop_source stop;
    // The callback asks for the stop during the first batch. A second entry in this list would
    // mean that the walk delivered something after the request.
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
    // Counts both signals together, so a late found and a late finished would each show.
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
    // An empty result is told by finished alone, with a count of 0; found is not emitted with an
    // empty list.
    QCOMPARE(found.size(), 0);
}

// A name that is not UTF-8, a folder that cannot be opened, a path longer than the system takes:
// each is left out and counted, and the scan's end says how many there were.
void TestFolderScan::whatCannotBeReadIsCounted()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(touch(root.filePath(QStringLiteral("good.mp4"))));
    const QByteArray folder = QFile::encodeName(dir.path());
    // Latin-1 names, as an old archive or a FAT stick brings them.
    for (const QByteArray &name : {QByteArray("caf\xe9.mp4"), QByteArray("r\xe9sum\xe9.mp3")}) {
        const int made = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(made >= 0);
        ::close(made);
    }
    QVERIFY(touch(root.filePath(QStringLiteral("notes.txt"))));
    const QByteArray oddNotes = folder + "/not\xe9s.txt";
    const int notes = ::open(oddNotes.constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(notes >= 0);
    ::close(notes);
    QVERIFY(::mkdir((folder + "/\xe9t\xe9").constData(), 0755) == 0);
    QVERIFY(touch(root.filePath(QStringLiteral("deep/start.mp3"))));
    // Folders of 200-byte names down past PATH_MAX, each with a talk in it: the ones whose path
    // still fits are listed, the rest counted.
    const QString deep = root.filePath(QStringLiteral("deep"));
    const int depth = makeDeepFolders(deep, QByteArray(200, 'd'), PATH_MAX + 300, "talk.mp3");
    QVERIFY(depth > 0);
    bool locked = false;
    if (::geteuid() != 0) {
        QVERIFY(touch(root.filePath(QStringLiteral("locked/inside.mp3"))));
        QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("locked")), QFileDevice::Permissions()));
        locked = true;
    } else {
        qInfo("Running as root, which may open any folder: no folder without permission is tried.");
    }

    FolderScan::Unread unread;
    const QStringList paths = walked(dir.path(), &unread);
    if (locked)
        QFile::setPermissions(root.filePath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    // Every listed path can be opened again by its name.
    for (const QString &path : paths)
        QVERIFY2(QFile::encodeName(path).size() < PATH_MAX, qPrintable(path.left(80)));
    QVERIFY(paths.contains(root.filePath(QStringLiteral("good.mp4"))));
    QVERIFY(paths.contains(root.filePath(QStringLiteral("deep/start.mp3"))));
    // Down the deep folders: a folder whose path fits is read, its talk listed while the
    // talk's path fits too and counted when it does not; the first folder too deep to open is
    // one unread folder.
    qsizetype unreadFiles = 2;
    qsizetype unreadFolders = 1;
    qsizetype listedTalks = 0;
    const qsizetype talkName = qsizetype(std::strlen("/talk.mp3"));
    for (int level = 0; level <= depth; ++level) {
        const qsizetype length = QFile::encodeName(deep).size() + level * (1 + 200);
        if (length >= PATH_MAX) {
            ++unreadFolders;
            break;
        }
        if (length + talkName >= PATH_MAX)
            ++unreadFiles;
        else
            ++listedTalks;
    }
    QCOMPARE(std::count_if(paths.cbegin(), paths.cend(),
                           [](const QString &path) { return path.endsWith(QLatin1String("/talk.mp3")); }),
             listedTalks);
    QVERIFY(listedTalks > 0);
    QCOMPARE(unread.files, unreadFiles);
    QCOMPARE(unread.folders, unreadFolders + (locked ? 1 : 0));
    dir.setAutoRemove(false);
    removeTree(dir.path());

    // The scan in the window says so at its end.
    QTemporaryDir plain;
    const int made = ::open((QFile::encodeName(plain.path()) + "/caf\xe9.mp4").constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(made >= 0);
    ::close(made);
    FolderScan scan;
    QSignalSpy finished(&scan, &FolderScan::finished);
    scan.start(plain.path());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<qsizetype>(), qsizetype(0));
    QCOMPARE(finished.first().at(1).value<qsizetype>(), qsizetype(1));
    QCOMPARE(finished.first().at(2).value<qsizetype>(), qsizetype(0));
    plain.setAutoRemove(false);
    removeTree(plain.path());
}

void TestFolderScan::unreadMessage_data()
{
    QTest::addColumn<qsizetype>("files");
    QTest::addColumn<qsizetype>("folders");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing") << qsizetype(0) << qsizetype(0) << "/srv/x"
                             << "";
    QTest::newRow("one file") << qsizetype(1) << qsizetype(0) << "/srv/x"
                              << "1 file could not be read in \u201cx\u201d";
    QTest::newRow("files") << qsizetype(12) << qsizetype(0) << "/srv/x/"
                           << "12 files could not be read in \u201cx\u201d";
    QTest::newRow("a folder") << qsizetype(0) << qsizetype(1) << "/srv/x"
                              << "1 folder could not be read in \u201cx\u201d";
    QTest::newRow("both") << qsizetype(3) << qsizetype(2) << "/"
                          << "3 files and 2 folders could not be read in \u201c/\u201d";
}

void TestFolderScan::unreadMessage()
{
    QFETCH(qsizetype, files);
    QFETCH(qsizetype, folders);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QCOMPARE(FolderScan::unreadMessage({files, folders}, folder), message);
}

// A folder that holds Quorvel's output folder, or job folders from an earlier run elsewhere,
// does not bring Quorvel's own MP3s back as inputs; a user's MP3 beside its notes stays.
void TestFolderScan::quorvelsOwnOutputIsLeftOut()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *name :
         {"a.mp4", "b.wav", "out/a/a.mp3", "out/a/a.txt", "out/b/b.mp3", "out/b/b.srt", "out/loose.mp3",
          "old/talk/talk.mp3", "old/talk/talk.vtt", "old/talk 2/talk.mp3", "old/talk 2/talk.txt", "music/song.mp3",
          "music/song.txt", "music/other.mp3", "half/half.mp3", "half/half.pdf"})
        QVERIFY(touch(root.filePath(QString::fromLatin1(name))));
    // The output folder is known however the path to it is spelled.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("out")), root.filePath(QStringLiteral("out-link"))));

    const QStringList expected = {QStringLiteral("a.mp4"), QStringLiteral("b.wav"), QStringLiteral("half/half.mp3"),
                                  QStringLiteral("music/other.mp3"), QStringLiteral("music/song.mp3")};
    FolderScan::Unread unread;
    QCOMPARE(relative(dir.path(), walked(dir.path(), &unread, root.filePath(QStringLiteral("out-link")))), expected);
    QCOMPARE(unread.files, qsizetype(0));
    QCOMPARE(unread.folders, qsizetype(0));
    // The output folder itself, or a job folder, named as the folder to scan, is Quorvel's too.
    QCOMPARE(walked(root.filePath(QStringLiteral("out")), nullptr, root.filePath(QStringLiteral("out"))),
             QStringList());
    QCOMPARE(walked(root.filePath(QStringLiteral("old/talk 2"))), QStringList());
}

QTEST_GUILESS_MAIN(TestFolderScan)
#include "tst_folderscan.moc"

// SPDX-License-Identifier: MIT
#include "pipeline/stagingfolder.h"
#include "pipelinefixture.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace TestFiles;

namespace {

constexpr int kWaitMs = 20'000;

QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

class TestStagingFolder final : public QObject
{
    Q_OBJECT

private slots:
    void livesAsLongAsItsObject();
    void anAbandonedFolderGoesOneInUseStays();
};

void TestStagingFolder::livesAsLongAsItsObject()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString path;
    {
        const StagingFolder folder(root.path());
        path = folder.path();
        QCOMPARE(QFileInfo(path).absolutePath(), root.path());
        QVERIFY(QFileInfo(path).fileName().startsWith(StagingFolder::kPrefix));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(writeFile(QDir(path).filePath(QStringLiteral("clip.mp3")), "ID3"));
        // Its owner is alive: another run leaves it alone.
        QCOMPARE(StagingFolder::removeAbandoned(root.path()), 0);
        QCOMPARE(entries(root.path()), QStringList{QFileInfo(path).fileName()});
    }
    QCOMPARE(entries(root.path()), QStringList());
}

// What a run killed outright leaves: nobody holds it any more, so the next run removes it.
void TestStagingFolder::anAbandonedFolderGoesOneInUseStays()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    const QString held = dir.filePath(StagingFolder::kPrefix.toString() + QStringLiteral("held"));
    const QString left = dir.filePath(StagingFolder::kPrefix.toString() + QStringLiteral("left"));
    for (const QString &folder : {held, left, dir.filePath(QStringLiteral("theirs"))}) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("clip.mp3")), "ID3"));
    }
    // A link named like one is no folder of ours.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("theirs")),
                        dir.filePath(StagingFolder::kPrefix.toString() + QStringLiteral("link"))));

    // Another program holds the first, as a running Quorvel does.
    QProcess holder;
    const auto stopHolder = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished();
    });
    QVERIFY(PipelineFixture::holdLock(holder, held));

    QCOMPARE(StagingFolder::removeAbandoned(root.path()), 1);
    const QStringList expected = {StagingFolder::kPrefix.toString() + QStringLiteral("held"),
                                  StagingFolder::kPrefix.toString() + QStringLiteral("link"), QStringLiteral("theirs")};
    QCOMPARE(entries(root.path()), expected);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("theirs/clip.mp3"))));

    // Killed outright, the holder lets go, and the folder goes on the next look.
    holder.kill();
    QVERIFY(holder.waitForFinished(kWaitMs));
    QCOMPARE(StagingFolder::removeAbandoned(root.path()), 1);
    QCOMPARE(entries(root.path()),
             (QStringList{StagingFolder::kPrefix.toString() + QStringLiteral("link"), QStringLiteral("theirs")}));
}

QTEST_GUILESS_MAIN(TestStagingFolder)
#include "tst_stagingfolder.moc"

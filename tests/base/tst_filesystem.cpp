// SPDX-License-Identifier: MIT
// Folder creation under a race: several writers (threads here, processes or machines on a
// shared folder in use) asking for the same name at once.

#include "base/filesystem.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <latch>
#include <thread>
#include <vector>

class TestFileSystem final : public QObject
{
    Q_OBJECT

private slots:
    void racingWritersEachGetAFolderOfTheirOwn();
};

void TestFileSystem::racingWritersEachGetAFolderOfTheirOwn()
{
    constexpr int kWriters = 16;
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        std::vector<QString> made(kWriters);
        std::latch start(kWriters);
        {
            std::vector<std::jthread> writers;
            for (int writer = 0; writer < kWriters; ++writer) {
                writers.emplace_back([&, writer] {
                    start.arrive_and_wait();
                    made[writer] = FileSystem::createFreeFolder(root.path(), QStringLiteral("talk"));
                });
            }
        }
        const QSet<QString> distinct(made.begin(), made.end());
        QCOMPARE(distinct.size(), kWriters);
        QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), kWriters);
    }
}

QTEST_GUILESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"

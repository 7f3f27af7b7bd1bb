// SPDX-License-Identifier: MIT
#include "tools/toollocator.h"

#include <QTest>

#include <thread>
#include <vector>

// Runs with SHELL set to the stand-in login shell, whose PATH names QUORVEL_LOGIN_PATH.
class TestToolLocatorShared final : public QObject
{
    Q_OBJECT

private slots:
    void isBuiltOnceForAllThreads();
};

void TestToolLocatorShared::isBuiltOnceForAllThreads()
{
    constexpr int kThreads = 8;
    // Called ahead of the threads, so that their calls of shared() meet a locator that has already
    // been asked for.
    ToolLocator::prepareShared();
    std::vector<const ToolLocator *> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, and the vector no longer grows, so no lock is needed;
    // join() makes the writes visible here.
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&seen, i] { seen[i] = &ToolLocator::shared(); });
    for (std::thread &thread : threads)
        thread.join();

    // Equal addresses prove a single object, where equal contents could also come from two builds.
    const ToolLocator *shared = &ToolLocator::shared();
    for (const ToolLocator *locator : seen)
        QCOMPARE(locator, shared);
    QCOMPARE(shared->searchPath().value(0), qEnvironmentVariable("QUORVEL_LOGIN_PATH"));
    QCOMPARE(shared->environment().value("PATH"), shared->searchPath().join(':'));
}

QTEST_GUILESS_MAIN(TestToolLocatorShared)
#include "tst_toollocator_shared.moc"

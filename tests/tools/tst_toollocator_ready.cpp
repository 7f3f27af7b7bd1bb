// SPDX-License-Identifier: MIT
#include "tools/toollocator.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

// Runs with SHELL set to the stand-in login shell, which takes a second to answer.
class TestToolLocatorReady final : public QObject
{
    Q_OBJECT

private slots:
    void waitersHearOfTheBuildWithoutBlocking();
};

void TestToolLocatorReady::waitersHearOfTheBuildWithoutBlocking()
{
    QVERIFY(!ToolLocator::isSharedReady());

    int calls = 0;
    QObject context;
    auto gone = std::make_unique<QObject>();
    QElapsedTimer clock;
    clock.start();
    ToolLocator::whenSharedReady(&context, [&calls] { ++calls; });
    ToolLocator::whenSharedReady(gone.get(), [] { QFAIL("called for a context that is gone"); });
    // Asking did not wait for the slow shell.
    QVERIFY(clock.elapsed() < 500);
    QCOMPARE(calls, 0);
    gone.reset();

    // The event loop runs meanwhile: a timer that fires while the shell is still busy.
    bool ticked = false;
    QTimer::singleShot(100, &context, [&] { ticked = ToolLocator::isSharedReady() == false; });
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 20000);
    QVERIFY(ticked);
    QVERIFY(ToolLocator::isSharedReady());
    QCOMPARE(ToolLocator::shared().searchPath().value(0), qEnvironmentVariable("QUORVEL_LOGIN_PATH"));

    // Once built, a waiter is called at once.
    ToolLocator::whenSharedReady(&context, [&calls] { ++calls; });
    QCOMPARE(calls, 2);
}

QTEST_GUILESS_MAIN(TestToolLocatorReady)
#include "tst_toollocator_ready.moc"

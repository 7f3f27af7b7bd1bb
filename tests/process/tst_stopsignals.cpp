// StopSignals: each handled signal reaches the main thread as a Qt signal instead of ending
// the program, and the previous handlers come back when it goes.

#include "process/stopsignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

class TestStopSignals final : public QObject
{
    Q_OBJECT

private slots:
    void turnsTheSignalIntoAQtSignal_data();
    void turnsTheSignalIntoAQtSignal();
    void restoresThePreviousHandler();
};

void TestStopSignals::turnsTheSignalIntoAQtSignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestStopSignals::turnsTheSignalIntoAQtSignal()
{
    QFETCH(int, signalNumber);
    StopSignals stopSignals;
    QSignalSpy received(&stopSignals, &StopSignals::received);
    // Twice: every delivery counts, not only the first.
    QCOMPARE(::raise(signalNumber), 0);
    QCOMPARE(::raise(signalNumber), 0);
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
    QCOMPARE(received.at(1).at(0).toInt(), signalNumber);
}

void TestStopSignals::restoresThePreviousHandler()
{
    struct sigaction before = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &before), 0);
    {
        StopSignals stopSignals;
        struct sigaction during = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &during), 0);
        QVERIFY(during.sa_handler != before.sa_handler);
        // Only one at a time: two would fight over the handlers.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, StopSignals());
    }
    struct sigaction after = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &after), 0);
    QVERIFY(after.sa_handler == before.sa_handler);
    // And a new one can be made again.
    StopSignals again;
}

QTEST_GUILESS_MAIN(TestStopSignals)
#include "tst_stopsignals.moc"

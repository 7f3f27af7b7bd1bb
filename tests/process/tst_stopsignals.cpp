// SPDX-License-Identifier: MIT
// StopSignals: each handled signal reaches the main thread as a Qt signal instead of ending
// the program, a signal ignored from the start stays ignored, and the previous handlers come
// back when it goes.

#include "process/stopsignals.h"

#include <QCoreApplication>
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
    void leavesAnIgnoredSignalIgnored_data();
    void leavesAnIgnoredSignalIgnored();
    void aClosedOutputIsLeftAloneUnlessAskedFor();
};

namespace {

// Sets the signal's disposition for the lifetime of the object and puts the old one back.
class Disposition final
{
public:
    Disposition(int signalNumber, void (*handler)(int))
        : m_signalNumber(signalNumber)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        ::sigaction(m_signalNumber, &action, &m_before);
    }
    ~Disposition() { ::sigaction(m_signalNumber, &m_before, nullptr); }
    Disposition(const Disposition &) = delete;
    Disposition &operator=(const Disposition &) = delete;

private:
    int m_signalNumber;
    struct sigaction m_before = {};
};

void addHandledSignals()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<StopSignals::ClosedOutput>("closedOutput");
    QTest::newRow("SIGINT") << SIGINT << StopSignals::ClosedOutput::Untouched;
    QTest::newRow("SIGTERM") << SIGTERM << StopSignals::ClosedOutput::Untouched;
    QTest::newRow("SIGHUP") << SIGHUP << StopSignals::ClosedOutput::Untouched;
    QTest::newRow("SIGPIPE, asked for") << SIGPIPE << StopSignals::ClosedOutput::Stops;
}

} // namespace

void TestStopSignals::turnsTheSignalIntoAQtSignal_data()
{
    addHandledSignals();
}

void TestStopSignals::turnsTheSignalIntoAQtSignal()
{
    QFETCH(int, signalNumber);
    QFETCH(StopSignals::ClosedOutput, closedOutput);
    // Whatever the test runner left: a suite started under nohup inherits an ignored SIGHUP.
    const Disposition byDefault(signalNumber, SIG_DFL);
    StopSignals stopSignals(closedOutput);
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

void TestStopSignals::leavesAnIgnoredSignalIgnored_data()
{
    addHandledSignals();
}

void TestStopSignals::leavesAnIgnoredSignalIgnored()
{
    QFETCH(int, signalNumber);
    QFETCH(StopSignals::ClosedOutput, closedOutput);
    const Disposition ignored(signalNumber, SIG_IGN);
    {
        StopSignals stopSignals(closedOutput);
        QSignalSpy received(&stopSignals, &StopSignals::received);
        struct sigaction during = {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &during), 0);
        QVERIFY(during.sa_handler == SIG_IGN);
        QCOMPARE(::raise(signalNumber), 0);
        QCoreApplication::processEvents();
        QCOMPARE(received.size(), 0);
    }
    struct sigaction after = {};
    QCOMPARE(::sigaction(signalNumber, nullptr, &after), 0);
    QVERIFY(after.sa_handler == SIG_IGN);
}

void TestStopSignals::aClosedOutputIsLeftAloneUnlessAskedFor()
{
    // The window keeps what it was given; only quorvel-cli turns SIGPIPE into a stop.
    const Disposition byDefault(SIGPIPE, SIG_DFL);
    StopSignals stopSignals;
    struct sigaction during = {};
    QCOMPARE(::sigaction(SIGPIPE, nullptr, &during), 0);
    QVERIFY(during.sa_handler == SIG_DFL);
}

QTEST_GUILESS_MAIN(TestStopSignals)
#include "tst_stopsignals.moc"

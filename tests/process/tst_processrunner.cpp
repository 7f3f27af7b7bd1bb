// SPDX-License-Identifier: MIT
#include "process/launcherror.h"
#include "process/linesplitter.h"
#include "process/processrunner.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stop_token>
#include <thread>

#include <signal.h>
#include <sys/types.h>

namespace {

// Runs real shell scripts and tools through ProcessRunner and checks the lines, status or launch
// error that come back. Most tests go through shellInto() and runInto(), which copy the result of
// one run into an Outcome owned by the test. A test either blocks in QCoro::waitFor() or keeps the
// task and polls Outcome::done, so the event loop goes on turning while a child is being stopped.
// The Outcome and whatever a line callback captures must outlive the task, as both are held by
// reference.
constexpr int kRunTimeoutMs = 20000;
const QString kShell = QStringLiteral("/bin/sh");

// What one run produced, filled in by a task that runs on its own.
struct Outcome
{
    QStringList lines;
    // Stays empty until run() returns, so an empty status after the end means that the launch
    // failed.
    std::optional<int> status;
    std::optional<QString> launchError;
    // Set last, after the status or the error, so a test that sees it true can read the other
    // fields.
    bool done = false;
    // Started before the launch; the stop tests measure their delays on it.
    QElapsedTimer clock;
    qint64 firstLineMs = -1;
};

// Gives a fixed PATH and nothing else, so the scripts find cat, sleep, head and tr without
// depending on the environment of whoever runs the tests.
QProcessEnvironment plainEnvironment()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    return environment;
}

// A coroutine that outlives the call when the run suspends, so all parameters but the outcome are
// taken by value and live in its frame.
QCoro::Task<> runInto(Outcome &outcome, QString executable, QStringList arguments, QProcessEnvironment environment,
                      std::stop_token stop, std::function<void(const QString &)> alsoOnLine = {})
{
    outcome.clock.start();
    const ProcessRunner::LineHandler onLine = [&outcome, alsoOnLine](const QString &line) {
        outcome.lines.append(line);
        // An empty std::function throws when called, and most tests pass none.
        if (alsoOnLine)
            alsoOnLine(line);
    };
    // Only LaunchError is turned into a result. Any other exception leaves the coroutine before
    // done is set.
    try {
        outcome.status = co_await ProcessRunner::run(std::move(executable), std::move(arguments),
                                                     std::move(environment), onLine, std::move(stop));
    } catch (const LaunchError &error) {
        outcome.launchError = error.message();
    }
    outcome.done = true;
}

// Not a coroutine itself: the script is copied into the argument list before runInto() starts, so
// a temporary string may be passed.
QCoro::Task<> shellInto(Outcome &outcome, const QString &script, std::stop_token stop = {},
                        std::function<void(const QString &)> alsoOnLine = {})
{
    const QStringList arguments{QStringLiteral("-c"), script};
    return runInto(outcome, kShell, arguments, plainEnvironment(), std::move(stop), std::move(alsoOnLine));
}

// A process that has exited but not yet been reaped counts as gone.
bool processGone(pid_t pid)
{
    // Signal 0 delivers nothing and only asks whether the pid can be signalled.
    if (::kill(pid, 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The process may vanish between the check above and this open, which also means it is gone.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    // The name in parentheses may itself hold blanks or parentheses, so the search runs from the
    // end. In "123 (sleep) Z 1" the last parenthesis is at 10 and the state letter at 12, hence
    // the + 2.
    const qsizetype afterName = fields.lastIndexOf(')');
    return afterName >= 0 && fields.mid(afterName + 2, 1) == "Z";
}

} // namespace

class TestProcessRunner final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the _data slot first and then runs the slot of the same name once for each
    // row.
    void deliversLinesAndStatus_data();
    void deliversLinesAndStatus();
    void mergesBothStreams();
    void keepsTheStreamsApart();
    void missingExecutableFailsToLaunch();
    void passesExactlyTheGivenEnvironment();
    void deliversManyLinesInOrder();
    void deliversALongUnterminatedLine();
    void stopInterruptsThenTerminates();
    void stopFromAnotherThreadReachesGrandchildren();
    void stopBeforeLaunchInterruptsAtOnce();
    void stopAllEndsEveryChild();
    void outputJoinsLines();
};

void TestProcessRunner::deliversLinesAndStatus_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("status");

    QTest::newRow("no final line feed") << "printf 'a\\nlast'" << QStringList{"a", "last"} << 0;
    // A carriage return ends a line just as a line feed does, the two together give no extra empty
    // line, and the leading blanks are gone. The doubled percent sign is printf's way to write
    // one.
    QTest::newRow("carriage-return progress")
        << "printf ' 1%%\\r 2%%\\r 3%%\\r\\n'" << QStringList{"1%", "2%", "3%"} << 0;
    QTest::newRow("exit status 3") << "echo failing; exit 3" << QStringList{"failing"} << 3;
    // cat must return at once and read must fail with 1. An inherited or open input would leave
    // the script waiting.
    QTest::newRow("standard input is at its end") << "cat; read line; echo \"read $?\"" << QStringList{"read 1"} << 0;
    // The bytes 0377 and 0376 cannot occur in UTF-8. Only their line is lost; both neighbours
    // still arrive.
    QTest::newRow("invalid UTF-8 line dropped")
        << "printf 'before\\n\\377\\376\\nafter\\n'" << QStringList{"before", "after"} << 0;
    // The shell kills itself, and the status is the bare signal number, not the 128 + n that a
    // shell would report.
    QTest::newRow("ended by a signal") << "echo bye; kill -INT $$" << QStringList{"bye"} << SIGINT;
}

void TestProcessRunner::deliversLinesAndStatus()
{
    QFETCH(QString, script);
    QFETCH(QStringList, lines);
    QFETCH(int, status);

    Outcome outcome;
    QCoro::waitFor(shellInto(outcome, script));
    QVERIFY(!outcome.launchError);
    QCOMPARE(outcome.lines, lines);
    QCOMPARE(outcome.status, status);
}

void TestProcessRunner::mergesBothStreams()
{
    Outcome outcome;
    QCoro::waitFor(shellInto(outcome, QStringLiteral("echo to-out; echo to-err >&2")));
    QStringList lines = outcome.lines;
    // Sorted so that the test does not depend on which stream's line arrives first.
    lines.sort();
    QCOMPARE(lines, (QStringList{"to-err", "to-out"}));
    QCOMPARE(outcome.status, 0);
}

void TestProcessRunner::keepsTheStreamsApart()
{
    const QStringList arguments{QStringLiteral("-c"),
                                QStringLiteral("echo 'Warning: using insecure memory!' >&2; echo 1.5; echo late >&2; "
                                               "echo 2.5")};
    QStringList output;
    QStringList errors;
    // The coroutine reads its captures through the closure, so the lambda has a name and stays
    // alive until waitFor() has returned.
    const auto run = [&]() -> QCoro::Task<int> {
        co_return co_await ProcessRunner::run(
            kShell, arguments, plainEnvironment(), [&output](const QString &line) { output.append(line); },
            [&errors](const QString &line) { errors.append(line); });
    };
    QCOMPARE(QCoro::waitFor(run()), 0);
    // The order is checked within each stream only; nothing is said about how the two interleave.
    QCOMPARE(output, (QStringList{"1.5", "2.5"}));
    QCOMPARE(errors, (QStringList{"Warning: using insecure memory!", "late"}));

    // What output() returns is stdout alone; stderr goes to its own handler.
    QStringList warnings;
    const QString value = QCoro::waitFor(ProcessRunner::output(
        kShell, arguments, plainEnvironment(), {}, [&warnings](const QString &line) { warnings.append(line); }));
    // A line feed stands between the lines and none follows the last one.
    QCOMPARE(value, QStringLiteral("1.5\n2.5"));
    QCOMPARE(warnings, errors);
}

void TestProcessRunner::missingExecutableFailsToLaunch()
{
    QTemporaryDir dir;
    // A fresh, empty folder makes sure that the name below does not exist.
    QVERIFY(dir.isValid());
    Outcome outcome;
    QCoro::waitFor(runInto(outcome, dir.filePath(QStringLiteral("no-such-tool")), {}, plainEnvironment(), {}));
    // Qt's own text; with an explicit environment it comes from execve.
    QCOMPARE(outcome.launchError.value_or(QString()), QStringLiteral("execve: No such file or directory"));
    QVERIFY(outcome.lines.isEmpty());
    QVERIFY(!outcome.status);
}

void TestProcessRunner::passesExactlyTheGivenEnvironment()
{
    QProcessEnvironment environment;
    // There is no PATH here, so env is started by its full path. It prints one line per variable,
    // so a single line shows that nothing was inherited.
    environment.insert(QStringLiteral("QUORVEL_ONLY"), QStringLiteral("this one"));
    Outcome outcome;
    QCoro::waitFor(runInto(outcome, QStringLiteral("/usr/bin/env"), {}, environment, {}));
    QCOMPARE(outcome.lines, QStringList{QStringLiteral("QUORVEL_ONLY=this one")});
}

void TestProcessRunner::deliversManyLinesInOrder()
{
    constexpr int kLines = 200000;
    const QStringList arguments{QString::number(kLines)};
    Outcome outcome;
    QCoro::waitFor(runInto(outcome, QStringLiteral("/usr/bin/seq"), arguments, plainEnvironment(), {}));
    // Checked before the loop, which indexes up to kLines - 1.
    QCOMPARE(outcome.lines.size(), kLines);
    for (int i = 0; i < kLines; ++i) {
        // seq counts from 1, so index 0 holds "1" and index 199999 holds "200000". The first
        // mismatch ends the test instead of reporting thousands.
        if (outcome.lines.at(i) != QString::number(i + 1))
            QFAIL(qPrintable(QStringLiteral("line %1 is %2").arg(i).arg(outcome.lines.at(i))));
    }
}

void TestProcessRunner::deliversALongUnterminatedLine()
{
    constexpr int kBytes = 20 * 1000 * 1000;
    // head supplies 20,000,000 zero bytes and tr turns each into an x, so the second line never
    // gets a line feed.
    const QString script = QStringLiteral("echo first; head -c %1 /dev/zero | tr '\\0' x").arg(kBytes);
    Outcome outcome;
    QCoro::waitFor(shellInto(outcome, script));
    QCOMPARE(outcome.lines.size(), 2);
    QCOMPARE(outcome.lines.at(0), QStringLiteral("first"));
    // Its start, up to the splitter's cap, and a word that the rest was left out.
    QCOMPARE(outcome.lines.at(1), QString(LineSplitter::kMaxLineBytes, u'x') + LineSplitter::kCutMarker.toString());
}

void TestProcessRunner::stopInterruptsThenTerminates()
{
    // The shell survives the interrupt, so only the terminate two seconds later ends it.
    const QString script = QStringLiteral(
        "trap 'echo interrupted' INT; trap 'echo terminated; exit 7' TERM; echo ready;"
        " while :; do sleep 0.05; done");
    std::stop_source stopSource;
    // -1 stands for "not seen yet" in all three times.
    qint64 stoppedAtMs = -1;
    qint64 interruptedAtMs = -1;
    qint64 terminatedAtMs = -1;
    Outcome outcome;
    // The stop is requested from inside the line handler, while run() is still delivering output.
    // Waiting for "ready" makes sure both traps are set by then.
    auto task = shellInto(outcome, script, stopSource.get_token(), [&](const QString &line) {
        if (line == QLatin1String("ready")) {
            stoppedAtMs = outcome.clock.elapsed();
            stopSource.request_stop();
        } else if (line == QLatin1String("interrupted") && interruptedAtMs < 0) {
            interruptedAtMs = outcome.clock.elapsed();
        } else if (line == QLatin1String("terminated")) {
            terminatedAtMs = outcome.clock.elapsed();
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.done, kRunTimeoutMs);
    // 7 comes from the TERM trap, so the shell had time to leave by itself and was not killed
    // outright.
    QCOMPARE(outcome.status, 7);
    QVERIFY(stoppedAtMs >= 0);
    QVERIFY(interruptedAtMs >= 0);
    QVERIFY2(interruptedAtMs - stoppedAtMs < 1000, qPrintable(QString::number(interruptedAtMs - stoppedAtMs)));
    const qint64 untilTerminate = terminatedAtMs - stoppedAtMs;
    // A window around the two seconds leaves room for a slow machine: a stop at 100 and an end at
    // 2150 give 2050. Had "terminated" never arrived, the -1 would make the difference negative
    // and fail the lower bound.
    QVERIFY2(untilTerminate >= 1500 && untilTerminate <= 4000, qPrintable(QString::number(untilTerminate)));
}

void TestProcessRunner::stopFromAnotherThreadReachesGrandchildren()
{
    // A background job of a non-interactive shell ignores SIGINT; it must still go.
    const QString script = QStringLiteral("sleep 30 & echo $!; wait");
    std::stop_source stopSource;
    std::optional<pid_t> grandchild;
    Outcome outcome;
    std::thread stopper;
    auto task = shellInto(outcome, script, stopSource.get_token(), [&](const QString &line) {
        grandchild = static_cast<pid_t>(line.toInt());
        // The script prints a single line, so the thread is assigned once; assigning over a
        // joinable std::thread would end the program.
        stopper = std::thread([&stopSource] { stopSource.request_stop(); });
    });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.done, kRunTimeoutMs);
    // Not joinable when no line arrived and the thread was never started.
    if (stopper.joinable())
        stopper.join();
    // toInt() gives 0 for text that is no number, and kill() takes pid 0 as the caller's own
    // process group, so it must not reach processGone().
    QVERIFY(grandchild && *grandchild > 0);
    QCOMPARE(outcome.status, SIGINT);
    // The status above belongs to the shell alone. The background job may end a little later, so
    // it is polled.
    QTRY_VERIFY_WITH_TIMEOUT(processGone(*grandchild), kRunTimeoutMs);
}

void TestProcessRunner::stopBeforeLaunchInterruptsAtOnce()
{
    std::stop_source stopSource;
    stopSource.request_stop();
    Outcome outcome;
    // exec puts sleep in the shell's place, so the signal meets sleep itself and its number
    // becomes the status.
    QCoro::waitFor(shellInto(outcome, QStringLiteral("exec sleep 30"), stopSource.get_token()));
    QCOMPARE(outcome.status, SIGINT);
    // Ending before the terminate delay shows that the interrupt did it, with no wait for the
    // second signal.
    QVERIFY2(outcome.clock.elapsed() < ProcessRunner::kTerminateDelayMs,
             qPrintable(QString::number(outcome.clock.elapsed())));
}

void TestProcessRunner::stopAllEndsEveryChild()
{
    Outcome polite;
    Outcome stubborn;
    auto politeTask = shellInto(polite, QStringLiteral("echo ready; exec sleep 30"));
    // Ignoring SIGINT survives the exec, so only the terminate ends this one.
    auto stubbornTask = shellInto(stubborn, QStringLiteral("trap '' INT; echo ready; exec sleep 30"));
    // Both must have printed "ready" first, or the stop could reach the second shell before its
    // trap is set.
    QTRY_VERIFY_WITH_TIMEOUT(!polite.lines.isEmpty() && !stubborn.lines.isEmpty(), kRunTimeoutMs);

    // Neither run was given a stop token, so this call is what ends them, long before their 30
    // seconds are over.
    ProcessRunner::stopAll();
    QTRY_VERIFY_WITH_TIMEOUT(polite.done && stubborn.done, kRunTimeoutMs);
    QCOMPARE(polite.status, SIGINT);
    QCOMPARE(stubborn.status, SIGTERM);
}

void TestProcessRunner::outputJoinsLines()
{
    const QStringList twoLines{QStringLiteral("-c"), QStringLiteral("echo a; echo b; exit 1")};
    // The exit status 1 neither throws nor discards the text.
    QCOMPARE(QCoro::waitFor(ProcessRunner::output(kShell, twoLines, plainEnvironment())), QStringLiteral("a\nb"));
    const QStringList silent{QStringLiteral("-c"), QStringLiteral("true")};
    QCOMPARE(QCoro::waitFor(ProcessRunner::output(kShell, silent, plainEnvironment())), QString());
}

QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"

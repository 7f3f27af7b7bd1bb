// SPDX-License-Identifier: MIT
#include "process/processrunner.h"

#include "process/launcherror.h"
#include "process/linesplitter.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <coroutine>
#include <mutex>
#include <utility>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// What a child gets when Quorvel ends without stopping it.
constexpr int kParentDeathSignal = SIGTERM;
// The exit code of a child that found Quorvel gone before it could start the tool.
constexpr int kOrphanedExitCode = 127;

// What a tool's group gets when the tool is gone: its own children go with it.
constexpr int kGroupEndSignal = SIGTERM;
// Tells the watcher that the tool it watches has ended.
constexpr int kToolGoneSignal = SIGUSR2;
// The highest descriptor the watcher closes where close_range() is missing.
constexpr int kDescriptorsToClose = 1024;

// Runs in the child between fork and exec, so it calls only what is safe there. Forks a
// watcher into the tool's group that waits for the tool to end, however it ends, and then
// terminates the group: a tool's own children (yt-dlp's ffmpeg) do not outlive it, even when
// the tool is killed and never stops them. The watcher holds none of the tool's descriptors,
// so it keeps no pipe open and no folder lock held.
void startGroupWatcher()
{
    const pid_t tool = ::getpid();
    if (::fork() != 0)
        return;
    if (::close_range(0, ~0U, 0) != 0) {
        for (int fd = 0; fd < kDescriptorsToClose; ++fd)
            ::close(fd);
    }
    sigset_t waitFor;
    ::sigfillset(&waitFor);
    ::sigprocmask(SIG_BLOCK, &waitFor, nullptr);
    // The interrupt and terminate a stop sends to the group are for the tool; the watcher
    // waits on until the tool has gone.
    // Without the signal there is nothing to wait for; the stops still reach the group.
    if (::prctl(PR_SET_PDEATHSIG, kToolGoneSignal) != 0)
        ::_exit(0);
    // A tool that ended before the signal was armed is seen by getppid().
    if (::getppid() == tool) {
        sigset_t gone;
        ::sigemptyset(&gone);
        ::sigaddset(&gone, kToolGoneSignal);
        while (::sigwaitinfo(&gone, nullptr) != kToolGoneSignal) { }
    }
    ::kill(-tool, kGroupEndSignal);
    ::_exit(0);
}

// One child and its process group, as seen by the stop callback (any thread) and the
// main-thread code that runs the child.
struct ChildGroup
{
    std::mutex lock;
    pid_t id = 0; // the child's pid, which is also its group's id; 0 until launched
    bool running = false;
    bool stopRequested = false;
    QProcess *process = nullptr;
};

// The children now running, for stopAll(). Main thread only.
QList<ChildGroup *> &runningGroups()
{
    static QList<ChildGroup *> groups;
    return groups;
}

void signalGroup(pid_t group, int signalNumber)
{
    if (group > 0)
        ::kill(-group, signalNumber);
}

// Interrupts the group now and terminates it after the delay if the child still runs then.
// Safe from any thread: the timer is started on the main thread, where `context` lives.
void interrupt(ChildGroup &group, pid_t id, QObject &context)
{
    signalGroup(id, SIGINT);
    QMetaObject::invokeMethod(&context, [&group, &context] {
        QTimer::singleShot(ProcessRunner::kTerminateDelayMs, &context, [&group] {
            const std::lock_guard guard(group.lock);
            if (group.running)
                signalGroup(group.id, SIGTERM);
        });
    });
}

// A one-shot wake-up for the running coroutine. Opened from a signal handler, it resumes the
// coroutine from the event loop rather than from inside the emitting object.
class Gate final
{
public:
    Q_DISABLE_COPY_MOVE(Gate)

    explicit Gate(QObject &context)
        : m_context(context)
    {
    }

    void open()
    {
        if (m_open)
            return;
        m_open = true;
        if (const std::coroutine_handle<> waiter = std::exchange(m_waiter, {}))
            QMetaObject::invokeMethod(
                &m_context, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }

    // The awaiter refers to the gate, so whatever copies the awaiter still reaches it.
    struct Awaiter
    {
        Gate *gate;
        bool await_ready() const noexcept { return gate->m_open; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { gate->m_waiter = waiter; }
        void await_resume() const noexcept { }
    };

    Awaiter wait() { return Awaiter{this}; }

private:
    QObject &m_context;
    std::coroutine_handle<> m_waiter;
    bool m_open = false;
};

ProcessRunner::Exit terminationOf(const QProcess &process)
{
    // For a child ended by a signal, QProcess reports the signal number as the exit code.
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit};
}

} // namespace

QCoro::Task<int> ProcessRunner::run(QString executable, QStringList arguments, QProcessEnvironment environment,
                                    LineHandler onLine, std::stop_token stop)
{
    return run(std::move(executable), std::move(arguments), std::move(environment), onLine, onLine, std::move(stop));
}

QCoro::Task<int> ProcessRunner::run(QString executable, QStringList arguments, QProcessEnvironment environment,
                                    LineHandler onOutput, LineHandler onError, std::stop_token stop)
{
    const Exit exit = co_await runForExit(std::move(executable), std::move(arguments), std::move(environment),
                                          std::move(onOutput), std::move(onError), std::move(stop));
    co_return exit.status;
}

QCoro::Task<ProcessRunner::Exit> ProcessRunner::runForExit(QString executable, QStringList arguments,
                                                           QProcessEnvironment environment, LineHandler onOutput,
                                                           LineHandler onError, std::stop_token stop)
{
    ChildGroup group;
    LineSplitter standardOutput([&onOutput](const QString &line) {
        if (onOutput)
            onOutput(line);
    });
    LineSplitter standardError([&onError](const QString &line) {
        if (onError)
            onError(line);
    });

    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // Its own process group, so that a stop reaches the tool's own children too. And it goes
    // when Quorvel goes, even when Quorvel is killed outright and never stops it: SIGTERM, not
    // SIGKILL, so that ffmpeg still closes its output and a Python tool ends the usual way.
    // The signal follows the forking thread, which is the main thread that lives as long as
    // the program. A parent that died before prctl took hold is seen by getppid(). The tool's
    // own children, which no parent-death signal reaches, go with the tool through its group.
    process.setChildProcessModifier([parent = ::getpid()] {
        ::setpgid(0, 0);
        if (::prctl(PR_SET_PDEATHSIG, kParentDeathSignal) != 0 || ::getppid() != parent)
            ::_exit(kOrphanedExitCode);
        startGroupWatcher();
    });

    QObject context;
    Gate launched(context);
    Gate ended(context);
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { standardOutput.feed(process.readAllStandardOutput()); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { standardError.feed(process.readAllStandardError()); });
    QObject::connect(&process, &QProcess::started, &context, [&] { launched.open(); });
    QObject::connect(&process, &QProcess::errorOccurred, &context, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            launched.open();
    });
    QObject::connect(&process, &QProcess::finished, &context, [&] {
        {
            const std::lock_guard guard(group.lock);
            group.running = false;
        }
        ended.open();
    });

    // Registered before the launch: a stop that comes first is acted on right after it.
    const std::stop_callback onStop(stop, [&group, &context] {
        pid_t id = 0;
        {
            const std::lock_guard guard(group.lock);
            group.stopRequested = true;
            if (group.running)
                id = group.id;
        }
        if (id > 0)
            interrupt(group, id, context);
    });

    process.start(QIODevice::ReadOnly);
    co_await launched.wait();
    if (process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart)
        throw LaunchError(UserText::verbatim(process.errorString()));

    bool interruptNow = false;
    {
        const std::lock_guard guard(group.lock);
        group.id = static_cast<pid_t>(process.processId());
        group.process = &process;
        // The child may already have ended (finished is queued behind started).
        group.running = process.state() != QProcess::NotRunning;
        interruptNow = group.stopRequested && group.running;
    }
    if (interruptNow)
        interrupt(group, group.id, context);
    runningGroups().append(&group);

    co_await ended.wait();
    runningGroups().removeOne(&group);

    standardOutput.feed(process.readAllStandardOutput());
    standardError.feed(process.readAllStandardError());
    standardOutput.flush();
    standardError.flush();

    bool stopped = false;
    {
        const std::lock_guard guard(group.lock);
        stopped = group.stopRequested;
    }
    // What a stopped child leaves behind (say, background jobs that ignore SIGINT) goes too.
    if (stopped)
        signalGroup(group.id, SIGTERM);
    co_return terminationOf(process);
}

QCoro::Task<QString> ProcessRunner::output(QString executable, QStringList arguments, QProcessEnvironment environment,
                                           std::stop_token stop, LineHandler onError)
{
    QStringList lines;
    const LineHandler collect = [&lines](const QString &line) {
        lines.append(line);
    };
    co_await run(std::move(executable), std::move(arguments), std::move(environment), collect, std::move(onError),
                 std::move(stop));
    co_return lines.join(QLatin1Char('\n'));
}

void ProcessRunner::stopAll()
{
    const QList<ChildGroup *> groups = runningGroups();
    for (ChildGroup *group : groups) {
        const std::lock_guard guard(group->lock);
        group->stopRequested = true;
        signalGroup(group->id, SIGINT);
    }
    const QDeadlineTimer deadline(kTerminateDelayMs);
    for (ChildGroup *group : groups) {
        if (group->process->state() != QProcess::NotRunning)
            group->process->waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
    }
    // Terminate every group, ended or not, so that no grandchild outlives the application.
    for (ChildGroup *group : groups) {
        const std::lock_guard guard(group->lock);
        signalGroup(group->id, SIGTERM);
    }
}

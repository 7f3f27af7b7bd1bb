// SPDX-License-Identifier: MIT
#pragma once

#include <QCoroTask>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <stop_token>

// Runs outside programs as child processes in their own process group and streams what they
// print to the main thread, line by line.
class ProcessRunner final
{
public:
    using LineHandler = std::function<void(const QString &line)>;

    // How a child ended: its exit code, or the signal that killed it.
    struct Exit
    {
        // The exit code, or the number of the signal.
        int status = 0;
        bool bySignal = false;
    };

    // Milliseconds between the interrupt and the terminate of a cancelled child.
    static constexpr int kTerminateDelayMs = 2000;

    ProcessRunner() = delete;

    // Main thread only. Runs `executable` with exactly `arguments` and `environment`; stdin is
    // the null device.
    // Every non-empty trimmed line of stdout reaches onOutput, and every one of stderr onError,
    // on the main thread, each stream in order, before the call completes with the exit code
    // (or the number of the signal that ended the child). The streams stay apart so that what a
    // tool prints as values is never mixed with its warnings. A stop request interrupts the child's group (SIGINT) and
    // terminates it (SIGTERM) two seconds later if the child still runs. The child gets SIGTERM too when this program
    // ends without stopping it (killed outright). Throws LaunchError when the child cannot be started.
    static QCoro::Task<int> run(QString executable, QStringList arguments, QProcessEnvironment environment,
                                LineHandler onOutput, LineHandler onError, std::stop_token stop = {});
    // The same, with the lines of both streams going to onLine, for tools whose every line is
    // read the same way whichever stream it came on.
    static QCoro::Task<int> run(QString executable, QStringList arguments, QProcessEnvironment environment,
                                LineHandler onLine, std::stop_token stop = {});
    // As run(), telling an exit code from a signal.
    static QCoro::Task<Exit> runForExit(QString executable, QStringList arguments, QProcessEnvironment environment,
                                        LineHandler onOutput, LineHandler onError, std::stop_token stop = {});

    // Runs the program to its end and returns its stdout lines joined with "\n"; its stderr
    // lines go to onError when given. Ignores the exit status; throws LaunchError like run().
    static QCoro::Task<QString> output(QString executable, QStringList arguments, QProcessEnvironment environment,
                                       std::stop_token stop = {}, LineHandler onError = {});

    // Interrupts every child still running, then terminates the ones that outlive the delay.
    // Called when the application quits.
    static void stopAll();
};

// SPDX-License-Identifier: MIT
#include "pipeline/stagetool.h"

#include "base/cancellationerror.h"
#include "tools/toollocator.h"

#include <utility>

// Both run overloads end in runForExit, which awaits the process and turns a stop request into
// CancellationError before any exit reaches the caller.
QCoro::Task<ProcessRunner::Exit> StageTool::runForExit(QString executable, QStringList arguments,
                                                       const ToolLocator *locator, ProcessRunner::LineHandler onOutput,
                                                       ProcessRunner::LineHandler onError, std::stop_token stop)
{
    // `stop` is copied, not moved, because it is read again after the await.
    ProcessRunner::Exit exit = co_await ProcessRunner::runForExit(std::move(executable), std::move(arguments),
                                                                  locator->environment(), std::move(onOutput),
                                                                  std::move(onError), stop);
    // Checked whatever the exit was: a tool that ended with status 0 still counts as cancelled if
    // the stop came meanwhile.
    if (stop.stop_requested())
        throw CancellationError();
    co_return exit;
}

QCoro::Task<int> StageTool::run(QString executable, QStringList arguments, const ToolLocator *locator,
                                ProcessRunner::LineHandler onOutput, ProcessRunner::LineHandler onError,
                                std::stop_token stop)
{
    const ProcessRunner::Exit exit = co_await runForExit(std::move(executable), std::move(arguments), locator,
                                                         std::move(onOutput), std::move(onError), std::move(stop));
    // Drops bySignal: a 6 here may be exit code 6 or signal 6.
    co_return exit.status;
}

QCoro::Task<int> StageTool::run(QString executable, QStringList arguments, const ToolLocator *locator,
                                ProcessRunner::LineHandler onLine, std::stop_token stop)
{
    // Each stream gets its own copy of onLine, so state both must see has to be held by pointer or
    // reference.
    return run(std::move(executable), std::move(arguments), locator, onLine, onLine, std::move(stop));
}

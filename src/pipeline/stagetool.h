// SPDX-License-Identifier: MIT
#pragma once

#include "process/processrunner.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <stop_token>

class ToolLocator;

// How every stage runs its tool: with the locator's environment, and, once the tool has
// ended, the job's own cancellation check.
class StageTool final
{
public:
    StageTool() = delete;

    // The tool's termination status; its stdout lines go to onOutput, its stderr lines to
    // onError. Throws CancellationError when the job was stopped while the tool ran, and
    // LaunchError when it could not be started.
    static QCoro::Task<int> run(QString executable, QStringList arguments, const ToolLocator *locator,
                                ProcessRunner::LineHandler onOutput, ProcessRunner::LineHandler onError,
                                std::stop_token stop);
    // The same, telling an exit code from a signal.
    static QCoro::Task<ProcessRunner::Exit> runForExit(QString executable, QStringList arguments,
                                                       const ToolLocator *locator, ProcessRunner::LineHandler onOutput,
                                                       ProcessRunner::LineHandler onError, std::stop_token stop);
    // The same as run(), with both streams' lines going to onLine.
    static QCoro::Task<int> run(QString executable, QStringList arguments, const ToolLocator *locator,
                                ProcessRunner::LineHandler onLine, std::stop_token stop);
};

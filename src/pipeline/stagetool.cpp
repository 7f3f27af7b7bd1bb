#include "pipeline/stagetool.h"

#include "base/cancellationerror.h"
#include "tools/toollocator.h"

#include <utility>

QCoro::Task<int> StageTool::run(QString executable, QStringList arguments, const ToolLocator *locator,
                                ProcessRunner::LineHandler onOutput, ProcessRunner::LineHandler onError,
                                std::stop_token stop)
{
    int status = co_await ProcessRunner::run(std::move(executable), std::move(arguments), locator->environment(),
                                             std::move(onOutput), std::move(onError), stop);
    if (stop.stop_requested())
        throw CancellationError();
    co_return status;
}

QCoro::Task<int> StageTool::run(QString executable, QStringList arguments, const ToolLocator *locator,
                                ProcessRunner::LineHandler onLine, std::stop_token stop)
{
    return run(std::move(executable), std::move(arguments), locator, onLine, onLine, std::move(stop));
}

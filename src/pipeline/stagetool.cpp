#include "pipeline/stagetool.h"

#include "base/cancellationerror.h"
#include "tools/toollocator.h"

#include <utility>

QCoro::Task<int> StageTool::run(QString executable, QStringList arguments, const ToolLocator *locator,
                                ProcessRunner::LineHandler onLine, std::stop_token stop)
{
    int status = co_await ProcessRunner::run(std::move(executable), std::move(arguments), locator->environment(),
                                             std::move(onLine), stop);
    if (stop.stop_requested())
        throw CancellationError();
    co_return status;
}

#pragma once

#include "pipeline/runoptions.h"

#include <QCoroTask>

#include <memory>
#include <stop_token>

class CompletionSound;
class Job;
class ToolLocator;

// Takes one job through its stages to done, failed or cancelled: creates the output folder,
// downloads or converts, transcribes. The one place that catches the stages' errors.
class JobProcessor final
{
public:
    JobProcessor() = delete;

    // Never throws. `locator` must outlive the call; `sound` may be null (nothing plays). The
    // model, language, translation and output folder come from `options` where it has them,
    // else from the settings.
    static QCoro::Task<> process(std::shared_ptr<Job> job, const ToolLocator *locator,
                                 std::shared_ptr<CompletionSound> sound, std::stop_token stop,
                                 RunOptions options = {});
};

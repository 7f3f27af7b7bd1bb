// SPDX-License-Identifier: MIT
#include "pipeline/pipelineerror.h"

#include <utility>

// Moves the message into UserError, which keeps the base's behaviour unchanged.
PipelineError::PipelineError(UserText message)
    : UserError(std::move(message))
{
}

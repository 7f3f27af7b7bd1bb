// SPDX-License-Identifier: MIT
#pragma once

#include "base/usererror.h"

// An error of a pipeline stage that the user is meant to read.
class PipelineError final : public UserError
{
public:
    explicit PipelineError(UserText message);
};

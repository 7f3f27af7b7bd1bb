// SPDX-License-Identifier: MIT
#pragma once

#include "base/usererror.h"

// A child process that could not be started; its message says why.
class LaunchError final : public UserError
{
public:
    // `description` says why: the platform's words (UserText::verbatim) or a sentence of ours.
    explicit LaunchError(UserText description);
};

// SPDX-License-Identifier: MIT
#include "process/launcherror.h"

#include <utility>

// Moves the description into UserError and keeps no state itself.
LaunchError::LaunchError(UserText description)
    : UserError(std::move(description))
{
}

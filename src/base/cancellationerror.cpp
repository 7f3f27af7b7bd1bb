// SPDX-License-Identifier: MIT
#include "base/cancellationerror.h"

// Returns a string literal, so nothing is allocated or can throw.
const char *CancellationError::what() const noexcept
{
    return "Cancelled";
}

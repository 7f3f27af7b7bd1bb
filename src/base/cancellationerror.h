// SPDX-License-Identifier: MIT
#pragma once

#include <exception>

// Raised by a cooperative check once the job's task has been asked to stop.
// Recognised by its type, never by its text.
class CancellationError final : public std::exception
{
public:
    const char *what() const noexcept override;
};

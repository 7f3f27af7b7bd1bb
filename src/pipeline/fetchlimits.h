// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <chrono>

// How long a model transfer may go without a byte before it fails, and the speed under which it
// tells the log that it is slow (measured over `slowWindow`; it goes on). Tests shorten them.
struct FetchLimits
{
    std::chrono::milliseconds stallTimeout{std::chrono::seconds(30)};
    std::chrono::milliseconds slowWindow{std::chrono::seconds(10)};
    qint64 slowBytesPerSecond = 64 * 1024;
    // How often a fetch that waits for another one's lock looks again.
    std::chrono::milliseconds lockPoll{std::chrono::milliseconds(250)};
};

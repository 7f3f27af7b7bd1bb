// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// Summaries of repeated measurements.
namespace Samples {

// The middle value of `samples` (the upper one of the two middle values for an even count).
// `samples` must not be empty.
double median(std::vector<double> samples);

} // namespace Samples

// SPDX-License-Identifier: MIT
#include "samples.h"

#include <algorithm>

namespace Samples {

// Orders a copy just far enough to place the middle element: {4, 1, 3, 2} gives 3.
double median(std::vector<double> samples)
{
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

} // namespace Samples

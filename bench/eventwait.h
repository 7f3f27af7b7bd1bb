// SPDX-License-Identifier: MIT
#pragma once

// Waiting on the main thread's event loop without spinning it: a benchmark that polls the loop
// takes a core from the work it measures.
namespace EventWait {

// Runs the event loop for `milliseconds`, sleeping while nothing is due: lets a window come
// up and paint, or what a step put off run to its end.
void settle(int milliseconds);

} // namespace EventWait

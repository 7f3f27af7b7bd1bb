// SPDX-License-Identifier: MIT
#pragma once

// The process's peak resident memory so far, in megabytes (VmHWM), or -1 where unknown.
double peakResidentMegabytes();

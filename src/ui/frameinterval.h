// SPDX-License-Identifier: MIT
#pragma once

// How often views fold a job's many changes into one update: about once per display frame.
inline constexpr int kFrameIntervalMs = 16;

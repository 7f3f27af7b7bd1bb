// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginedescriptor.h"

// The engine whisper.cpp (`whisper-cli`).
class WhisperCppEngine final
{
public:
    WhisperCppEngine() = delete;

    // Its descriptor, built once; never fails.
    static const EngineDescriptor &descriptor();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginedescriptor.h"

// The engine OpenAI whisper (`whisper`).
class WhisperEngine final
{
public:
    WhisperEngine() = delete;

    // Its descriptor, built once; never fails.
    static const EngineDescriptor &descriptor();
};

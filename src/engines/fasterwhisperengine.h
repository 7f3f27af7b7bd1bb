// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginedescriptor.h"

// The engine faster-whisper (`whisper-ctranslate2`).
class FasterWhisperEngine final
{
public:
    FasterWhisperEngine() = delete;

    // Its descriptor, built once; never fails.
    static const EngineDescriptor &descriptor();
};

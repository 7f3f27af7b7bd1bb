// SPDX-License-Identifier: MIT
#pragma once

#include "model/completionsound.h"

// A completion sound that only counts how often it was played.
class CountingSound final : public CompletionSound
{
public:
    void play() override;

    int plays = 0;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "model/completionsound.h"

struct ca_context;

// The desktop's "complete" event sound, played through libcanberra. Where there is no sound
// system nothing is played and nothing fails.
class CanberraSound final : public CompletionSound
{
public:
    CanberraSound();
    ~CanberraSound() override;
    CanberraSound(const CanberraSound &) = delete;
    CanberraSound &operator=(const CanberraSound &) = delete;

    void play() override;

private:
    ca_context *m_context = nullptr;
};

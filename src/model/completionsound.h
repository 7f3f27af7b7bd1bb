// SPDX-License-Identifier: MIT
#pragma once

// The sound played once when a job is done. The desktop plays the real one; tests count.
class CompletionSound
{
public:
    virtual ~CompletionSound();
    // Starts the sound and returns at once; plays nothing where there is no sound system.
    virtual void play() = 0;
};

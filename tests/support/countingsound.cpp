// SPDX-License-Identifier: MIT
#include "countingsound.h"

void CountingSound::play()
{
    ++plays;
}

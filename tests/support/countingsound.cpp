/*
 * Counts play() calls in a public field instead of making a sound.
 */
#include "countingsound.h"

void CountingSound::play()
{
    ++plays;
}

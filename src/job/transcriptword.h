// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// One word of a segment with its own times, where the engine gives them.
struct TranscriptWord
{
    // Seconds from the start of the audio.
    double start = 0.0;
    double end = 0.0;
    // As the engine spells it, a leading space included where it writes one.
    QString text;
    // How sure the engine was of the word, 0 to 1; nothing where it does not say.
    std::optional<double> probability;

    friend bool operator==(const TranscriptWord &, const TranscriptWord &) = default;
};

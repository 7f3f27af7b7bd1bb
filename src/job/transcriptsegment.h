// SPDX-License-Identifier: MIT
#pragma once

#include "job/transcriptword.h"

#include <QList>
#include <QString>

// One segment of a transcript as the engine recognised it.
struct TranscriptSegment
{
    // Seconds from the start of the audio.
    double start = 0.0;
    double end = 0.0;
    // Its text, without the white space the engine puts before it.
    QString text;
    // Its words with their times; empty where the engine gives none.
    QList<TranscriptWord> words;

    friend bool operator==(const TranscriptSegment &, const TranscriptSegment &) = default;
};

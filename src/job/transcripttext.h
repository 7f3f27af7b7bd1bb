// SPDX-License-Identifier: MIT
#pragma once

#include "job/transcriptsegment.h"

#include <QList>
#include <QString>

// The text a transcript is shown as: one line per segment, "[start]  text\n", the start cut to
// whole seconds (MM:SS, or H:MM:SS from one hour on).
class TranscriptText final
{
public:
    TranscriptText() = delete;

    // Whether clock() shows `seconds` as a time: finite, not negative, under 2^63.
    static bool hasClock(double seconds);
    // `seconds` cut to whole seconds as MM:SS, or H:MM:SS from one hour on; one without a
    // clock (hasClock) shows as "--:--".
    static QString clock(double seconds);
    // Appends the line of `segment`, line feed included, to `text`.
    static void appendLine(QString &text, const TranscriptSegment &segment);
    // The length of the line of `segment` in UTF-16 units, line feed excluded, without making it.
    static qsizetype lineLength(const TranscriptSegment &segment);
    // The lines of segments[from…]; empty when `from` is past the end.
    static QString of(const QList<TranscriptSegment> &segments, qsizetype from = 0);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "job/transcriptword.h"

#include <QList>
#include <QString>

// What an engine's own JSON file tells beyond its output lines: the language's code and each
// segment's words with their times, in the order of its segments.
struct EngineWords
{
    // "en"; empty when the file does not say.
    QString language;
    // One list per segment of the file, empty for a segment without word times.
    QList<QList<TranscriptWord>> segments;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "job/transcriptsegment.h"

#include <QList>
#include <QString>

#include <optional>

// What a writer of OutputFormats makes a file from: a finished job's transcript and what is
// known about it.
struct OutputContent
{
    // The segments in order, with their words where the engine gave word times.
    QList<TranscriptSegment> segments;
    // The spoken language's code ("en"); empty when it is not known.
    QString language;
    // The audio's length in seconds, when it was measured.
    std::optional<double> duration;
    // An id of the engine registry and one of the model catalog.
    QString engine;
    QString model;
};

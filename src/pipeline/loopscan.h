// SPDX-License-Identifier: MIT
#pragma once

#include "job/transcriptloop.h"
#include "job/transcriptsegment.h"

#include <QCoroTask>
#include <QList>

#include <optional>

// Finds a repetition loop in a finished transcript, the segments a job holds. Texts compare with
// case, white space and punctuation ignored (letters, digits and marks of every script count;
// scripts written without spaces, such as Japanese or Thai, compare character by character).
// Where the loop lies is told in segments and in the transcript's text (TranscriptText).
class LoopScan final
{
public:
    LoopScan() = delete;

    // The worst loop in the transcript, the one with the most repeats (the first of equals), or
    // nothing. Pure, thread-safe and linear in the transcript's length; never throws.
    static std::optional<TranscriptLoop> find(const QList<TranscriptSegment> &segments);

    // find() for the main thread: a transcript of up to kInlineSegments segments is scanned at
    // once, a longer one on the global thread pool while the caller's event loop runs on. The
    // task resumes on the thread that awaits it. The scan cannot be stopped; the list is the
    // task's own (shared, unchanging) copy, so the job may change or go meanwhile. Never throws.
    static QCoro::Task<std::optional<TranscriptLoop>> scan(QList<TranscriptSegment> segments);

    // Well under a millisecond of work: less than a hop to a worker costs.
    static constexpr qsizetype kInlineSegments = 2'000;
};

#pragma once

#include "job/transcriptloop.h"

#include <QCoroTask>
#include <QString>
#include <QStringView>

#include <optional>

// Finds a repetition loop in a finished transcript, the text a job holds: one line per segment,
// "[start]  text\n", start as TimeValues::shortTime shows it. Lines of any other form are not
// segments and are passed over. Texts compare with case, white space and punctuation ignored
// (letters, digits and marks of every script count; scripts written without spaces, such as
// Japanese or Thai, compare character by character).
class LoopScan final
{
public:
    LoopScan() = delete;

    // The worst loop in the transcript, the one with the most repeats (the first of equals), or
    // nothing. Pure, thread-safe and linear in the transcript's length; never throws.
    static std::optional<TranscriptLoop> find(QStringView transcript);

    // find() for the main thread: a transcript of up to kInlineUnits UTF-16 units is scanned at
    // once, a longer one on the global thread pool while the caller's event loop runs on. The
    // task resumes on the thread that awaits it. The scan cannot be stopped; the transcript is
    // the task's own copy, so the job may change or go meanwhile. Never throws.
    static QCoro::Task<std::optional<TranscriptLoop>> scan(QString transcript);

    // About 2,000 segments, well under a millisecond of work: less than a hop to a worker costs.
    static constexpr qsizetype kInlineUnits = 100'000;
};

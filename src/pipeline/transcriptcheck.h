// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"
#include "process/processrunner.h"

#include <QString>
#include <QStringList>

#include <optional>

// Tells a finished engine run from a failed one. The real whisper.cpp ends with status 0 when it
// cannot read the audio and when the disk fills up under it (0-byte files), and a crash shows
// only as a signal: the status alone does not tell.
class TranscriptCheck final
{
public:
    TranscriptCheck() = delete;

    // The stderr lines a crash message quotes, the last ones that are not the backtrace ggml
    // prints on an abort; and how many of the last lines the stage keeps to find them in.
    static constexpr int kQuotedLines = 3;
    static constexpr int kKeptLines = 64;

    // Why the run of `engine` (its name in messages) that ended by `exit` failed: killed by a
    // signal ("whisper.cpp crashed (signal 6: aborted)", then the last kQuotedLines of `lastErrorOutput`
    // that are not backtrace lines);
    // else, when its status is not 0 or it wrote no TXT, its last error line `errorLine` when it
    // printed one (as it is), else "<engine> failed (exit code N)". Nothing when it ended with 0
    // and wrote its TXT. Pure; the sentence is made when shown.
    static std::optional<UserText> runFailure(const QString &engine, const ProcessRunner::Exit &exit, bool txtWritten,
                                              const std::optional<QString> &errorLine,
                                              const QStringList &lastErrorOutput);

    // Why the files `written` (paths) that a run of `engine` wrote into `folder` are not a
    // transcript: a VTT of 0 bytes (it always holds its header), every file 0 bytes, or, when the
    // engine printed `segmentsWithText` > 0 segments with text, a file that holds no text. Then
    // "Not enough space in <folder>…" when the disk there is (nearly) full, else a message naming
    // the file. Also "Not enough space…" when the run left no byte free, which cuts files short.
    // Nothing when the files are fine; audio without speech gives empty TXT and SRT files, which
    // are fine. Reads the files' beginnings; the sentence is made when shown.
    static std::optional<UserText> filesFailure(const QString &engine, const QStringList &written, int segmentsWithText,
                                                const QString &folder);
};

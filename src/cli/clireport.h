// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Job;

// The text quorvel-cli prints about a job, in the installed language. Pure: it reads the job and
// formats, nothing else.
// What comes from outside (titles, paths, messages, tool lines) has its control characters
// and bidirectional overrides escaped, so that none of it acts on the terminal.
class CliReport final
{
    Q_DECLARE_TR_FUNCTIONS(CliReport)

public:
    CliReport() = delete;

    // The line a terminal redraws in place: title, stage, percentage while known, and the
    // detected language once known. "talk.wav — Transcribing… 42% — language: en"
    static QString progressLine(const Job &job);
    // One line for a stage change when the output is not a terminal: "talk.wav: Converting to MP3…"
    static QString stageLine(const Job &job);
    // The files a done job wrote, one a line, each with the job's title: "talk.wav: /…/talk.txt".
    static QStringList resultLines(const Job &job);
    // A tool's log line, with the job's title: "[talk.wav] …".
    static QString logLine(const Job &job, QStringView line);
    // The line for standard error about a failed job: "talk.wav: File not found: …".
    static QString failureLine(const Job &job);
    // `line` cut to `columns` characters (so that it never wraps and the redraw stays on one
    // line); no cut for zero or less.
    static QString fitted(const QString &line, int columns);
};

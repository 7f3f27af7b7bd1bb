// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A repetition loop found in a finished transcript: every engine on the Whisper models sometimes
// repeats one phrase for minutes. A value type; LoopScan finds it, the job's views and log show
// warning().
class TranscriptLoop final
{
public:
    enum class Kind {
        // Consecutive lines whose texts are the same once case, white space and punctuation
        // are ignored.
        RepeatedLines,
        // One line that is the same phrase many times over.
        RepeatedPhrase,
    };

    // `text` is what repeats as the transcript spells it; `from` and `to` are start times as the
    // transcript shows them (`to` is the start of the last repeated line, the transcript keeps
    // no end times; the same as `from` for a phrase within one line). `line` is the 0-based
    // index of the first repeated line, `lineStart` and `lineLength` its place in the
    // transcript in UTF-16 units, line feed excluded.
    TranscriptLoop(Kind kind, QString text, qsizetype repeats, QString from, QString to, qsizetype line,
                   qsizetype lineStart, qsizetype lineLength);

    Kind kind() const;
    QString text() const;
    qsizetype repeats() const;
    QString from() const;
    QString to() const;
    qsizetype line() const;
    qsizetype lineStart() const;
    qsizetype lineLength() const;

    // The sentence shown to the user, e.g. "Whisper may have looped: “Thank you.” repeats 41
    // times from 12:34 to 15:50. Skip silence, or another model or engine, may do better."
    // For a phrase within one line: "… repeats 60 times in the line at 03:10. …". A text longer than
    // kQuotedCharacters user-perceived characters is cut, at a space where one is near, and
    // ends in "…".
    QString warning() const;

    static constexpr qsizetype kQuotedCharacters = 60;

    friend bool operator==(const TranscriptLoop &, const TranscriptLoop &) = default;

private:
    Kind m_kind;
    QString m_text;
    qsizetype m_repeats;
    QString m_from;
    QString m_to;
    qsizetype m_line;
    qsizetype m_lineStart;
    qsizetype m_lineLength;
};

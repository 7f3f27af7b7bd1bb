// SPDX-License-Identifier: MIT
#include "job/transcriptloop.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr QChar kEllipsis = u'\u2026';

// The text cut to `limit` grapheme clusters plus an ellipsis. The cut moves back to the last
// space when that keeps at least half of the text, so a word is not split without need.
QString elided(const QString &text, qsizetype limit)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype clusters = 0;
    qsizetype cut = -1;
    while (graphemes.toNextBoundary() != -1) {
        if (++clusters == limit)
            cut = graphemes.position();
    }
    if (clusters <= limit)
        return text;

    const qsizetype space = text.lastIndexOf(u' ', cut);
    if (space >= cut / 2)
        cut = space;
    QString result = text.left(cut);
    while (!result.isEmpty() && (result.back().isSpace() || result.back().isPunct()))
        result.chop(1);
    return result + kEllipsis;
}

} // namespace

TranscriptLoop::TranscriptLoop(Kind kind, QString text, qsizetype repeats, QString from, QString to, qsizetype line,
                               qsizetype lineStart, qsizetype lineLength)
    : m_kind(kind)
    , m_text(std::move(text))
    , m_repeats(repeats)
    , m_from(std::move(from))
    , m_to(std::move(to))
    , m_line(line)
    , m_lineStart(lineStart)
    , m_lineLength(lineLength)
{
}

TranscriptLoop::Kind TranscriptLoop::kind() const
{
    return m_kind;
}

QString TranscriptLoop::text() const
{
    return m_text;
}

qsizetype TranscriptLoop::repeats() const
{
    return m_repeats;
}

QString TranscriptLoop::from() const
{
    return m_from;
}

QString TranscriptLoop::to() const
{
    return m_to;
}

qsizetype TranscriptLoop::line() const
{
    return m_line;
}

qsizetype TranscriptLoop::lineStart() const
{
    return m_lineStart;
}

qsizetype TranscriptLoop::lineLength() const
{
    return m_lineLength;
}

QString TranscriptLoop::warning() const
{
    const QString quoted = elided(m_text, kQuotedCharacters);
    const int repeats = int(std::min(m_repeats, qsizetype(std::numeric_limits<int>::max())));
    if (m_kind == Kind::RepeatedLines) {
        //: %1 is the repeated text, %n how often it repeats, %2 and %3 the times it starts and ends ("12:34")
        return QCoreApplication::translate("TranscriptLoop",
                                           "Whisper may have looped: \u201C%1\u201D repeats %n times from %2 to %3. "
                                           "Skip silence, or another model or engine, may do better.",
                                           nullptr, repeats)
            .arg(quoted, m_from, m_to);
    }
    //: %1 is the repeated text, %n how often it repeats within one line, %2 the line's time ("03:10")
    return QCoreApplication::translate("TranscriptLoop",
                                       "Whisper may have looped: \u201C%1\u201D repeats %n times in the line at %2. "
                                       "Skip silence, or another model or engine, may do better.",
                                       nullptr, repeats)
        .arg(quoted, m_from);
}

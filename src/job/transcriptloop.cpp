// SPDX-License-Identifier: MIT
#include "job/transcriptloop.h"

#include <QTextBoundaryFinder>

#include <utility>

namespace {

constexpr QChar kOpeningQuote = u'\u201C';
constexpr QChar kClosingQuote = u'\u201D';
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
    const QString where = m_kind == Kind::RepeatedLines ? QStringLiteral("from %1 to %2").arg(m_from, m_to)
                                                        : QStringLiteral("in the line at %1").arg(m_from);
    return QStringLiteral("Whisper may have looped: ") + kOpeningQuote + elided(m_text, kQuotedCharacters)
           + kClosingQuote
           + QStringLiteral(" repeats %1 times %2. Skip silence, or another model or engine, may do better.")
                 .arg(QString::number(m_repeats), where);
}

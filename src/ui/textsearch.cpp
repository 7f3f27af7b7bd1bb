// SPDX-License-Identifier: MIT
#include "ui/textsearch.h"

#include <algorithm>

namespace {

// Units looked at between two looks at the clock.
constexpr qsizetype kStretchUnits = 64 * 1024;
constexpr char16_t kFirstNonAscii = 0x80;

} // namespace

void TextSearch::setNeedle(const QString &needle)
{
    m_needle = needle;
    restart();
}

const QString &TextSearch::needle() const
{
    return m_needle;
}

void TextSearch::restart()
{
    m_matches.clear();
    m_next = 0;
}

bool TextSearch::isComplete(qsizetype size) const
{
    return m_needle.isEmpty() || m_next > size - m_needle.size();
}

bool TextSearch::searchOn(QStringView text, const QDeadlineTimer &deadline)
{
    const qsizetype length = m_needle.size();
    while (!isComplete(text.size())) {
        // A match may start anywhere up to the stretch's end and run past it.
        const qsizetype before = std::min(m_next + kStretchUnits, text.size() - length + 1);
        for (qsizetype at = find(text, m_needle, m_next, before); at >= 0; at = find(text, m_needle, m_next, before)) {
            m_matches.push_back(at);
            m_next = at + length;
        }
        m_next = std::max(m_next, before);
        if (deadline.hasExpired())
            return isComplete(text.size());
    }
    return true;
}

qsizetype TextSearch::frontRemoved(qsizetype units)
{
    const auto kept = std::lower_bound(m_matches.begin(), m_matches.end(), units);
    const qsizetype gone = kept - m_matches.begin();
    m_matches.erase(m_matches.begin(), kept);
    for (qsizetype &start : m_matches)
        start -= units;
    m_next = std::max<qsizetype>(0, m_next - units);
    return gone;
}

const std::vector<qsizetype> &TextSearch::matches() const
{
    return m_matches;
}

qsizetype TextSearch::firstEndingAfter(qsizetype offset) const
{
    const qsizetype firstStart = offset - m_needle.size() + 1;
    return std::lower_bound(m_matches.begin(), m_matches.end(), firstStart) - m_matches.begin();
}

qsizetype TextSearch::find(QStringView text, QStringView needle, qsizetype from, qsizetype before)
{
    const qsizetype length = needle.size();
    if (length == 0)
        return -1;
    before = std::min(before, text.size() - length + 1);
    // Most text is ASCII: its units are tried against the first letter's two cases alone, and
    // only the rest is folded (a sign such as KELVIN folds to an ASCII letter).
    const char16_t folded = QChar(needle.front()).toCaseFolded().unicode();
    const char16_t lower = QChar(folded).toLower().unicode();
    const char16_t upper = QChar(folded).toUpper().unicode();
    const QStringView rest = needle.sliced(1);
    const char16_t *units = text.utf16();
    for (qsizetype at = from; at < before; ++at) {
        const char16_t unit = units[at];
        const bool first = unit < kFirstNonAscii ? (unit == lower || unit == upper || unit == folded)
                                                 : QChar(unit).toCaseFolded().unicode() == folded;
        if (first && text.sliced(at + 1, length - 1).compare(rest, Qt::CaseInsensitive) == 0)
            return at;
    }
    return -1;
}

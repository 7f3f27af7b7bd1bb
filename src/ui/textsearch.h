// SPDX-License-Identifier: MIT
#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringView>

#include <vector>

// The places one piece of text (the needle) occurs in a longer one that may grow at the end
// and be cut at the front, found a stretch at a time so that a long text can be searched
// across turns of the event loop. Case is ignored as QString's Qt::CaseInsensitive ignores it
// (simple case folding, one unit for one); matches do not overlap. Offsets count into the
// text as it is now.
class TextSearch final
{
public:
    // Forgets every match and starts over with `needle`; an empty one finds nothing.
    void setNeedle(const QString &needle);
    const QString &needle() const;
    // Forgets every match and starts over from the front: the text was replaced.
    void restart();
    // Searches `text` on from where the last call stopped, up to its end or until `deadline`
    // has passed (checked every few thousand units); text appended since is searched too.
    // Returns whether it reached the end.
    bool searchOn(QStringView text, const QDeadlineTimer &deadline);
    // Whether every possible place in a text of `size` units has been looked at.
    bool isComplete(qsizetype size) const;
    // The text lost `units` from its front: the matches move with it, and those that began
    // in the part cut are gone. Returns how many went.
    qsizetype frontRemoved(qsizetype units);

    // The matches' starts in order; each is needle().size() units long.
    const std::vector<qsizetype> &matches() const;
    // The index of the first match that ends after `offset`, or matches().size().
    qsizetype firstEndingAfter(qsizetype offset) const;

    // The first place at or after `from` where `needle` occurs in `text`, ignoring case, that
    // starts before `before`; -1 when there is none.
    static qsizetype find(QStringView text, QStringView needle, qsizetype from, qsizetype before);

private:
    QString m_needle;
    std::vector<qsizetype> m_matches;
    // The first offset not yet looked at.
    qsizetype m_next = 0;
};

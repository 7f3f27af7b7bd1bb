// SPDX-License-Identifier: MIT
#include "fixedtranslator.h"

#include <QByteArrayView>

#include <utility>

// Looks a text up in a fixed list given at construction, in list order, so the first entry that
// fits wins over later ones.
FixedTranslator::FixedTranslator(QList<Entry> entries, QObject *parent)
    : QTranslator(parent)
    , m_entries(std::move(entries))
{
}

QString FixedTranslator::translate(const char *context, const char *source, const char *disambiguation, int n) const
{
    for (const Entry &entry : m_entries) {
        if (QByteArrayView(entry.context) != QByteArrayView(context)
            || QByteArrayView(entry.source) != QByteArrayView(source))
            continue;
        if (entry.disambiguation && QByteArrayView(entry.disambiguation) != QByteArrayView(disambiguation))
            continue;
        // With both forms set, n = 1 gives text while n = 0 or 2 gives others; a negative n, Qt's
        // default, gives text.
        return n >= 0 && n != 1 && !entry.others.isEmpty() ? entry.others : entry.text;
    }
    return {};
}

bool FixedTranslator::isEmpty() const
{
    return m_entries.isEmpty();
}

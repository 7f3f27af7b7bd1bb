// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QTranslator>

// A translation made in the test: the words it holds for each context and source text, and
// nothing for any other. A counted text has a second form, for every count but one, as German
// and English count.
class FixedTranslator final : public QTranslator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FixedTranslator)

public:
    struct Entry
    {
        const char *context;
        const char *source;
        QString text;
        // The form for a count other than one; empty for a text without a count.
        QString others = {};
        // The disambiguation the text was marked with; null matches any.
        const char *disambiguation = nullptr;
    };

    explicit FixedTranslator(QList<Entry> entries, QObject *parent = nullptr);

    // The entry's words for `context` and `source` (its other form when `n` is a count other
    // than one); empty, so the source shows, when it holds none.
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override;
    bool isEmpty() const override;

private:
    QList<Entry> m_entries;
};

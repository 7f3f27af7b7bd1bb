// SPDX-License-Identifier: MIT
#include "base/englishplurals.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// A word's plural ending in brackets: "file(s)", "match(es)".
const QRegularExpression &pluralEnding()
{
    static const QRegularExpression ending(QStringLiteral("(?<=\\w)\\((s|es)\\)"));
    return ending;
}

class PluralTranslator final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *, const char *source, const char *, int n) const override
    {
        // A null result sends the text on to the source, as for a translator without it.
        return n < 0 ? QString() : EnglishPlurals::forms(QString::fromUtf8(source), n);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void EnglishPlurals::install(QCoreApplication &application)
{
    QCoreApplication::installTranslator(new PluralTranslator(&application));
}

QString EnglishPlurals::forms(QStringView pattern, int count)
{
    QString made;
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = pluralEnding().globalMatch(pattern);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        made += pattern.sliced(from, match.capturedStart() - from);
        if (count != 1)
            made += match.capturedView(1);
        from = match.capturedEnd();
    }
    if (from == 0)
        return {};
    made += pattern.sliced(from);
    return made;
}

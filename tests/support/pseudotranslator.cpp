// SPDX-License-Identifier: MIT
#include "pseudotranslator.h"

#include <QRegularExpression>

namespace {

// What QString::arg and QCoreApplication::translate replace: %1 to %99, localised or not, and
// the count.
const QRegularExpression &placeholder()
{
    // Puts markers round translated words and finds the words without them. translate() hands each
    // source text to pseudo(), which wraps what lies between placeholders; outside() later reads a
    // shown text and returns what no marker covers. The expression is built once and shared by the
    // calls.
    static const QRegularExpression expression(QStringLiteral("%L?(?:\\d{1,2}|n)"));
    return expression;
}

} // namespace

PseudoTranslator::PseudoTranslator(QObject *parent)
    : QTranslator(parent)
{
}

PseudoTranslator::~PseudoTranslator() = default;

QString PseudoTranslator::pseudo(const QString &source)
{
    QString made;
    qsizetype from = 0;
    // Empty runs get no markers: "%1 of %2" gives "%1⟦ of ⟧%2", with nothing before %1 or after
    // %2.
    const auto literal = [&made, &source](qsizetype start, qsizetype end) {
        if (end > start)
            made += kOpen + source.mid(start, end - start) + kClose;
    };
    QRegularExpressionMatchIterator matches = placeholder().globalMatch(source);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        literal(from, match.capturedStart());
        made += match.captured();
        from = match.capturedEnd();
    }
    literal(from, source.size());
    return made;
}

QStringList PseudoTranslator::outside(const QString &shown)
{
    QStringList pieces;
    QString piece;
    int depth = 0;
    const auto flush = [&pieces, &piece] {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces.append(trimmed);
        piece.clear();
    };
    for (const QChar c : shown) {
        if (c == kOpen) {
            // Only the outermost opening marker ends a piece; deeper ones, as in a text translated
            // twice, just count.
            if (depth++ == 0)
                flush();
        } else if (c == kClose) {
            // A closing marker without its opening one leaves the depth at 0, so the text after it
            // still counts as outside.
            depth = std::max(0, depth - 1);
        } else if (depth == 0) {
            piece += c;
        }
    }
    flush();
    return pieces;
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    if (!sourceText)
        return {};
    return pseudo(QString::fromUtf8(sourceText));
}

bool PseudoTranslator::isEmpty() const
{
    return false;
}

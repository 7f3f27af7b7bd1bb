// SPDX-License-Identifier: MIT
#include "pipeline/timevalues.h"

#include "job/transcripttext.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr qint64 kSecondsPerMinute = 60;

// A C locale of our own, so the process locale (a German one, say) never changes how a
// number reads.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

bool isCWhiteSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// Plain digits with at most one point and at most kExactDigits digits: the number as a
// quotient of two integers that doubles hold exactly, which IEEE division rounds as strtod does.
// Tool output reads hundreds of thousands of these; strtod's general path costs several times more.
std::optional<double> readPlainDecimal(QStringView text)
{
    constexpr int kExactDigits = 15;
    constexpr double kPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr qint64 kDecimalBase = 10;
    qint64 numerator = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool point = false;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= u'0' && unit <= u'9') {
            if (++digits > kExactDigits)
                return std::nullopt;
            numerator = numerator * kDecimalBase + (unit - u'0');
            fractionDigits += point ? 1 : 0;
        } else if (unit == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return double(numerator) / kPowersOfTen[fractionDigits];
}

} // namespace

std::optional<double> TimeValues::readDecimal(QStringView text)
{
    if (const std::optional<double> plain = readPlainDecimal(text))
        return plain;
    if (text.isEmpty() || isCWhiteSpace(text.front()))
        return std::nullopt;
    // strtod reads ASCII only; anything else is left over and so not a number.
    for (const QChar c : text) {
        if (c.unicode() == 0 || c.unicode() >= 0x80)
            return std::nullopt;
    }
    // Tool output reads thousands of numbers a second: short ones are copied to the stack.
    constexpr qsizetype kShortText = 64;
    char shortCopy[kShortText];
    QByteArray longCopy;
    const char *bytes = shortCopy;
    if (text.size() < kShortText) {
        for (qsizetype i = 0; i < text.size(); ++i)
            shortCopy[i] = char(text[i].unicode());
        shortCopy[text.size()] = '\0';
    } else {
        longCopy = text.toLatin1();
        bytes = longCopy.constData();
    }
    char *end = nullptr;
    const double value = strtod_l(bytes, &end, cLocale());
    if (end != bytes + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> TimeValues::seconds(QStringView text)
{
    // The pieces between colons, empty ones skipped, by hand: a tokenizer costs more than the
    // numbers' reading.
    std::optional<double> value;
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype colon = text.indexOf(u':', from);
        if (colon < 0)
            colon = text.size();
        if (colon > from) {
            if (const auto number = readDecimal(text.sliced(from, colon - from)))
                value = value.value_or(0.0) * kSecondsPerMinute + *number;
        }
        from = colon + 1;
    }
    return value;
}

QString TimeValues::shortTime(QStringView text)
{
    const std::optional<double> t = seconds(text);
    // A time no clock can show keeps its own text.
    if (!t || !TranscriptText::hasClock(*t))
        return text.toString();
    return TranscriptText::clock(*t);
}

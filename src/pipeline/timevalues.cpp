#include "pipeline/timevalues.h"

#include <QByteArray>
#include <QStringTokenizer>

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;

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

} // namespace

std::optional<double> TimeValues::readDecimal(QStringView text)
{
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
    std::optional<double> value;
    for (const QStringView piece : text.tokenize(u':', Qt::SkipEmptyParts)) {
        if (const auto number = readDecimal(piece))
            value = value.value_or(0.0) * kSecondsPerMinute + *number;
    }
    return value;
}

QString TimeValues::shortTime(QStringView text)
{
    const std::optional<double> t = seconds(text);
    // 2^63 itself does not fit a signed 64-bit count; such times keep their own text.
    constexpr double kLimit = 9223372036854775808.0;
    if (!t || !std::isfinite(*t) || *t >= kLimit || *t <= -kLimit)
        return text.toString();

    const auto n = static_cast<qint64>(std::trunc(*t));
    const qint64 minutes = (n % kSecondsPerHour) / kSecondsPerMinute;
    const qint64 secs = n % kSecondsPerMinute;
    if (n >= kSecondsPerHour)
        return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(n / kSecondsPerHour),
                                 static_cast<long long>(minutes), static_cast<long long>(secs));
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(secs));
}

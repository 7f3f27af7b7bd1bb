// SPDX-License-Identifier: MIT
#include "job/transcripttext.h"

#include <cmath>

namespace {

// Turns segments into the lines of a transcript, and works out a line's length without building
// it. The length is computed apart from the text, so clockLength() and lineLength() have to change
// together with clock() and appendLine(). of() uses the lengths to reserve its string once, then
// appends the lines in order.
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;
// 2^63 itself does not fit a signed 64-bit count.
constexpr double kLimit = 9223372036854775808.0;
// What a line adds around the time: "[" before it, "]  " after it.
constexpr qsizetype kTimeDecoration = 4;
// "MM:SS", and what H:MM:SS adds after the hours: ":MM:SS".
constexpr qsizetype kMinutesClockLength = 5;
constexpr qsizetype kAfterHoursLength = 6;
constexpr qint64 kDecimalBase = 10;

// Counts the digits of the hours, which are not padded: 36000 s is 10 hours, two digits plus 6,
// the 8 units of "10:00:00".
qsizetype clockLength(double seconds)
{
    // The placeholder "--:--" is as long as "MM:SS".
    if (!TranscriptText::hasClock(seconds))
        return kMinutesClockLength;
    qint64 hours = static_cast<qint64>(std::trunc(seconds)) / kSecondsPerHour;
    if (hours == 0)
        return kMinutesClockLength;
    qsizetype digits = 0;
    for (; hours > 0; hours /= kDecimalBase)
        ++digits;
    return digits + kAfterHoursLength;
}

} // namespace

bool TranscriptText::hasClock(double seconds)
{
    // The upper bound is strict because converting 2^63 to qint64 would be undefined; clock() and
    // clockLength() ask here before they convert.
    return std::isfinite(seconds) && seconds >= 0.0 && seconds < kLimit;
}

QString TranscriptText::clock(double seconds)
{
    if (!TranscriptText::hasClock(seconds))
        return QStringLiteral("--:--");
    // 3725.9 s is cut to 3725: 1 hour, 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds, so
    // "1:02:05".
    const auto n = static_cast<qint64>(std::trunc(seconds));
    const qint64 minutes = (n % kSecondsPerHour) / kSecondsPerMinute;
    const qint64 secs = n % kSecondsPerMinute;
    if (n >= kSecondsPerHour)
        return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(n / kSecondsPerHour),
                                 static_cast<long long>(minutes), static_cast<long long>(secs));
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(secs));
}

void TranscriptText::appendLine(QString &text, const TranscriptSegment &segment)
{
    text.append(u'[').append(clock(segment.start)).append(u"]  ").append(segment.text).append(u'\n');
}

qsizetype TranscriptText::lineLength(const TranscriptSegment &segment)
{
    return clockLength(segment.start) + kTimeDecoration + segment.text.size();
}

QString TranscriptText::of(const QList<TranscriptSegment> &segments, qsizetype from)
{
    QString text;
    if (from >= segments.size())
        return text;
    qsizetype length = 0;
    // The 1 is the line feed, which lineLength() leaves out.
    for (qsizetype i = from; i < segments.size(); ++i)
        length += lineLength(segments[i]) + 1;
    text.reserve(length);
    for (qsizetype i = from; i < segments.size(); ++i)
        appendLine(text, segments[i]);
    return text;
}

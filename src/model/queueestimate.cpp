// SPDX-License-Identifier: MIT
#include "model/queueestimate.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;

} // namespace

std::optional<double> QueueEstimate::secondsLeft(const Measured &measured, const QList<Pending> &pending)
{
    if (measured.jobs <= 0 || measured.workSeconds <= 0)
        return std::nullopt;
    const double meanJob = measured.workSeconds / measured.jobs;
    const bool haveRate = measured.rateAudioSeconds > 0 && measured.rateWorkSeconds > 0;
    double left = 0;
    for (const Pending &job : pending) {
        // With 1200 s of audio done in 300 s of work, a job of 600 s counts as 150 s. The mean
        // stands in when either the length or the rate is missing.
        const double whole = job.audioSeconds && haveRate
                                 ? *job.audioSeconds * measured.rateWorkSeconds / measured.rateAudioSeconds
                                 : meanJob;
        // A job that has overrun its estimate adds nothing, rather than taking time away from the
        // others.
        left += std::max(0.0, whole - job.elapsedSeconds);
    }
    return left;
}

QString QueueEstimate::footer(int waiting, std::optional<double> secondsLeft)
{
    const bool estimated = secondsLeft && std::isfinite(*secondsLeft) && *secondsLeft > 0;
    if (!estimated)
        //: The job list's footer: how many jobs wait.
        return waiting > 0 ? tr("%n waiting", nullptr, waiting) : QString();
    const QString left = timeLeft(*secondsLeft);
    if (waiting <= 0)
        return left;
    //: The job list's footer: how many jobs wait, then how long the rest will take ("about 25 min left").
    return tr("%n waiting \u00b7 %1", nullptr, waiting).arg(left);
}

QString QueueEstimate::timeLeft(double seconds)
{
    if (seconds < kSecondsPerMinute)
        return tr("less than a minute left");
    const auto minutes = static_cast<qint64>(std::llround(seconds / kSecondsPerMinute));
    if (minutes < kMinutesPerHour)
        //: Minutes, abbreviated as the job list's footer has little room.
        return tr("about %n min left", nullptr, int(minutes));
    const qint64 hours = minutes / kMinutesPerHour;
    const qint64 rest = minutes % kMinutesPerHour;
    if (rest == 0)
        //: Hours, abbreviated as the job list's footer has little room.
        return tr("about %n h left", nullptr, int(hours));
    //: %1 hours and %2 minutes, abbreviated as the job list's footer has little room.
    return tr("about %1 h %2 min left").arg(hours).arg(rest);
}

QString QueueEstimate::jobSummary(double audioSeconds, double workSeconds)
{
    // To one decimal, towards the slow side: the words never claim more speed than was
    // measured. Below real time a factor ("0.4x") reads as fast; the words turn round there.
    constexpr double kTenths = 10.0;
    // What the division leaves over a whole tenth (10 / 0.4 is 25.000000000000004).
    constexpr double kSlack = 1e-9;
    const double factor = workSeconds > 0 ? audioSeconds / workSeconds : 0;
    const double faster = std::floor(factor * kTenths + kSlack) / kTenths;
    QString speed;
    if (faster >= 1 || factor <= 0) {
        //: How fast a job went: %1 is how many times faster than the audio plays ("3.9").
        speed = tr("%1\u00d7 real time").arg(QLocale().toString(faster, 'f', 1));
    } else {
        const double slower = std::ceil(workSeconds / audioSeconds * kTenths - kSlack) / kTenths;
        //: How fast a job went: %1 is how many times slower than the audio plays ("2.5").
        speed = tr("%1\u00d7 slower than real time").arg(QLocale().toString(slower, 'f', 1));
    }
    //: A done job: %1 is its audio's length, %2 how long the work took (both M:SS), %3 how fast that was.
    return tr("%1 of audio in %2 \u00b7 %3").arg(clock(audioSeconds), clock(workSeconds), speed);
}

QString QueueEstimate::clock(double seconds)
{
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds) : 0;
    const qint64 hours = whole / kSecondsPerHour;
    const qint64 minutes = whole % kSecondsPerHour / kSecondsPerMinute;
    const qint64 secs = whole % kSecondsPerMinute;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(secs, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(secs, 2, 10, QLatin1Char('0'));
}

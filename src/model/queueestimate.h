// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// How long the rest of the queue will take, from the speed measured on the jobs done in this
// run, and the texts that tell it.
class QueueEstimate final
{
    Q_DECLARE_TR_FUNCTIONS(QueueEstimate)

public:
    // What this run has measured so far.
    struct Measured
    {
        // Done jobs and the seconds they took in all.
        int jobs = 0;
        double workSeconds = 0;
        // The done jobs whose length is known: their audio and the seconds they took.
        double rateAudioSeconds = 0;
        double rateWorkSeconds = 0;
    };

    // A job still to do: its length when known, and for the running one the seconds it has
    // been at work.
    struct Pending
    {
        std::optional<double> audioSeconds;
        double elapsedSeconds = 0;
    };

    QueueEstimate() = delete;

    // The seconds left for `pending`: a job of known length at the measured real-time
    // factor, one of unknown length at the mean time of a done job, less what it has been at
    // work already. None until a job is done.
    static std::optional<double> secondsLeft(const Measured &measured, const QList<Pending> &pending);

    // "4 waiting · about 25 min left", "about 3 min left", "4 waiting", or "" with nothing to
    // tell, in the installed language.
    static QString footer(int waiting, std::optional<double> secondsLeft);
    // "12:34 of audio in 3:10 · 3.9× real time" from real time up (the factor cut to one
    // decimal), "0:10 of audio in 0:25 · 2.5× slower than real time" below it (the slowness
    // rounded up to one). No work time reads as "0.0× real time". In the installed language,
    // with the locale's decimal sign ("3,9×" in French).
    static QString jobSummary(double audioSeconds, double workSeconds);
    // M:SS, or H:MM:SS from one hour on; whole seconds, rounded.
    static QString clock(double seconds);

private:
    // "about 25 min left", for a positive number of seconds.
    static QString timeLeft(double seconds);
};

// SPDX-License-Identifier: MIT
// How long the loop scan of a finished transcript takes, and that it grows linearly.

#include "figure.h"

#include "job/transcripttext.h"
#include "pipeline/loopscan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

constexpr int kSegments = 200'000;
constexpr int kRounds = 15;
constexpr int kLoopLength = 40;
constexpr double kSecondsPerSegment = 4.0;
constexpr double kScanTargetMs = 200;
// Twice the segments should take twice the time; a quadratic scan would take four times. The
// margin is for a busy machine.
constexpr double kLinearRatioTarget = 3.0;

const QStringList kWords = {
    QStringLiteral("the"),    QStringLiteral("starter"), QStringLiteral("has"),    QStringLiteral("to"),
    QStringLiteral("be"),     QStringLiteral("fed"),     QStringLiteral("twice"),  QStringLiteral("a"),
    QStringLiteral("day"),    QStringLiteral("and"),     QStringLiteral("kept"),   QStringLiteral("in"),
    QStringLiteral("fridge"), QStringLiteral("between"), QStringLiteral("bakes,"), QStringLiteral("really."),
};

// A transcript of `segments` lines of `words` words each, all different, that ends in a loop
// of "Thank you." so the scan has something to report.
QList<TranscriptSegment> transcript(int segments, int words)
{
    QList<TranscriptSegment> text;
    for (int i = 0; i < segments; ++i) {
        QString line;
        if (i >= segments - kLoopLength) {
            line = QStringLiteral("Thank you.");
        } else {
            for (int w = 0; w < words; ++w)
                line += kWords[(i * 7 + w * 3 + w * w) % kWords.size()] + u' ';
            line += QString::number(i) + u'.';
        }
        text.append(TranscriptSegment{i * kSecondsPerSegment, (i + 1) * kSecondsPerSegment, line, {}});
    }
    return text;
}

// One full scan, in milliseconds.
double scanMs(const QList<TranscriptSegment> &text)
{
    QElapsedTimer clock;
    clock.start();
    const std::optional<TranscriptLoop> loop = LoopScan::find(text);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!loop || loop->repeats() != kLoopLength)
        qFatal("the scan missed the loop at the end");
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bool allHold = true;

    // Segments of about a dozen words, as Whisper makes them, hold the scan to the target; long
    // ones, which the phrase check looks into, get the same budget per character.
    double budgetPerUnit = 0;
    for (const int words : {12, 45}) {
        const QList<TranscriptSegment> full = transcript(kSegments, words);
        const qsizetype characters = TranscriptText::of(full).size();
        if (budgetPerUnit == 0)
            budgetPerUnit = kScanTargetMs / double(characters);
        const QList<TranscriptSegment> half = transcript(kSegments / 2, words);
        // The fastest of several rounds, the two sizes taken in turn, so other work on the
        // machine weighs on both alike.
        double fullMs = std::numeric_limits<double>::max();
        double halfMs = fullMs;
        for (int round = 0; round < kRounds; ++round) {
            halfMs = std::min(halfMs, scanMs(half));
            fullMs = std::min(fullMs, scanMs(full));
        }
        const Figure time(QStringLiteral("loop scan of 200,000 segments of %1 words (%2 M characters)")
                              .arg(words)
                              .arg(double(characters) / 1e6, 0, 'f', 1),
                          fullMs, QStringLiteral(" ms"), budgetPerUnit * double(characters));
        const Figure ratio(QStringLiteral("loop scan of 200,000 vs 100,000 segments of %1 words").arg(words),
                           fullMs / halfMs, QStringLiteral("x"), kLinearRatioTarget);
        time.print();
        ratio.print();
        allHold &= time.holds() && ratio.holds();
    }
    return allHold ? 0 : 1;
}

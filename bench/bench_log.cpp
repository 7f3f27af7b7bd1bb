// SPDX-License-Identifier: MIT
// How the job's log and transcript cost grows with their size, and what 100 finished jobs
// with full logs hold in memory.

#include "figure.h"
#include "peakmemory.h"
#include "samples.h"

#include "job/job.h"
#include "job/source.h"
#include "job/stage.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kRepetitions = 400;
// Nine appends add 9 × 100 = 900 characters, so a log prefilled with 299,000 ends at 299,900.
constexpr int kAppendsPerRepetition = 9; // 9 lines of 100 characters keep 299,000 under the cap
// A multiple of 1,000, because jobWithLog() fills only in whole lines of that size.
constexpr qsizetype kPrefill = 299'000;
constexpr int kSegments = 200'000;
constexpr int kSegmentWindow = 1000;
constexpr int kFinishedJobs = 100;
constexpr double kCostRatioTarget = 2.0;
constexpr double kMemoryTargetMb = 300;

const QUrl kFile = QUrl::fromLocalFile(QStringLiteral("/tmp/talk.mov"));

// A job whose log holds `characters` one-byte characters, in lines of 1,000 with their feeds.
std::unique_ptr<Job> jobWithLog(qsizetype characters)
{
    // Each line is 999 characters and its line feed, so 299,000 characters take 299 appends. A
    // remainder under 1,000 is left out: 2,500 would give two lines, and 0 gives an empty log.
    auto job = std::make_unique<Job>(Source::file(kFile));
    const QString line(999, u'x');
    for (qsizetype filled = 0; filled + 1000 <= characters; filled += 1000)
        job->appendLog(line);
    return job;
}

// Median cost of appending a 99-character line to a log that holds `prefill` characters.
double appendCost(qsizetype prefill, const QString &line)
{
    // Each sample is the time in nanoseconds of all nine appends together, not of one. That is
    // enough because the caller only divides two such results.
    std::vector<double> samples;
    samples.reserve(kRepetitions);
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
        // A fresh job each time, built before the clock starts: the log is at the wanted size
        // again and the cost of filling it stays out of the sample.
        const std::unique_ptr<Job> job = jobWithLog(prefill);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kAppendsPerRepetition; ++i)
            job->appendLog(line);
        samples.push_back(double(clock.nsecsElapsed()));
    }
    return Samples::median(std::move(samples));
}

TranscriptSegment segmentAt(int index)
{
    // Segment 1 runs from 1.0 to 2.0 s, segment 2 from 2.0 to 3.0 s, so the times follow on
    // without gaps.
    return TranscriptSegment{
        double(index), index + 1.0, QStringLiteral("Segment number %1 of the stand-in talk.").arg(index), {}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bool allHold = true;

    const QString ascii = QString(98, u'a') + u'.';
    // Each turn adds three visible characters: an accented e from two code points, a thumb with a
    // skin tone, and a z. 33 turns make 99, as many as the plain line, but each turn is 7 UTF-16
    // units, so the string's size() is 231.
    QString mixed;
    for (int i = 0; i < 33; ++i)
        mixed += QStringLiteral("e\u0301") + QStringLiteral("\U0001F44D\U0001F3FD") + u'z';

    for (const auto &[name, line] :
         {std::pair{QStringLiteral("plain"), ascii}, std::pair{QStringLiteral("accents and emoji"), mixed}}) {
        // The same line goes into both logs, so the ratio shows what the size of the log costs and
        // not what the text costs.
        const double empty = appendCost(0, line);
        const double atCap = appendCost(kPrefill, line);
        const Figure figure(QStringLiteral("log append at 299,000 characters vs empty (%1 lines)").arg(name),
                            atCap / empty, QStringLiteral("x"), kCostRatioTarget);
        figure.print();
        allHold &= figure.holds();
    }

    {
        // The same segments appended over and over: the first window against the one that ends
        // at the 200,000th segment.
        std::vector<double> first;
        std::vector<double> last;
        constexpr int kRounds = 5;
        for (int round = 0; round < kRounds; ++round) {
            // A new job each round, so the first window always starts from an empty transcript.
            // Five rounds give 5,000 samples for each window.
            Job job(Source::file(kFile));
            QElapsedTimer clock;
            for (int segment = 1; segment <= kSegments; ++segment) {
                // Built before the clock starts, so formatting the text is not counted as append
                // time.
                const TranscriptSegment line = segmentAt(segment);
                // True for segments 1 to 1,000 and 199,001 to 200,000. Those between are appended
                // untimed, only to make the transcript long.
                const bool timed = segment <= kSegmentWindow || segment > kSegments - kSegmentWindow;
                if (timed)
                    clock.start();
                job.appendSegment(line);
                if (timed)
                    (segment <= kSegmentWindow ? first : last).push_back(double(clock.nsecsElapsed()));
            }
        }
        // With medians, a few slow appends, such as one that has to move a growing buffer, hardly
        // shift the figure.
        const Figure figure(QStringLiteral("transcript append of the 200,000th segment vs the first"),
                            Samples::median(last) / Samples::median(first), QStringLiteral("x"), kCostRatioTarget);
        figure.print();
        allHold &= figure.holds();
    }

    {
        // The vector keeps all the jobs alive until the peak is read below. Dropping them inside
        // the loop would measure one job instead of 100.
        std::vector<std::unique_ptr<Job>> finished;
        for (int i = 0; i < kFinishedJobs; ++i) {
            auto job = jobWithLog(Job::kLogCapCharacters);
            job->setStage(Stage::done());
            finished.push_back(std::move(job));
        }
        // The peak belongs to the whole process, so what the append and transcript runs above
        // needed counts towards it too.
        const Figure figure(QStringLiteral("peak memory with 100 finished jobs holding full logs"),
                            peakResidentMegabytes(), QStringLiteral(" MB"), kMemoryTargetMb);
        figure.print();
        allHold &= figure.holds();
    }

    return allHold ? 0 : 1;
}

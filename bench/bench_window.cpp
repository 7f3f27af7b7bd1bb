// SPDX-License-Identifier: MIT
// The window under a flood of tool output: a transcription printing 200,000 segments and
// 200,000 log lines while the main window shows the job, first on the Transcript tab, then on
// the Log tab, against the same job with no window; and the longest stall of the event loop.

#include "benchjobs.h"
#include "eventwait.h"
#include "figure.h"
#include "samples.h"
#include "stallmeter.h"

#include "job/job.h"
#include "model/appmodel.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "tools/toollocator.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kRounds = 6;
// Headless, the Transcript tab, the Log tab.
constexpr int kModes = 3;
constexpr double kInputSeconds = 5;
constexpr double kWindowTarget = 1.2;
constexpr double kStallTargetMs = 50;
// Time for a new window to come up and paint before the clock starts.
constexpr int kSettleMs = 300;
constexpr int kTranscriptTab = 0;
constexpr int kLogTab = 1;

struct Run
{
    double milliseconds = 0;
    double longestStallMs = 0;
    bool done = false;
};

// One flood job; with `tab`, in a main window that shows it on that tab.
Run floodJob(const ToolLocator &locator, const QString &input, std::optional<int> tab)
{
    AppModel model(&locator);
    std::optional<MainWindow> window;
    if (tab) {
        window.emplace(&model);
        window->resize(1100, 760);
        window->show();
        model.setDetailTab(*tab);
        EventWait::settle(kSettleMs);
    }

    StallMeter meter;
    meter.start();
    QElapsedTimer clock;
    clock.start();
    const std::shared_ptr<Job> job = BenchJobs::runFileJob(model, input);
    Run run;
    run.milliseconds = clock.nsecsElapsed() / 1e6;
    meter.stop();
    run.longestStallMs = meter.longestStallMs();
    run.done = job->stage() == Stage::done() && (!tab || model.selectedJob() == job);
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    PipelineFixture::isolateHomeAndSettings(root.path(), QStringLiteral("bench_window"));
    Settings::registerDefaults();
    Settings::setOutputDirectory(QDir(root.path()).filePath(QStringLiteral("out")));

    const QString tools = QDir(root.path()).filePath(QStringLiteral("bin"));
    PipelineFixture::makeToolFolder(tools);
    QProcessEnvironment flood;
    flood.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("200000"));
    flood.insert(QStringLiteral("WHISPER_STANDIN_LOG_LINES"), QStringLiteral("200000"));
    flood.insert(QStringLiteral("WHISPER_STANDIN_SEGMENT_SECONDS"), QStringLiteral("0.01"));
    const ToolLocator locator = PipelineFixture::locatorFor(tools, flood);
    const QString input = QDir(root.path()).filePath(QStringLiteral("talk.wav"));
    PipelineFixture::makeAudio(input, kInputSeconds);

    std::vector<double> headless;
    std::vector<double> transcript;
    std::vector<double> log;
    double stallTranscript = 0;
    double stallLog = 0;
    double stallHeadless = 0;
    bool allDone = true;
    // The order of the three runs turns round by round, so whatever drifts during a round
    // (the page cache filling with the stand-in's files, say) hits each of them alike.
    for (int round = 0; round < kRounds; ++round) {
        for (int turn = 0; turn < kModes; ++turn) {
            const int mode = (round + turn) % kModes;
            const std::optional<int> tab = mode == 0 ? std::nullopt
                                                     : std::optional<int>(mode == 1 ? kTranscriptTab : kLogTab);
            const Run run = floodJob(locator, input, tab);
            allDone &= run.done;
            (mode == 0 ? headless : mode == 1 ? transcript : log).push_back(run.milliseconds);
            double &stall = mode == 0 ? stallHeadless : mode == 1 ? stallTranscript : stallLog;
            stall = std::max(stall, run.longestStallMs);
        }
    }

    QTextStream out(stdout);
    out << "flood job: " << Samples::median(headless) << " ms headless, " << Samples::median(transcript)
        << " ms on the Transcript tab, " << Samples::median(log) << " ms on the Log tab; longest stall headless "
        << stallHeadless << " ms" << Qt::endl;
    const QList<Figure> figures = {
        Figure(QStringLiteral("flood with the window on the Transcript tab vs headless"),
               Samples::median(transcript) / Samples::median(headless), QStringLiteral("x"), kWindowTarget),
        Figure(QStringLiteral("flood with the window on the Log tab vs headless"),
               Samples::median(log) / Samples::median(headless), QStringLiteral("x"), kWindowTarget),
        Figure(QStringLiteral("longest main-thread stall, Transcript tab"), stallTranscript, QStringLiteral(" ms"),
               kStallTargetMs),
        Figure(QStringLiteral("longest main-thread stall, Log tab"), stallLog, QStringLiteral(" ms"), kStallTargetMs),
    };
    bool allHold = allDone;
    for (const Figure &figure : figures) {
        figure.print();
        allHold &= figure.holds();
    }
    if (!allDone)
        out << "a flood job did not end done; the figures above are not to be trusted" << Qt::endl;
    return allHold ? 0 : 1;
}

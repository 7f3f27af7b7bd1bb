// SPDX-License-Identifier: MIT
// The cost of one output line of the selected job in the main window, with 10 and with 10,000
// jobs waiting behind it, side by side: a line adds to the job's transcript and log, and the
// window follows; nothing it does may visit the waiting jobs.

#include "eventwait.h"
#include "figure.h"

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
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

constexpr int kSmallQueue = 10;
constexpr int kLargeQueue = 10000;
constexpr int kLines = 20000;
constexpr int kRounds = 5;
constexpr double kPerLineTarget = 1.2;
// Time for a new window to come up and paint before the clock starts.
constexpr int kSettleMs = 300;
constexpr int kTranscriptTab = 0;

// The microseconds one line of the selected, transcribing job costs in a shown window with
// `waiting` jobs queued behind it (none starts: no tool is found).
double perLine(const ToolLocator &locator, const QString &folder, int waiting)
{
    AppModel model(&locator);
    QList<QUrl> files;
    files.reserve(waiting + 1);
    for (int i = 0; i <= waiting; ++i)
        files.append(QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("waiting-%1.wav").arg(i))));
    model.add(files);
    const std::shared_ptr<Job> job = model.jobs().first();
    model.setSelection(job->id());
    model.setDetailTab(kTranscriptTab);
    job->setStage(Stage::transcribing());

    MainWindow window(&model);
    window.resize(1100, 760);
    window.show();
    EventWait::settle(kSettleMs);

    QElapsedTimer clock;
    clock.start();
    for (int line = 0; line < kLines; ++line) {
        const QString text = QStringLiteral("[%1:%2]  Words of segment %3.")
                                 .arg(line / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(line % 60, 2, 10, QLatin1Char('0'))
                                 .arg(line);
        job->appendSegment(
            TranscriptSegment{double(line), line + 1.0, QStringLiteral("Words of segment %1.").arg(line), {}});
        job->appendLog(text);
        job->setProgress(double(line) / kLines);
        QCoreApplication::processEvents();
    }
    // What the window put off until the event loop is part of the lines' cost.
    EventWait::settle(0);
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e3 / kLines;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    PipelineFixture::isolateHomeAndSettings(root.path(), QStringLiteral("bench_window_lines"));
    Settings::registerDefaults();
    const QString empty = QDir(root.path()).filePath(QStringLiteral("no tools"));
    QDir().mkpath(empty);
    const ToolLocator locator = PipelineFixture::locatorFor(empty);

    double small = std::numeric_limits<double>::max();
    double large = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        small = std::min(small, perLine(locator, root.path(), kSmallQueue));
        large = std::min(large, perLine(locator, root.path(), kLargeQueue));
    }

    QTextStream out(stdout);
    out << "per line of the selected job: " << small << " us with " << kSmallQueue << " waiting, " << large
        << " us with " << kLargeQueue << " waiting" << Qt::endl;
    const Figure figure(QStringLiteral("an output line, %1 vs %2 waiting jobs").arg(kLargeQueue).arg(kSmallQueue),
                        large / small, QStringLiteral("x"), kPerLineTarget);
    figure.print();
    return figure.holds() ? 0 : 1;
}

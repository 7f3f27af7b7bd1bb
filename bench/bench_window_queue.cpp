// SPDX-License-Identifier: MIT
// Many jobs handed to the main window at once, at 200 and at 4,000 jobs side by side: the cost
// per job of adding them, and of running them through the queue (each starts, fails at once on
// a file that is not there, and the next one starts). Neither may grow with the queue.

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
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

constexpr int kSmallQueue = 200;
constexpr int kLargeQueue = 4000;
constexpr int kRounds = 3;
constexpr double kPerJobTarget = 1.5;
constexpr int kSettleMs = 300;

struct PerJob
{
    double addMs = std::numeric_limits<double>::max();
    double runMs = std::numeric_limits<double>::max();
};

// Adds `count` jobs for missing files to a shown window and runs them all to their end; keeps
// the fastest per-job figures seen in `best`.
bool runQueue(const ToolLocator &locator, const QString &folder, int count, PerJob &best)
{
    AppModel model(&locator);
    MainWindow window(&model);
    window.resize(1100, 760);
    window.show();
    EventWait::settle(kSettleMs);

    QList<QUrl> files;
    files.reserve(count);
    // Names of their own, so that nothing else in a job's way depends on how many came before.
    for (int i = 0; i < count; ++i)
        files.append(QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("missing-%1.wav").arg(i))));

    QElapsedTimer clock;
    clock.start();
    model.add(files);
    // Whatever the window put off until the event loop (the list's layout) is part of adding.
    QApplication::processEvents();
    const double addMs = clock.nsecsElapsed() / 1e6;

    const std::shared_ptr<Job> last = model.jobs().last();
    clock.restart();
    QEventLoop loop;
    QObject::connect(last.get(), &Job::changed, &loop, [&] {
        if (last->stage().isFinished())
            loop.quit();
    });
    if (!last->stage().isFinished())
        loop.exec();
    const double runMs = clock.nsecsElapsed() / 1e6;

    best.addMs = std::min(best.addMs, addMs / count);
    best.runMs = std::min(best.runMs, runMs / count);
    const auto &jobs = model.jobs();
    return std::all_of(jobs.cbegin(), jobs.cend(),
                       [](const std::shared_ptr<Job> &job) { return job->stage().kind() == Stage::Kind::Failed; });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    PipelineFixture::isolateHomeAndSettings(root.path(), QStringLiteral("bench_window_queue"));
    Settings::registerDefaults();
    Settings::setOutputDirectory(QDir(root.path()).filePath(QStringLiteral("out")));
    const QString tools = QDir(root.path()).filePath(QStringLiteral("bin"));
    PipelineFixture::makeToolFolder(tools);
    const ToolLocator locator = PipelineFixture::locatorFor(tools);

    PerJob small;
    PerJob large;
    bool allFailed = true;
    for (int round = 0; round < kRounds; ++round) {
        allFailed &= runQueue(locator, root.path(), kSmallQueue, small);
        allFailed &= runQueue(locator, root.path(), kLargeQueue, large);
    }

    QTextStream out(stdout);
    out << "per job, " << kSmallQueue << " jobs: " << small.addMs * 1000 << " us to add, " << small.runMs * 1000
        << " us to run; " << kLargeQueue << " jobs: " << large.addMs * 1000 << " us to add, " << large.runMs * 1000
        << " us to run" << Qt::endl;
    const QList<Figure> figures = {
        Figure(QStringLiteral("adding a job, %1 vs %2 jobs").arg(kLargeQueue).arg(kSmallQueue),
               large.addMs / small.addMs, QStringLiteral("x"), kPerJobTarget),
        Figure(QStringLiteral("starting and running a job, %1 vs %2 jobs").arg(kLargeQueue).arg(kSmallQueue),
               large.runMs / small.runMs, QStringLiteral("x"), kPerJobTarget),
    };
    bool allHold = allFailed;
    for (const Figure &figure : figures) {
        figure.print();
        allHold &= figure.holds();
    }
    if (!allFailed)
        out << "a job did not fail on its missing file; the figures above are not to be trusted" << Qt::endl;
    return allHold ? 0 : 1;
}

// SPDX-License-Identifier: MIT
// Adding a folder of 10,000 media files through the main window, Add answered as soon as it is
// asked: the time until the last job is listed against `find` listing the same tree, the
// longest stall of the event loop while the jobs come in, and the memory each queued job takes.

#include "eventwait.h"
#include "figure.h"
#include "peakmemory.h"
#include "samples.h"
#include "stallmeter.h"

#include "model/appmodel.h"
#include "model/folderscan.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "tools/toollocator.h"
#include "ui/contentview.h"
#include "ui/joblist.h"
#include "ui/joblistmodel.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;
constexpr int kFiles = kFolders * kFilesPerFolder;
constexpr double kFindTarget = 2.0;
constexpr double kStallTargetMs = 50;
constexpr double kKilobytesPerJobTarget = 20;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr int kSettleMs = 300;
constexpr int kWaitMs = 120'000;

// A semester: folders of lectures, each with slides and a hidden file beside the media.
void makeTree(const QString &root)
{
    const QDir dir(root);
    for (int folder = 1; folder <= kFolders; ++folder) {
        const QString course = QStringLiteral("course %1").arg(folder);
        dir.mkpath(course);
        for (int file = 1; file <= kFilesPerFolder; ++file)
            QFile(dir.filePath(course + QStringLiteral("/lecture %1.mp4").arg(file))).open(QIODevice::WriteOnly);
        QFile(dir.filePath(course + QStringLiteral("/slides.pdf"))).open(QIODevice::WriteOnly);
        QFile(dir.filePath(course + QStringLiteral("/.index"))).open(QIODevice::WriteOnly);
    }
}

double findMs(const QString &root)
{
    QElapsedTimer clock;
    clock.start();
    QProcess find;
    find.start(QStringLiteral("/usr/bin/find"), {root, QStringLiteral("-type"), QStringLiteral("f")});
    find.waitForFinished(kWaitMs);
    const QByteArray listed = find.readAllStandardOutput();
    const double ms = clock.nsecsElapsed() / 1e6;
    return listed.count('\n') > kFiles ? ms : -1;
}

struct Run
{
    double milliseconds = 0;
    double longestStallMs = 0;
    double kilobytesPerJob = 0;
    bool complete = false;
};

Run addFolder(const ToolLocator &locator, const QString &root)
{
    AppModel model(&locator);
    MainWindow window(&model);
    window.resize(1100, 760);
    window.show();
    EventWait::settle(kSettleMs);
    JobListModel *rows = window.findChild<JobList *>()->rows();
    const double before = peakResidentMegabytes();

    StallMeter meter;
    meter.start();
    QElapsedTimer clock;
    clock.start();
    // The loop sleeps between events: polling it would take a core from the scan.
    QEventLoop listed;
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, &listed, [rows, &listed] {
        if (rows->rowCount() >= kFiles)
            listed.quit();
    });
    QTimer::singleShot(kWaitMs, &listed, &QEventLoop::quit);
    // So many files are asked about once listed: Add, as a user would, in the turn after the
    // window's own handler put the question up. The time the question is up is the user's,
    // not the listing's.
    double questionMs = 0;
    QObject::connect(&model, &AppModel::folderHeld, &window, [&window, &clock, &questionMs] {
        const double askedMs = clock.nsecsElapsed() / 1e6;
        QTimer::singleShot(0, &window, [&window, &clock, &questionMs, askedMs] {
            questionMs = clock.nsecsElapsed() / 1e6 - askedMs;
            if (auto *box = window.findChild<QMessageBox *>(QStringLiteral("folderQuestion")))
                box->findChild<QPushButton *>(QStringLiteral("add"))->click();
        });
    });
    model.add(QList<QUrl>{QUrl::fromLocalFile(root)});
    listed.exec();
    Run run;
    run.milliseconds = clock.nsecsElapsed() / 1e6 - questionMs;
    // The stall meter keeps going a little while the lengths are asked for and the list paints.
    EventWait::settle(kSettleMs);
    meter.stop();
    run.longestStallMs = meter.longestStallMs();
    run.kilobytesPerJob = (peakResidentMegabytes() - before) * kKilobytesPerMegabyte / kFiles;
    run.complete = rows->rowCount() == kFiles && model.jobs().size() == kFiles;
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    PipelineFixture::isolateHomeAndSettings(home.path(), QStringLiteral("bench_window_folder"));
    Settings::registerDefaults();
    Settings::setOutputDirectory(QDir(home.path()).filePath(QStringLiteral("out")));

    // ffprobe is there, whisper is not: the jobs stay queued and ask for their lengths, as
    // they do in a real window before the first one starts.
    const QString tools = QDir(home.path()).filePath(QStringLiteral("bin"));
    PipelineFixture::makeToolFolder(tools, false, false);
    const ToolLocator locator = PipelineFixture::locatorFor(tools);
    const QString root = QDir(home.path()).filePath(QStringLiteral("semester"));
    makeTree(root);
    // Warm the page cache for both sides alike.
    findMs(root);

    QElapsedTimer walkClock;
    walkClock.start();
    qsizetype walked = 0;
    FolderScan::walk(root, {}, [&walked](const QList<Source> &files) { walked += files.size(); });
    QTextStream(stdout) << "walk alone: " << walkClock.nsecsElapsed() / 1e6 << " ms for " << walked << Qt::endl;

    std::vector<double> window;
    std::vector<double> find;
    std::vector<double> perJob;
    double stall = 0;
    bool complete = true;
    for (int round = 0; round < kRounds; ++round) {
        find.push_back(findMs(root));
        const Run run = addFolder(locator, root);
        window.push_back(run.milliseconds);
        perJob.push_back(run.kilobytesPerJob);
        stall = std::max(stall, run.longestStallMs);
        complete &= run.complete;
    }

    QTextStream out(stdout);
    const double windowMedianMs = Samples::median(window);
    const double findMedianMs = Samples::median(find);
    out << "10,000-file folder: last job listed after " << windowMedianMs << " ms, find lists it in " << findMedianMs
        << " ms" << Qt::endl;
    // The first round's figure: peak memory only grows, so later rounds reuse what it freed.
    const QList<Figure> figures = {
        Figure(QStringLiteral("10,000-file folder listed in the window vs find"), windowMedianMs / findMedianMs,
               QStringLiteral("x"), kFindTarget),
        Figure(QStringLiteral("longest main-thread stall while the folder is added"), stall, QStringLiteral(" ms"),
               kStallTargetMs),
        Figure(QStringLiteral("memory per queued job"), perJob.front(), QStringLiteral(" KB"), kKilobytesPerJobTarget),
    };
    bool allHold = complete;
    for (const Figure &figure : figures) {
        figure.print();
        allHold &= figure.holds();
    }
    if (!complete)
        out << "not every job was listed; the figures above are not to be trusted" << Qt::endl;
    return allHold ? 0 : 1;
}

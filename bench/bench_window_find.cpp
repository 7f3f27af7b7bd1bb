// SPDX-License-Identifier: MIT
// Find in the transcript of a long recording, in the shown window: a transcript of 200,000
// segments searched for a word in most of them, one in a few and one in none, the needle typed
// a letter at a time as a user types it. The whole search is to end within 100 ms of the last
// letter and the window is never to stall for more than 50 ms; next to it, the same text
// scanned once by Qt's own case-insensitive indexOf, in the same run, which the whole search is
// not to take longer than.

#include "eventwait.h"
#include "figure.h"
#include "stallmeter.h"

#include "job/job.h"
#include "job/transcripttext.h"
#include "model/appmodel.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "tools/toollocator.h"
#include "ui/contentview.h"
#include "ui/findbar.h"
#include "ui/jobdetail.h"
#include "ui/mainwindow.h"
#include "ui/textpane.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <limits>

namespace {

constexpr int kSegments = 200'000;
constexpr int kRounds = 3;
constexpr double kSearchTargetMs = 100;
constexpr double kStallTargetMs = 50;
// The window's whole search, typing and painting included, against one bare scan by Qt.
constexpr double kVersusQtTarget = 1.0;
// Time for a new window to come up and paint before the clock starts.
constexpr int kSettleMs = 300;
// What is left for the window to paint once the search has ended.
constexpr int kPaintMs = 50;
constexpr int kSecondsPerSegment = 4;
constexpr int kRareEvery = 1000;

// Segments of talk, as the engines' transcripts hold them.
QList<TranscriptSegment> transcript()
{
    static const QString sentences[] = {
        QStringLiteral("So the question we kept coming back to was how to measure it at all."),
        QStringLiteral("And that is where the second experiment comes in, which I will show you now."),
        QStringLiteral("We tried it on a few hundred recordings before anything else."),
        QStringLiteral("Most of them were interviews, some were lectures, a handful were music."),
    };
    QList<TranscriptSegment> segments;
    segments.reserve(kSegments);
    for (int segment = 0; segment < kSegments; ++segment) {
        const double start = double(segment) * kSecondsPerSegment;
        QString text = sentences[segment % std::size(sentences)];
        if (segment % kRareEvery == 0)
            text += QStringLiteral(" Quorvel.");
        segments.append(TranscriptSegment{start, start + kSecondsPerSegment, text, {}});
    }
    return segments;
}

struct Run
{
    double searchMs = std::numeric_limits<double>::max();
    double stallMs = std::numeric_limits<double>::max();
    qsizetype matches = 0;
};

// Types `needle` into the open find bar a letter at a time; the clock runs from the last letter
// to the end of the search, the stall meter over all of it and the paint after.
Run typeAndSearch(MainWindow &window, const QString &needle)
{
    JobDetail *detail = window.contentView()->jobDetail();
    TextPane *pane = detail->textPane();
    QLineEdit *field = detail->findBar()->field();
    field->clear();
    EventWait::settle(kPaintMs);

    StallMeter stalls;
    stalls.start();
    QElapsedTimer clock;
    for (const QChar letter : needle) {
        clock.start();
        QTest::keyClick(field, letter.toLatin1());
        QCoreApplication::processEvents();
    }
    if (!pane->isSearchComplete()) {
        QEventLoop loop;
        QObject::connect(pane, &TextPane::searchChanged, &loop, [&] {
            if (pane->isSearchComplete())
                loop.quit();
        });
        loop.exec();
    }
    Run run;
    run.searchMs = clock.nsecsElapsed() / 1e6;
    run.matches = pane->matchCount();
    EventWait::settle(kPaintMs);
    stalls.stop();
    run.stallMs = stalls.longestStallMs();
    return run;
}

// Qt's own case-insensitive scan of the same text, every match counted.
double qtScanMs(const QString &text, const QString &needle, qsizetype *matches)
{
    QElapsedTimer clock;
    clock.start();
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(needle, at + needle.size(), Qt::CaseInsensitive))
        ++count;
    *matches = count;
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    PipelineFixture::isolateHomeAndSettings(root.path(), QStringLiteral("bench_window_find"));
    Settings::registerDefaults();
    const QString empty = QDir(root.path()).filePath(QStringLiteral("no tools"));
    QDir().mkpath(empty);
    const ToolLocator locator = PipelineFixture::locatorFor(empty);

    AppModel model(&locator);
    model.add(QList<QUrl>{QUrl::fromLocalFile(QDir(root.path()).filePath(QStringLiteral("talk.wav")))});
    const std::shared_ptr<Job> job = model.jobs().first();
    job->setStage(Stage::done());
    job->setSegments(transcript());
    const QString shown = TranscriptText::of(job->segments());
    model.setSelection(job->id());

    MainWindow window(&model);
    window.resize(1100, 760);
    window.show();
    EventWait::settle(kSettleMs);
    window.action(MainWindow::Item::Find)->trigger();

    QTextStream out(stdout);
    bool allHold = true;
    const QString needles[] = {QStringLiteral("the"), QStringLiteral("quorvel"), QStringLiteral("zebra")};
    for (const QString &needle : needles) {
        Run best;
        for (int round = 0; round < kRounds; ++round) {
            const Run run = typeAndSearch(window, needle);
            best.searchMs = std::min(best.searchMs, run.searchMs);
            best.stallMs = std::min(best.stallMs, run.stallMs);
            best.matches = run.matches;
        }
        qsizetype qtMatches = 0;
        double qtMs = std::numeric_limits<double>::max();
        for (int round = 0; round < kRounds; ++round)
            qtMs = std::min(qtMs, qtScanMs(shown, needle, &qtMatches));
        out << "\"" << needle << "\" in " << kSegments << " segments (" << shown.size()
            << " characters): " << best.matches << " matches in " << best.searchMs << " ms; Qt's indexOf finds "
            << qtMatches << " in " << qtMs << " ms" << Qt::endl;
        const Figure search(QStringLiteral("find \"%1\" in %2 segments").arg(needle).arg(kSegments), best.searchMs,
                            QStringLiteral("ms"), kSearchTargetMs);
        const Figure stall(QStringLiteral("longest stall while typing \"%1\"").arg(needle), best.stallMs,
                           QStringLiteral("ms"), kStallTargetMs);
        const Figure versusQt(QStringLiteral("find \"%1\" vs. Qt's indexOf over the same text").arg(needle),
                              best.searchMs / qtMs, QStringLiteral("x"), kVersusQtTarget);
        search.print();
        stall.print();
        versusQt.print();
        allHold = allHold && search.holds() && stall.holds() && versusQt.holds() && best.matches == qtMatches;
    }
    return allHold ? 0 : 1;
}

// SPDX-License-Identifier: MIT
// Quorvel's own cost next to the tools it drives: one ordinary file job, and a transcription
// that floods the app with output, each against the same programs run by hand.

#include "benchjobs.h"
#include "figure.h"
#include "peakmemory.h"

#include "job/job.h"
#include "model/appmodel.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "tools/toollocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The ordinary job gets more rounds than the flood, whose every run carries 400,000 lines.
constexpr int kOverheadRounds = 7;
constexpr int kFloodRounds = 3;
constexpr double kInputSeconds = 10;
constexpr double kOverheadTarget = 1.10;
constexpr double kFloodTarget = 1.2;
constexpr double kMemoryTargetMb = 300;

// A file job of a 10-second input in a fresh tool folder, through the queue and by hand.
BenchJobs::Comparison compare(const QString &root, const QString &name, const QProcessEnvironment &knobs, int rounds)
{
    // The name keeps the two comparisons apart under one root: "flood" gives flood-bin, flood.wav,
    // flood-out and flood-hand.
    const QString tools = QDir(root).filePath(name + QStringLiteral("-bin"));
    PipelineFixture::makeToolFolder(tools);
    const ToolLocator locator = PipelineFixture::locatorFor(tools, knobs);
    const QString input = QDir(root).filePath(name + QStringLiteral(".wav"));
    PipelineFixture::makeAudio(input, kInputSeconds);
    // A global setting, so it is set anew for each comparison, before the model that runs the jobs
    // is built.
    Settings::setOutputDirectory(QDir(root).filePath(name + QStringLiteral("-out")));
    // Declared after the locator whose address it takes, so it is destroyed before it.
    AppModel model(&locator);
    // No engine or model is passed, so compareFileJobs() uses its own defaults for both.
    return BenchJobs::compareFileJobs(model, tools, locator.environment(), input,
                                      QDir(root).filePath(name + QStringLiteral("-hand")), rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    // Comes before any Settings call, so that the defaults and the output folders are not written
    // among the user's own settings.
    PipelineFixture::isolateHomeAndSettings(root.path(), QStringLiteral("bench_pipeline"));
    Settings::registerDefaults();
    QTextStream out(stdout);
    bool allHold = true;

    QProcessEnvironment ordinary;
    // 40 segments of 0.25 s add up to 10 s, which matches kInputSeconds.
    ordinary.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("40"));
    ordinary.insert(QStringLiteral("WHISPER_STANDIN_SEGMENT_SECONDS"), QStringLiteral("0.25"));
    const BenchJobs::Comparison overhead = compare(root.path(), QStringLiteral("ordinary"), ordinary, kOverheadRounds);
    out << "ordinary job: " << overhead.quorvel << " ms through Quorvel, " << overhead.byHand << " ms by hand"
        << Qt::endl;
    // A ratio, so 1.10 allows a tenth on top: 1,000 ms by hand leaves the job about 1,100 ms.
    const Figure overheadFigure(QStringLiteral("overhead of a file job through the queue vs by hand"),
                                overhead.quorvel / overhead.byHand, QStringLiteral("x"), kOverheadTarget);
    overheadFigure.print();
    allHold &= overhead.ok && overheadFigure.holds();

    QProcessEnvironment flood;
    // 200,000 segments and as many log lines make the 400,000 lines named in the figure. At 0.01 s
    // each, the segments span 2,000 s, far more than the 10 s input, so here the output and not
    // the audio sets the load.
    flood.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("200000"));
    flood.insert(QStringLiteral("WHISPER_STANDIN_LOG_LINES"), QStringLiteral("200000"));
    flood.insert(QStringLiteral("WHISPER_STANDIN_SEGMENT_SECONDS"), QStringLiteral("0.01"));
    // Headless because only an AppModel runs, under a QCoreApplication and with no window, so the
    // ratio holds no painting.
    const BenchJobs::Comparison headless = compare(root.path(), QStringLiteral("flood"), flood, kFloodRounds);
    out << "flood job: " << headless.quorvel << " ms through Quorvel, " << headless.byHand << " ms by hand" << Qt::endl;
    const Figure floodFigure(QStringLiteral("flood of 400,000 lines, headless model vs by hand to /dev/null"),
                             headless.quorvel / headless.byHand, QStringLiteral("x"), kFloodTarget);
    floodFigure.print();
    // Has to be read after the flood, as it is the peak up to this moment. The ordinary job before
    // it is covered as well.
    const Figure memory(QStringLiteral("peak memory after the flood jobs"), peakResidentMegabytes(),
                        QStringLiteral(" MB"), kMemoryTargetMb);
    memory.print();
    allHold &= headless.ok && floodFigure.holds() && memory.holds();

    if (!overhead.ok || !headless.ok)
        out << "a job or a hand run failed; the figures above are not to be trusted" << Qt::endl;
    // The exit status is 0 only if every run succeeded and all three figures met their targets. A
    // miss does not stop the later figures from being printed.
    return allHold ? 0 : 1;
}

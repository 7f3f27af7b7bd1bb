// SPDX-License-Identifier: MIT
// The whisper.cpp that comes with Quorvel, with a model of the real tiny model's compute: a file
// job through Quorvel against the same ffprobe, ffmpeg and whisper-cli run by hand, and the
// thread count Quorvel chooses against every CPU and whisper.cpp's own 4 while another program
// keeps half the CPUs busy.

#include "benchjobs.h"
#include "figure.h"
#include "samples.h"

#include "engines/engineregistry.h"
#include "engines/enginethreads.h"
#include "ggmlfiles.h"
#include "model/appmodel.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "tools/toollocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kJobRounds = 5;
constexpr int kThreadRounds = 3;
// Two of whisper's 30 s windows.
constexpr double kInputSeconds = 60;
constexpr double kOverheadTarget = 1.05;
// The chosen count is the fastest, or within 5 % of it.
constexpr double kThreadTarget = 1.05;
// whisper.cpp's own default thread count.
constexpr int kEngineDefaultThreads = 4;
const QString kModel = QStringLiteral("tiny");
// The real tiny model's width and heads (its compute, not its weights).
const QStringList kTinyCompute = {QStringLiteral("--state"), QStringLiteral("384"), QStringLiteral("--heads"),
                                  QStringLiteral("6")};

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Programs that spin on `count` CPUs until they are destroyed.
class BusyCpus final
{
public:
    explicit BusyCpus(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            process->waitForStarted();
            m_processes.push_back(std::move(process));
        }
    }
    ~BusyCpus()
    {
        for (const std::unique_ptr<QProcess> &process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
    }
    BusyCpus(const BusyCpus &) = delete;
    BusyCpus &operator=(const BusyCpus &) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// The median wall time of whisper-cli on `mp3` with each thread count, the counts taking turns
// round by round so that a change in the machine's load hits them alike.
std::vector<double> timeThreadCounts(const QString &program, const QString &model, const QString &mp3,
                                     const QString &folder, const QList<int> &counts, bool &ok)
{
    std::vector<std::vector<double>> samples(counts.size());
    for (int round = 0; round < kThreadRounds; ++round) {
        for (qsizetype i = 0; i < counts.size(); ++i) {
            QElapsedTimer clock;
            clock.start();
            ok &= run(program, {QStringLiteral("-m"), model, QStringLiteral("-f"), mp3, QStringLiteral("-l"),
                                QStringLiteral("auto"), QStringLiteral("-of"),
                                QDir(folder).filePath(QStringLiteral("threads-%1").arg(counts.at(i))),
                                QStringLiteral("-otxt"), QStringLiteral("-t"), QString::number(counts.at(i))});
            samples[i].push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    std::vector<double> medians;
    for (const std::vector<double> &times : samples)
        medians.push_back(Samples::median(times));
    return medians;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString stage = QStringLiteral(QUORVEL_BENCH_ENGINE_STAGE);
    if (stage.isEmpty() || !QFileInfo::exists(QDir(stage).filePath(QStringLiteral("whisper-cli")))) {
        out << "skipped: this build bundles no whisper.cpp" << Qt::endl;
        return 0;
    }

    QTemporaryDir root;
    PipelineFixture::isolateHomeAndSettings(root.path(), QStringLiteral("bench_bundledengine"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(root.path()).filePath(QStringLiteral("data"))));
    // Nothing listens there: the benchmark never fetches a model.
    qputenv("QUORVEL_MODEL_URL", "http://127.0.0.1:1");
    Settings::registerDefaults();
    Settings::setWhisperModel(kModel);
    const Engine whisperCpp = EngineRegistry::require(QStringLiteral("whisper-cpp"));
    Settings::setEngine(whisperCpp.id());

    const QString model = ModelStore::path(ModelStore::folder(), *WhisperCppModels::forModel(kModel));
    QDir().mkpath(QFileInfo(model).absolutePath());
    const QString noModel = GgmlFiles::makeRealModel(model, kTinyCompute);
    if (!noModel.isEmpty()) {
        out << "skipped: " << noModel << Qt::endl;
        return 0;
    }

    // ffmpeg and ffprobe on the search path; the engine from its own folder, as installed. The
    // hand runs take the same program through a link beside them.
    const QString tools = QDir(root.path()).filePath(QStringLiteral("bin"));
    PipelineFixture::makeToolFolder(tools, false, false);
    const QString bundledProgram = QDir(stage).filePath(whisperCpp.tool().rawValue());
    QFile::link(bundledProgram, QDir(tools).filePath(whisperCpp.tool().rawValue()));
    const ToolLocator locator(QStringList{tools}, PipelineFixture::locatorFor(tools).environment(), stage);
    const QString input = QDir(root.path()).filePath(QStringLiteral("talk.wav"));
    PipelineFixture::makeAudio(input, kInputSeconds);
    Settings::setOutputDirectory(QDir(root.path()).filePath(QStringLiteral("out")));
    bool allHold = true;

    {
        AppModel appModel(&locator);
        const BenchJobs::Comparison job = BenchJobs::compareFileJobs(appModel, tools, locator.environment(), input,
                                                                     QDir(root.path()).filePath(QStringLiteral("hand")),
                                                                     kJobRounds, whisperCpp, model);
        out << "bundled whisper.cpp job: " << job.quorvel << " ms through Quorvel, " << job.byHand << " ms by hand"
            << Qt::endl;
        const Figure figure(QStringLiteral("a file job with the bundled whisper.cpp vs by hand"),
                            job.quorvel / job.byHand, QStringLiteral("x"), kOverheadTarget);
        figure.print();
        allHold &= job.ok && figure.holds();
        if (!job.ok)
            out << "a job or hand run failed; the figure is not to be trusted" << Qt::endl;
    }

    const QString mp3 = QDir(root.path()).filePath(QStringLiteral("talk.mp3"));
    run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"), input, mp3});
    const int cpus = QThread::idealThreadCount();
    QList<int> counts;
    bool ok = true;
    std::vector<double> times;
    {
        const BusyCpus busy(cpus / 2);
        // What a job would be given now, with the busy programs running.
        counts = {EngineThreads::count(), cpus, kEngineDefaultThreads};
        times = timeThreadCounts(bundledProgram, model, mp3, root.path(), counts, ok);
    }
    for (qsizetype i = 0; i < counts.size(); ++i)
        out << "-t " << counts.at(i) << (i == 0 ? " (chosen)" : "") << ": " << times.at(i) << " ms with " << cpus / 2
            << " of " << cpus << " CPUs busy" << Qt::endl;
    const double fastest = *std::min_element(times.cbegin(), times.cend());
    const Figure threads(QStringLiteral("the chosen thread count vs the fastest of -t %1 and -t %2, half the CPUs busy")
                             .arg(cpus)
                             .arg(kEngineDefaultThreads),
                         times.front() / fastest, QStringLiteral("x"), kThreadTarget);
    threads.print();
    allHold &= ok && threads.holds();
    if (!ok)
        out << "a whisper-cli run failed; the figure is not to be trusted" << Qt::endl;
    return allHold ? 0 : 1;
}

// SPDX-License-Identifier: MIT
// Quorvel's own cost with each speech-to-text engine: one ordinary file job through the queue
// against the same programs run by hand, with each engine's stand-in.

#include "benchjobs.h"
#include "figure.h"
#include "ggmlfiles.h"

#include "engines/engineregistry.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testpaths.h"
#include "tools/toollocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kRounds = 15;
constexpr double kInputSeconds = 10;
// The most that Quorvel's time may be as a multiple of the time by hand: if the hand runs take
// 2,000 ms, the job has about 2,200 ms.
constexpr double kOverheadTarget = 1.10;
// This one name serves as the setting, as the key for WhisperCppModels::forModel and as the
// argument for engines that take no model file. placeModel() dereferences what forModel returns,
// so it has to be a name that forModel knows.
const QString kModel = QStringLiteral("turbo");

// A stand-in model file in the model folder, so whisper.cpp's job fetches nothing.
QString placeModel()
{
    const QString path = ModelStore::path(ModelStore::folder(), *WhisperCppModels::forModel(kModel));
    GgmlFiles::writeWholeModel(path);
    return path;
}

// A file job of a 10-second input with `engineId`'s stand-in, through the queue and by hand.
BenchJobs::Comparison compare(const QString &root, const QString &engineId, const QString &modelArgument,
                              const QProcessEnvironment &knobs)
{
    // Each path below starts with the engine's id, so one engine's tools, input and output never
    // mix with another's under the shared root.
    const QString tools = QDir(root).filePath(engineId + QStringLiteral("-bin"));
    PipelineFixture::makeToolFolder(tools);
    for (const QString &name : {QStringLiteral("whisper-cli"), QStringLiteral("whisper-ctranslate2")})
        QFile::link(TestPaths::standIn(name), QDir(tools).filePath(name));
    const ToolLocator locator = PipelineFixture::locatorFor(tools, knobs);
    const QString input = QDir(root).filePath(engineId + QStringLiteral(".wav"));
    PipelineFixture::makeAudio(input, kInputSeconds);
    // The output folder and the engine are global settings that stay until the next call changes
    // them, so both are set before the AppModel exists.
    Settings::setOutputDirectory(QDir(root).filePath(engineId + QStringLiteral("-out")));
    Settings::setEngine(engineId);
    const Engine engine = EngineRegistry::require(engineId);

    // The model is given the locator's address. Being declared later, it is destroyed first, so
    // the locator outlives it.
    AppModel model(&locator);
    return BenchJobs::compareFileJobs(model, tools, locator.environment(), input,
                                      QDir(root).filePath(engineId + QStringLiteral("-hand")), kRounds, engine,
                                      modelArgument);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    PipelineFixture::isolateHomeAndSettings(root.path(), QStringLiteral("bench_engines"));
    // This has to come before placeModel(), which asks ModelStore for its folder: XDG_DATA_HOME is
    // where per-user data goes on Linux, and here it lies inside the temporary directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(root.path()).filePath(QStringLiteral("data"))));
    // Nothing listens there: the benchmark never fetches a model.
    qputenv("QUORVEL_MODEL_URL", "http://127.0.0.1:1");
    Settings::registerDefaults();
    Settings::setWhisperModel(kModel);
    const QString modelFile = placeModel();
    QTextStream out(stdout);
    bool allHold = true;

    QProcessEnvironment ordinary;
    // 40 segments of 0.25 s make 10 s, the length of the input that compare() creates.
    ordinary.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("40"));
    ordinary.insert(QStringLiteral("WHISPER_STANDIN_SEGMENT_SECONDS"), QStringLiteral("0.25"));
    for (const Engine &engine : EngineRegistry::all()) {
        const QString id = engine.id();
        // An engine that needs a model file gets the path of the placed file, the others just the
        // name.
        const QString modelArgument = engine.needsModelFile() ? modelFile : kModel;
        const BenchJobs::Comparison overhead = compare(root.path(), id, modelArgument, ordinary);
        out << id << " job: " << overhead.quorvel << " ms through Quorvel, " << overhead.byHand << " ms by hand"
            << Qt::endl;
        const Figure figure(QStringLiteral("overhead of a file job with %1 vs by hand").arg(id),
                            overhead.quorvel / overhead.byHand, QStringLiteral("x"), kOverheadTarget);
        figure.print();
        // A false sticks, but the loop goes on, so one engine over its target does not hide the
        // figures of the rest.
        allHold &= overhead.ok && figure.holds();
        if (!overhead.ok)
            out << "a " << id << " job or hand run failed; its figure is not to be trusted" << Qt::endl;
    }
    return allHold ? 0 : 1;
}

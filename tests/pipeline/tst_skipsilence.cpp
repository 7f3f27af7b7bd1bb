// SPDX-License-Identifier: MIT
// "Skip silence" through the transcription stage: what each engine is given for it, whisper.cpp
// without its voice-activity model, and the real bundled whisper-cli with the real Silero model
// on speech with long silences.

#include "engines/engineregistry.h"
#include "ggmlfiles.h"
#include "job/job.h"
#include "pipeline/modelstore.h"
#include "pipeline/transcriptionstage.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testfiles.h"
#include "testpaths.h"
#include "tools/bundledengine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace PipelineFixture;

namespace {

constexpr double kAudioSeconds = 6.0;
// Nothing listens there: a test that would fetch a model by mistake fails at once, offline.
constexpr auto kNowhere = "http://127.0.0.1:1";
// The name the build gives the Silero model beside whisper-cli.
const QString kVadModel = QStringLiteral("ggml-silero-v6.2.0.bin");
// Silence between the spoken sentences: longer than whisper's 30 s window, so that each
// sentence lies in windows of its own unless the silence is left out.
constexpr int kSilenceSeconds = 32;
constexpr int kToolWaitMs = 60'000;
// The real engine on 75 s of audio, on a machine the suite keeps busy.
constexpr int kEngineWaitMs = 240'000;

QString modelPath(const QString &modelId)
{
    return ModelStore::path(ModelStore::folder(), *WhisperCppModels::forModel(modelId));
}

// Runs `program` to its end; true when it exited 0. Its output goes to the test's log on failure.
bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(kToolWaitMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(u' ') << "failed:" << process.readAll();
        return false;
    }
    return true;
}

// The cues of an SRT file.
qsizetype cueCount(const QString &srtPath)
{
    return QString::fromUtf8(TestFiles::readAll(srtPath)).count(QStringLiteral(" --> "));
}

// The arguments with the thread count's value left out: it follows the machine's load at the
// moment each run starts, so two runs may differ in it alone.
QStringList withoutThreadCount(QStringList arguments)
{
    for (qsizetype at = 0; at + 1 < arguments.size(); ++at) {
        if (arguments.at(at) == QStringLiteral("-t") || arguments.at(at) == QStringLiteral("--threads"))
            arguments[at + 1] = QStringLiteral("N");
    }
    return arguments;
}

} // namespace

class TestSkipSilence final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void eachEngineIsToldItsOwnWay_data();
    void eachEngineIsToldItsOwnWay();
    void whisperCppWithoutItsModelTranscribesEverythingAndSaysSo();
    void theRealEngineLeavesOutTheSilence();

private:
    struct Run
    {
        std::shared_ptr<Job> job;
        std::exception_ptr error;
        QStringList arguments;
    };
    Run transcribe(const ToolLocator &locator, const Engine &engine, const QString &mp3, bool skipSilence,
                   const QString &model = QStringLiteral("turbo"), int timeoutMs = kLongWaitMs);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_tools;
    QString m_mp3;
    QString m_argumentsFile;
};

void TestSkipSilence::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_skipsilence"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("QUORVEL_MODEL_URL", kNowhere);
    Settings::registerDefaults();
    QVERIFY(GgmlFiles::writeWholeModel(modelPath(QStringLiteral("turbo"))));
}

void TestSkipSilence::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    QVERIFY(makeToolFolder(m_tools));
    for (const QString &name : {QStringLiteral("whisper-cli"), QStringLiteral("whisper-ctranslate2")})
        QVERIFY(QFile::link(TestPaths::standIn(name), QDir(m_tools).filePath(name)));
    const QString folder = m_work->filePath(QStringLiteral("out/talk"));
    QVERIFY(QDir().mkpath(folder));
    m_mp3 = QDir(folder).filePath(QStringLiteral("talk.mp3"));
    QVERIFY(makeAudio(m_mp3, kAudioSeconds));
    m_argumentsFile = m_work->filePath(QStringLiteral("arguments.json"));
}

TestSkipSilence::Run TestSkipSilence::transcribe(const ToolLocator &locator, const Engine &engine, const QString &mp3,
                                                 bool skipSilence, const QString &model, int timeoutMs)
{
    Run run;
    run.job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(m_work->filePath(QStringLiteral("talk.wav")))));
    const auto outcome = runToEnd(TranscriptionStage::transcribe(QUrl::fromLocalFile(mp3), run.job, engine, model,
                                                                 QStringLiteral("auto"), false, skipSilence,
                                                                 SubtitleOption(), &locator, {}),
                                  timeoutMs);
    run.error = outcome.error;
    for (const QJsonValue &value : QJsonDocument::fromJson(TestFiles::readAll(m_argumentsFile)).array())
        run.arguments << value.toString();
    return run;
}

void TestSkipSilence::eachEngineIsToldItsOwnWay_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("skipSilence");
    // "VAD" stands for the Silero model beside the program.
    QTest::addColumn<QStringList>("added");

    const QString w = QStringLiteral("whisper");
    const QString c = QStringLiteral("whisper-cpp");
    const QString f = QStringLiteral("faster-whisper");
    // OpenAI whisper has no such option: its stand-in, like the real program, rejects any.
    QTest::newRow("whisper") << w << true << QStringList();
    QTest::newRow("whisper.cpp") << c << true << QStringList{"--vad", "-vm", "VAD"};
    QTest::newRow("whisper.cpp, off") << c << false << QStringList();
    QTest::newRow("faster-whisper") << f << true << QStringList{"--vad_filter", "True"};
    QTest::newRow("faster-whisper, off") << f << false << QStringList();
}

void TestSkipSilence::eachEngineIsToldItsOwnWay()
{
    QFETCH(QString, engine);
    QFETCH(bool, skipSilence);
    QFETCH(QStringList, added);
    if (added.contains(QStringLiteral("VAD")) && BundledEngine::version().isEmpty())
        QSKIP("This build bundles no whisper.cpp, so it knows no voice-activity model to give it.");
    const QString vadModel = QDir(m_tools).filePath(kVadModel);
    QVERIFY(TestFiles::writeFile(vadModel, "silero"));
    added.replaceInStrings(QStringLiteral("VAD"), vadModel);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WHISPER_STANDIN_ARGS_FILE"), m_argumentsFile);
    const Engine chosen = EngineRegistry::require(engine);
    const Run plain = transcribe(locatorFor(m_tools, environment), chosen, m_mp3, false);
    QVERIFY2(!plain.error, qPrintable(describe(plain.error)));
    const Run run = transcribe(locatorFor(m_tools, environment), chosen, m_mp3, skipSilence);
    // The stand-ins reject what their real programs reject: a run that succeeds took them.
    QVERIFY2(!run.error, qPrintable(describe(run.error)));
    QCOMPARE(withoutThreadCount(run.arguments), withoutThreadCount(plain.arguments + added));
}

void TestSkipSilence::whisperCppWithoutItsModelTranscribesEverythingAndSaysSo()
{
    // A whisper-cli of the system's, with no Silero model beside it: whisper-cli would fail the
    // whole run on --vad without a model it can open.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WHISPER_STANDIN_ARGS_FILE"), m_argumentsFile);
    const Run run = transcribe(locatorFor(m_tools, environment), EngineRegistry::require(QStringLiteral("whisper-cpp")),
                               m_mp3, true);
    QVERIFY2(!run.error, qPrintable(describe(run.error)));
    QVERIFY(!run.arguments.contains(QStringLiteral("--vad")));
    QVERIFY2(run.job->log().contains(QStringLiteral("No voice-activity model beside whisper-cli: silence is "
                                                    "transcribed too")),
             qPrintable(run.job->log()));
    QVERIFY(run.job->output(u"txt"));
}

void TestSkipSilence::theRealEngineLeavesOutTheSilence()
{
    const QString stage = qEnvironmentVariable("QUORVEL_TEST_ENGINE_STAGE");
    if (stage.isEmpty())
        QSKIP("This build bundles no whisper.cpp (QUORVEL_BUNDLE_WHISPER_CPP=OFF).");
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    if (espeak.isEmpty() || sox.isEmpty())
        QSKIP("espeak-ng and sox make the speech; scripts/install-deps.sh installs them.");
    QVERIFY2(QFileInfo::exists(QDir(stage).filePath(kVadModel)), qPrintable(stage));

    // The real program loads this as the tiny model: it "hears" three sentences in every 30 s
    // window it is given.
    const QString noModel = GgmlFiles::makeRealModel(modelPath(QStringLiteral("tiny")));
    if (!noModel.isEmpty())
        QSKIP(qPrintable(noModel));

    // Three spoken sentences with 32 s of silence between them: about 75 s of audio, of which
    // under 10 s is speech.
    QStringList pieces;
    for (int i = 1; i <= 3; ++i) {
        const QString spoken = m_work->filePath(QStringLiteral("spoken%1.wav").arg(i));
        QVERIFY(runTool(espeak, {QStringLiteral("-w"), spoken,
                                 QStringLiteral("This is sentence number %1, said between long silences.").arg(i)}));
        if (i < 3) {
            const QString padded = m_work->filePath(QStringLiteral("padded%1.wav").arg(i));
            QVERIFY(runTool(
                sox, {spoken, padded, QStringLiteral("pad"), QStringLiteral("0"), QString::number(kSilenceSeconds)}));
            pieces << padded;
        } else {
            pieces << spoken;
        }
    }
    const QString joined = m_work->filePath(QStringLiteral("joined.wav"));
    QVERIFY(runTool(sox, pieces + QStringList{QStringLiteral("-r"), QStringLiteral("16000"), joined}));

    const ToolLocator locator(QStringList{m_tools}, QProcessEnvironment::systemEnvironment(), stage);
    const Engine whisperCpp = EngineRegistry::require(QStringLiteral("whisper-cpp"));
    qsizetype cues[2] = {};
    for (const bool skipSilence : {false, true}) {
        const QString folder = m_work->filePath(skipSilence ? QStringLiteral("skipped") : QStringLiteral("all"));
        QVERIFY(QDir().mkpath(folder));
        const QString mp3 = QDir(folder).filePath(QStringLiteral("talk.mp3"));
        QVERIFY(runTool(QStringLiteral("ffmpeg"),
                        {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-i"), joined, mp3}));
        const Run run = transcribe(locator, whisperCpp, mp3, skipSilence, QStringLiteral("tiny"), kEngineWaitMs);
        QVERIFY2(!run.error, qPrintable(describe(run.error) + u'\n' + run.job->log()));
        QVERIFY(run.job->output(u"srt"));
        cues[skipSilence] = cueCount(run.job->output(u"srt")->toLocalFile());
        QVERIFY2(cues[skipSilence] > 0, qPrintable(run.job->log()));
    }
    QVERIFY2(cues[true] < cues[false],
             qPrintable(QStringLiteral("%1 cues with silence skipped, %2 without").arg(cues[true]).arg(cues[false])));
}

QTEST_GUILESS_MAIN(TestSkipSilence)
#include "tst_skipsilence.moc"

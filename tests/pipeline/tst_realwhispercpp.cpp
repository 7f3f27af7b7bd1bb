// SPDX-License-Identifier: MIT
// Jobs through the real whisper-cli that comes with Quorvel, with small models that
// ../shared/tools/make-ggml-model.py writes and the real program "hears" known sentences from.

#include "engines/engineregistry.h"
#include "engines/enginethreads.h"
#include "ggmlfiles.h"
#include "job/job.h"
#include "job/joboptions.h"
#include "job/source.h"
#include "job/transcripttext.h"
#include "pipeline/jobprocessor.h"
#include "pipeline/modelstore.h"
#include "pipeline/transcriptionstage.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>

#include <memory>

using namespace PipelineFixture;

namespace {

// Two 30 s windows and a part of a third: the real program reports after each.
constexpr double kAudioSeconds = 70.0;
const QString kModelId = QStringLiteral("tiny");
// What the scripted model hears in every window, and the first word with -tr.
const QStringList kSentences = {QStringLiteral("Random weights say hello."), QStringLiteral("The pipes carry text."),
                                QStringLiteral("Nothing here was heard.")};
const QString kTranslated = QStringLiteral("Translated weights say hello.");
// What a tmpfs counts a file's bytes in.
constexpr qint64 kPageBytes = 4096;

// Where a ggml model's first tensor begins: after its magic and 11 numbers, its filter bank and
// its vocabulary.
qsizetype tensorsStart(const QByteArray &model)
{
    const auto number = [&model](qsizetype at) {
        return qFromLittleEndian<qint32>(model.constData() + at);
    };
    constexpr qsizetype kHeader = 48;
    constexpr qsizetype kNumber = 4;
    qsizetype at = kHeader;
    at += 2 * kNumber + qsizetype(number(at)) * number(at + kNumber) * qsizetype(sizeof(float));
    const qint32 words = number(at);
    at += kNumber;
    for (qint32 word = 0; word < words; ++word)
        at += kNumber + number(at);
    return at;
}

} // namespace

class TestRealWhisperCpp final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void jobsGiveTheSentences_data();
    void jobsGiveTheSentences();
    void faultsGiveTheirMessage_data();
    void faultsGiveTheirMessage();
    void aFullDiskFailsTheJob();

private:
    // Where the job's whisper.cpp model file goes, and where the test keeps each model made.
    QString modelPath() const;
    std::shared_ptr<Job> runJob(const Source &source, bool translate, QList<double> *engineProgress = nullptr);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_engineFolder;
    QString m_tools;
    QString m_input;
    // The models made: "en" (the default) and "de" (it detects German).
    QHash<QString, QByteArray> m_models;
};

void TestRealWhisperCpp::initTestCase()
{
    m_engineFolder = qEnvironmentVariable("QUORVEL_TEST_ENGINE_STAGE");
    if (m_engineFolder.isEmpty() || !QFileInfo(QDir(m_engineFolder).filePath("whisper-cli")).isExecutable())
        QSKIP("this build bundles no whisper-cli (QUORVEL_BUNDLE_WHISPER_CPP=OFF)");
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_realwhispercpp"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("cache"))));
    // Nothing listens there: a damaged model is never fetched from outside.
    qputenv("QUORVEL_MODEL_URL", "http://127.0.0.1:1");
    qputenv("QUORVEL_ENGINE_DIR", QFile::encodeName(m_engineFolder));
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        const QString made = m_home.filePath(QStringLiteral("model-%1.bin").arg(language));
        const QString problem = GgmlFiles::makeRealModel(made, {QStringLiteral("--detect"), language});
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        m_models.insert(language, TestFiles::readAll(made));
    }
    m_input = m_home.filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(m_input, kAudioSeconds));
}

void TestRealWhisperCpp::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    // ffmpeg, ffprobe and yt-dlp; whisper-cli is the bundled one.
    QVERIFY(makeToolFolder(m_tools, true, false));
    QVERIFY(QDir().mkpath(QFileInfo(modelPath()).absolutePath()));
}

QString TestRealWhisperCpp::modelPath() const
{
    return ModelStore::path(ModelStore::folder(), *WhisperCppModels::forModel(kModelId));
}

std::shared_ptr<Job> TestRealWhisperCpp::runJob(const Source &source, bool translate, QList<double> *engineProgress)
{
    const ToolLocator locator(QStringList{m_tools}, QProcessEnvironment::systemEnvironment(), m_engineFolder);
    JobOptions options;
    options.engine = QStringLiteral("whisper-cpp");
    options.model = kModelId;
    options.language = QStringLiteral("auto");
    options.translate = translate;
    options.outputDirectory = m_work->filePath(QStringLiteral("out"));
    auto job = std::make_shared<Job>(source);
    if (engineProgress) {
        connect(job.get(), &Job::changed, this, [engineProgress, raw = job.get()] {
            if (raw->stage().kind() != Stage::Kind::Transcribing || !raw->progress())
                return;
            // The stage starts with the conversion's progress, before it is set back to 0.
            if (*raw->progress() == 0.0)
                engineProgress->clear();
            if (engineProgress->isEmpty() || engineProgress->last() != *raw->progress())
                engineProgress->append(*raw->progress());
        });
    }
    const auto outcome = runToEnd(JobProcessor::process(job, options, &locator, {}));
    disconnect(job.get(), nullptr, this, nullptr);
    if (outcome.error)
        qWarning("process() threw: %s", qPrintable(describe(outcome.error)));
    return job;
}

void TestRealWhisperCpp::jobsGiveTheSentences_data()
{
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("language");

    QTest::newRow("a file") << false << false << "en"
                            << "English";
    QTest::newRow("a file, translated") << false << true << "en"
                                        << "English";
    QTest::newRow("a file in German") << false << false << "de"
                                      << "German";
    QTest::newRow("a link") << true << false << "en"
                            << "English";
}

void TestRealWhisperCpp::jobsGiveTheSentences()
{
    QFETCH(bool, link);
    QFETCH(bool, translate);
    QFETCH(QString, model);
    QFETCH(QString, language);
    QVERIFY(TestFiles::writeFile(modelPath(), m_models.value(model)));

    std::unique_ptr<WebServer> server;
    Source source = Source::file(QUrl::fromLocalFile(m_input));
    if (link) {
        const QString served = m_work->filePath(QStringLiteral("served"));
        QVERIFY(QDir().mkpath(served));
        QVERIFY(QFile::copy(m_input, QDir(served).filePath(QStringLiteral("talk.wav"))));
        server = std::make_unique<WebServer>(served);
        QVERIFY(server->isRunning());
        source = Source::url(server->url(QStringLiteral("talk.wav")));
    }
    QList<double> progress;
    const std::shared_ptr<Job> job = runJob(source, translate, &progress);

    QVERIFY2(job->stage() == Stage::done(), qPrintable(job->stage().message() + u'\n' + job->log()));
    QCOMPARE(job->detectedLanguage(), std::optional<QString>(language));
    // The engine's own lines moved the bar, once a window, to its end.
    QVERIFY2(progress.size() >= 3 && progress.last() == 1.0, qPrintable(job->log()));
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    const QString first = translate ? kTranslated : kSentences.first();
    for (const std::optional<QUrl> &file : {job->output(u"txt"), job->output(u"srt"), job->output(u"vtt")}) {
        QVERIFY(file);
        const QString text = QString::fromUtf8(TestFiles::readAll(file->toLocalFile()));
        QVERIFY2(text.contains(first) && text.contains(kSentences.at(1)) && text.contains(kSentences.at(2)),
                 qPrintable(file->toLocalFile() + u'\n' + text));
    }
    QVERIFY(TranscriptText::of(job->segments()).contains(first));
    // The command that ran, as the log shows it (the thread count follows the machine's load).
    const QRegularExpression command(
        QRegularExpression::escape(
            QStringLiteral("$ whisper-cli -m ggml-tiny.bin -f %1 -l auto -of %2 -otxt -osrt "
                           "-ovtt -pp -t ")
                .arg(job->mp3()->fileName(), QFileInfo(job->mp3()->fileName()).completeBaseName()))
        + QStringLiteral("[1-%1]").arg(EngineThreads::kMost)
        + (translate ? QStringLiteral(" -tr\n") : QStringLiteral("\n")));
    QVERIFY2(command.match(job->log()).hasMatch(), qPrintable(job->log()));
}

void TestRealWhisperCpp::faultsGiveTheirMessage_data()
{
    // How much of the model is left: "all", "header" (up to its first tensor), "half", or a number
    // of bytes; "gone" leaves the model whole and takes the MP3 away.
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("message");

    // Left as it was, whisper.cpp loads this one as an empty model and reports nothing wrong.
    QTest::newRow("a model cut after its header")
        << "header"
        << "The model file ggml-tiny.bin is incomplete (it holds 0 of its 167 tensors); Quorvel will fetch it again";
    QTest::newRow("a model cut in half") << "half"
                                         << "The model file ggml-tiny.bin is incomplete (it holds ";
    // And it aborts on this one.
    QTest::newRow("a model cut inside its header")
        << "44"
        << "The model file ggml-tiny.bin is incomplete (it ends inside its header, after 44 bytes); Quorvel will fetch "
           "it again";
    QTest::newRow("the input gone") << "gone"
                                    << "The audio file ";
}

void TestRealWhisperCpp::faultsGiveTheirMessage()
{
    QFETCH(QString, cut);
    QFETCH(QString, message);
    const QByteArray whole = m_models.value(QStringLiteral("en"));
    qsizetype kept = whole.size();
    if (cut == u"header")
        kept = tensorsStart(whole);
    else if (cut == u"half")
        kept = whole.size() / 2;
    else if (cut != u"gone")
        kept = cut.toLongLong();
    QVERIFY(TestFiles::writeFile(modelPath(), whole.left(kept)));

    if (cut == u"gone") {
        // The MP3 the conversion made is gone by the time whisper.cpp would read it.
        const auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(m_input)));
        const ToolLocator locator(QStringList{m_tools}, QProcessEnvironment::systemEnvironment(), m_engineFolder);
        const QUrl mp3 = QUrl::fromLocalFile(m_work->filePath(QStringLiteral("gone.mp3")));
        const auto outcome = runToEnd(
            TranscriptionStage::transcribe(mp3, job, EngineRegistry::require(QStringLiteral("whisper-cpp")), kModelId,
                                           QStringLiteral("auto"), false, false, SubtitleOption(), &locator, {}));
        QVERIFY2(describe(outcome.error).startsWith(message), qPrintable(describe(outcome.error)));
        QVERIFY(!job->output(u"txt"));
        return;
    }
    const std::shared_ptr<Job> job = runJob(Source::file(QUrl::fromLocalFile(m_input)), false);
    QCOMPARE(job->stage().kind(), Stage::Kind::Failed);
    QVERIFY2(job->stage().message().startsWith(message), qPrintable(job->stage().message()));
    QVERIFY(!job->output(u"txt"));
    QCOMPARE(job->damagedModel(), std::optional<QString>(modelPath()));
}

void TestRealWhisperCpp::aFullDiskFailsTheJob()
{
    const QString cli = qEnvironmentVariable("QUORVEL_CLI_BINARY");
    QVERIFY(QFileInfo(cli).isExecutable());
    // A mount namespace of its own, where this user may mount a tmpfs.
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
        QSKIP("no tmpfs can be mounted here (unshare -rm fails)");
    QVERIFY(TestFiles::writeFile(modelPath(), m_models.value(QStringLiteral("en"))));
    // The MP3 of this input, made once: the tmpfs holds it and not a byte more.
    const std::shared_ptr<Job> sized = runJob(Source::file(QUrl::fromLocalFile(m_input)), false);
    QVERIFY2(sized->mp3(), qPrintable(sized->log()));
    const qint64 pages = (QFileInfo(sized->mp3()->toLocalFile()).size() + kPageBytes - 1) / kPageBytes;
    const QString disk = m_work->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), m_tools + QStringLiteral(":/usr/bin:/bin"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(
        QStringLiteral("unshare"),
        {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral(R"(mount -t tmpfs -o size="$1" tmpfs "$2" && exec "$3" --engine whisper-cpp --model tiny )"
                        R"(--output "$2" "$4")"),
         QStringLiteral("sh"), QString::number(pages * kPageBytes), disk, cli, m_input});
    QVERIFY(run.waitForFinished(kLongWaitMs));
    const QString output = QString::fromUtf8(run.readAll());
    QCOMPARE(run.exitCode(), 1);
    QVERIFY2(output.contains(QStringLiteral("Not enough space in %1/talk: talk.txt came out empty").arg(disk)),
             qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral(": Done")), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestRealWhisperCpp)
#include "tst_realwhispercpp.moc"

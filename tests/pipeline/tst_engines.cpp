// SPDX-License-Identifier: MIT
#include "engines/engineregistry.h"
#include "engines/enginethreads.h"
#include "fixedtranslator.h"
#include "ggmlfiles.h"
#include "job/job.h"
#include "job/transcripttext.h"
#include "model/appmodel.h"
#include "pipeline/modelstore.h"
#include "pipeline/transcriptionstage.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace PipelineFixture;

namespace {

constexpr double kAudioSeconds = 6.0;
// Nothing listens there: a test that would fetch a model by mistake fails at once, offline.
constexpr auto kNowhere = "http://127.0.0.1:1";

// A file that cannot be opened reads as empty content, not as an error. transcribe() relies on
// that: when no engine ran there is no arguments file, and the list simply comes out empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, because opening a file for writing does not. An existing file
// is emptied before the write, which is how failures() turns a real MP3 into plain text.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The lookup result is dereferenced unchecked, so the id has to be one that WhisperCppModels
// knows. The made-up id "huge" in failures_data() stays away from here because its row expects no
// damaged model.
QString modelPath(const QString &modelId)
{
    return ModelStore::path(ModelStore::folder(), *WhisperCppModels::forModel(modelId));
}

// Drops repeats that directly follow each other, because Job::changed also fires when just the
// progress moves. A kind that comes back later is kept: Queued, Queued, Converting, Queued gives
// Queued, Converting, Queued, so a stage entered twice still shows up in the comparison.
QList<Stage::Kind> distinctKinds(const QList<Stage::Kind> &kinds)
{
    QList<Stage::Kind> distinct;
    for (const Stage::Kind kind : kinds) {
        if (distinct.isEmpty() || distinct.last() != kind)
            distinct.append(kind);
    }
    return distinct;
}

} // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around every row of every _data
// table. A slot named like a test with _data at its end fills that test's table, so the two names
// must be changed together.
class TestEngines final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void passesEachEnginesArguments_data();
    void passesEachEnginesArguments();
    void readsEachEnginesLines_data();
    void readsEachEnginesLines();
    void detectedLanguageInTheWindowsLanguage_data();
    void detectedLanguageInTheWindowsLanguage();
    void failures_data();
    void failures();
    void aFileJobThroughTheQueue_data();
    void aFileJobThroughTheQueue();
    void aMissingModelIsFetchedBeforeTranscribing();
    void oneJsonShapeForEveryEngine_data();
    void oneJsonShapeForEveryEngine();
    void nothingMoreIsWrittenByDefault_data();
    void nothingMoreIsWrittenByDefault();
    void anUnknownFormatFailsBeforeTheEngineRuns();

private:
    struct Run
    {
        std::shared_ptr<Job> job;
        std::exception_ptr error;
        QStringList arguments;
    };
    // The defaults describe a plain successful run: "turbo" is one of the ids for which
    // initTestCase() writes a whole model file.
    Run transcribe(const Engine &engine, const QProcessEnvironment &knobs,
                   const QString &language = QStringLiteral("auto"), bool translate = false,
                   const QString &model = QStringLiteral("turbo"), const QStringList &alsoSave = {});

    // Lives as long as the test object, since the model files and settings below it serve all
    // rows.
    QTemporaryDir m_home;
    // Replaced by init() for each row. Assigning a new folder destroys the old one and deletes its
    // content, so no file from one row is seen by the next.
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_tools;
    QString m_folder;
    QString m_mp3;
    QString m_argumentsFile;
};

void TestEngines::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Comes before anything touches settings or model files, so that neither lands in the home of
    // whoever runs the tests.
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_engines"));
    // Has to be set before the first modelPath() call below, because the model files belong under
    // the temporary home and are looked for there in every later test.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("QUORVEL_MODEL_URL", kNowhere);
    Settings::registerDefaults();
    // These are the two ids the successful runs use: "small" in the argument test, "turbo"
    // elsewhere. "tiny" must stay without a file, since aMissingModelIsFetchedBeforeTranscribing()
    // depends on its absence.
    for (const QString &id : {QStringLiteral("turbo"), QStringLiteral("small")})
        QVERIFY(GgmlFiles::writeWholeModel(modelPath(id)));
    // Model files that are there but do not load: no model, one cut short, one cut in its header.
    QVERIFY(writeFile(modelPath(QStringLiteral("base")), "not a model\n"));
    // Three bytes short at the end, the file has an intact header but a last tensor that is not
    // whole, hence the "10 of its 11 tensors" that failures_data() expects.
    QVERIFY(writeFile(modelPath(QStringLiteral("medium")), GgmlFiles::wholeModel().chopped(3)));
    // The first 20 bytes alone stop inside the header, and the expected message names that same
    // number. Changing it here means changing the text in failures_data().
    QVERIFY(writeFile(modelPath(QStringLiteral("large-v3")), GgmlFiles::wholeModel().left(20)));
}

void TestEngines::init()
{
    // Everything below is built inside this folder, so the order matters: the folder, the tools in
    // it, the output folder, and then the audio file that goes into the output folder.
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    QVERIFY(makeToolFolder(m_tools));
    // These two names are the programs that whisper.cpp and faster-whisper start. The links join
    // what makeToolFolder() has already put in the folder, so the folder must be filled first.
    for (const QString &name : {QStringLiteral("whisper-cli"), QStringLiteral("whisper-ctranslate2")})
        QVERIFY(QFile::link(TestPaths::standIn(name), QDir(m_tools).filePath(name)));
    // The run's output folder is kept apart from the tools and the arguments file, so
    // nothingMoreIsWrittenByDefault() can compare its whole listing with a fixed list.
    m_folder = m_work->filePath(QStringLiteral("out/talk"));
    QVERIFY(QDir().mkpath(m_folder));
    m_mp3 = QDir(m_folder).filePath(QStringLiteral("talk.mp3"));
    QVERIFY(makeAudio(m_mp3, kAudioSeconds));
    m_argumentsFile = m_work->filePath(QStringLiteral("arguments.json"));
}

// Qt Test runs this after a failed row too, so a row that chose another engine and then stopped
// early does not hand its choice to the next one.
void TestEngines::cleanup()
{
    Settings::setEngine(QStringLiteral("whisper"));
}

// Skips the queue and the conversion: the stage gets the MP3 that init() made, and the job's
// source, talk.wav, is just a name that no line here turns into a file. The locator is a local
// passed by address, so the stage has to be finished before this returns, which is why it goes
// through runToEnd().
TestEngines::Run TestEngines::transcribe(const Engine &engine, const QProcessEnvironment &knobs,
                                         const QString &language, bool translate, const QString &model,
                                         const QStringList &alsoSave)
{
    // A copy, so the variable for the arguments file can be added without changing the caller's
    // knobs.
    QProcessEnvironment environment = knobs;
    environment.insert(QStringLiteral("WHISPER_STANDIN_ARGS_FILE"), m_argumentsFile);
    const ToolLocator locator = locatorFor(m_tools, environment);
    Run run;
    run.job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(m_work->filePath(QStringLiteral("talk.wav")))));
    // No conversion has run to tell the job its length, so it is given here. The JSON test later
    // expects the same number as the transcript's duration.
    run.job->setMediaSeconds(kAudioSeconds);
    const auto outcome = runToEnd(TranscriptionStage::transcribe(QUrl::fromLocalFile(m_mp3), run.job, engine, model,
                                                                 language, translate, false, SubtitleOption(), &locator,
                                                                 {}, std::nullopt, alsoSave));
    run.error = outcome.error;
    // With no file the text is empty, the parsed document is null and its array has no elements,
    // so the loop adds nothing instead of failing.
    for (const QJsonValue &value : QJsonDocument::fromJson(readAll(m_argumentsFile)).array())
        run.arguments << value.toString();
    return run;
}

void TestEngines::passesEachEnginesArguments_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translate");
    // "MP3", "FOLDER", "BASE", "MODEL" and "THREADS" stand for the run's own values.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("logLine");

    // The two Python programs share this command line up to one point: whisper is also told --fp16
    // False, which faster-whisper rejects as an unrecognized argument, as a row of
    // readsEachEnginesLines_data() shows.
    const QStringList whisper = {"MP3", "--model",   "small", "--output_dir", "FOLDER", "--output_format",
                                 "all", "--verbose", "True",  "--fp16",       "False"};
    const QStringList faster = {"MP3", "--model",   "small", "--output_dir", "FOLDER", "--output_format",
                                "all", "--verbose", "True"};
    const QStringList cpp = {"-m", "MODEL", "-f", "MP3", "-l"};
    // whisper.cpp is asked for each format by its own switch and gets a path without extension
    // after -of, where the Python programs take a folder and the word "all".
    const QStringList cppTail = {"-of", "BASE", "-otxt", "-osrt", "-ovtt", "-pp", "-t", "THREADS"};
    const QString w = QStringLiteral("whisper");
    const QString c = QStringLiteral("whisper-cpp");
    const QString f = QStringLiteral("faster-whisper");

    QTest::newRow("whisper, auto") << w << "auto" << false << whisper << "$ whisper talk.mp3 --model small";
    // Whisper's log line is shorter than its command. The arguments end in --task translate and
    // include the output options, while the logged line stops after the language.
    QTest::newRow("whisper, de, translate")
        << w << "de" << true << whisper + QStringList{"--language", "de", "--task", "translate"}
        << "$ whisper talk.mp3 --model small --language de";
    // whisper.cpp and faster-whisper log the whole command, to be run again in the job's folder.
    const QString cppLine = QStringLiteral("$ whisper-cli -m ggml-small.bin -f talk.mp3 -l %1 -of talk -otxt -osrt "
                                           "-ovtt -pp -t THREADS");
    // The folder appears as "." and files appear by bare name, since the line is meant to be run
    // inside the job's folder. The arguments proper carry full paths.
    const QString fasterLine = QStringLiteral("$ whisper-ctranslate2 talk.mp3 --model small --output_dir . "
                                              "--output_format all --verbose True");
    QTest::newRow("whisper.cpp, auto") << c << "auto" << false << cpp + QStringList{"auto"} + cppTail
                                       << cppLine.arg("auto");
    // Order counts, as the lists are compared element by element: whisper.cpp's -tr follows the
    // thread count, while faster-whisper's --task goes before --threads.
    QTest::newRow("whisper.cpp, auto, translate")
        << c << "auto" << true << cpp + QStringList{"auto"} + cppTail + QStringList{"-tr"}
        << cppLine.arg("auto") + " -tr";
    QTest::newRow("whisper.cpp, fr") << c << "fr" << false << cpp + QStringList{"fr"} + cppTail << cppLine.arg("fr");
    QTest::newRow("whisper.cpp, fr, translate")
        << c << "fr" << true << cpp + QStringList{"fr"} + cppTail + QStringList{"-tr"} << cppLine.arg("fr") + " -tr";
    const QStringList threads = {"--threads", "THREADS"};
    QTest::newRow("faster-whisper, auto")
        << f << "auto" << false << faster + threads << fasterLine + " --threads THREADS";
    QTest::newRow("faster-whisper, auto, translate")
        << f << "auto" << true << faster + QStringList{"--task", "translate"} + threads
        << fasterLine + " --task translate --threads THREADS";
    QTest::newRow("faster-whisper, de") << f << "de" << false << faster + QStringList{"--language", "de"} + threads
                                        << fasterLine + " --language de --threads THREADS";
    QTest::newRow("faster-whisper, de, translate")
        << f << "de" << true << faster + QStringList{"--language", "de", "--task", "translate"} + threads
        << fasterLine + " --language de --task translate --threads THREADS";
}

void TestEngines::passesEachEnginesArguments()
{
    QFETCH(QString, engine);
    QFETCH(QString, language);
    QFETCH(bool, translate);
    QFETCH(QStringList, expected);
    QFETCH(QString, logLine);
    const Engine chosen = EngineRegistry::require(engine);
    // QFETCH made a copy of the row's list, so the placeholders can be replaced in place. THREADS
    // is left for later, because its value is known after the run and not before.
    for (QString &argument : expected) {
        if (argument == u"MP3")
            argument = m_mp3;
        else if (argument == u"FOLDER")
            argument = m_folder;
        else if (argument == u"BASE")
            argument = QDir(m_folder).filePath(QStringLiteral("talk"));
        else if (argument == u"MODEL")
            argument = modelPath(QStringLiteral("small"));
    }

    const Run run = transcribe(chosen, {}, language, translate, QStringLiteral("small"));
    // The thread count follows the machine's load, so it is the run's own, within its bounds
    // (OpenAI whisper takes none).
    const qsizetype threadsAt = expected.indexOf(QStringLiteral("THREADS"));
    // The placeholder's position in the expected list is used to read the same position in the
    // real one. If the run passed fewer arguments, value() gives an empty string, toInt() makes it
    // 0, and the lower bound of 1 fails. Once in range, the number is put into both the expected
    // arguments and the log line.
    if (threadsAt >= 0) {
        const int threads = run.arguments.value(threadsAt).toInt();
        QVERIFY2(threads >= 1 && threads <= EngineThreads::kMost, qPrintable(run.arguments.join(u' ')));
        expected[threadsAt] = QString::number(threads);
        logLine.replace(QStringLiteral("THREADS"), QString::number(threads));
    }
    // The stand-ins reject what their real programs reject, so a run that succeeds also
    // proves the arguments are ones the engine takes.
    QVERIFY2(!run.error, qPrintable(describe(run.error)));
    QCOMPARE(run.arguments, expected);
    // The command is expected as the first line of the log, ahead of anything the engine prints.
    QCOMPARE(run.job->log().section(u'\n', 0, 0), logLine);
    QVERIFY(run.job->output(u"txt") && run.job->output(u"srt") && run.job->output(u"vtt"));
}

void TestEngines::readsEachEnginesLines_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("fraction");

    const QString c = QStringLiteral("whisper-cpp");
    const QString f = QStringLiteral("faster-whisper");
    const int plain = int(Engine::Reading::Kind::Plain);
    const int language = int(Engine::Reading::Kind::Language);
    const int progress = int(Engine::Reading::Kind::Progress);
    const int unknown = int(Engine::Reading::Kind::ProgressUnknown);
    const int error = int(Engine::Reading::Kind::Error);
    // The percentage becomes a fraction from 0 to 1, so 45% reads as 0.45. Rows of other kinds
    // expect the fraction 0.0 and, unless they name a language, an empty one.
    QTest::newRow("whisper.cpp progress")
        << c << "whisper_print_progress_callback: progress =  45%" << progress << QString() << 0.45;
    QTest::newRow("whisper.cpp progress 100")
        << c << "whisper_print_progress_callback: progress = 100%" << progress << QString() << 1.0;
    // The real program has printed 272 %: the bar stops at its end.
    QTest::newRow("whisper.cpp progress past 100")
        << c << "whisper_print_progress_callback: progress = 272%" << progress << QString() << 1.0;
    QTest::newRow("whisper.cpp code to name")
        << c << "whisper_full_with_state: auto-detected language: fr (p = 0.987654)" << language << "French" << 0.0;
    QTest::newRow("whisper.cpp unknown code shown as it is")
        << c << "whisper_full_with_state: auto-detected language: sw (p = 0.5)" << language << "sw" << 0.0;
    QTest::newRow("whisper.cpp error") << c << "error: unknown language 'xx'" << error << QString() << 0.0;
    QTest::newRow("whisper.cpp loading line")
        << c << "whisper_model_load: n_vocab = 51866" << plain << QString() << 0.0;
    // The same sort of text is a download bar for faster-whisper, three rows further down. Each
    // engine reads its own wording alone, so patterns must not be shared between them.
    QTest::newRow("whisper.cpp bar-like text is not a bar") << c << "100%|###| downloaded" << plain << QString() << 0.0;
    QTest::newRow("faster-whisper language")
        << f << "Detected language 'German' with probability 0.970000" << language << "German" << 0.0;
    // The 45% here belongs to the model download, not to the transcription. The reading therefore
    // says that progress is unknown and leaves the fraction at 0.0 instead of moving the bar to
    // 0.45.
    QTest::newRow("faster-whisper download bar")
        << f << "model.bin:  45%|####      | 700M/1.5G" << unknown << QString() << 0.0;
    QTest::newRow("faster-whisper argument error")
        << f << "whisper-ctranslate2: error: unrecognized arguments: --fp16 False" << error << QString() << 0.0;
    // This is the wording of OpenAI's whisper. faster-whisper announces its language with quotes
    // and a probability, so here the line must pass as ordinary output.
    QTest::newRow("faster-whisper whisper's language line is plain")
        << f << "Detected language: English" << plain << QString() << 0.0;
}

// No program is started: read() is handed a single line and its answer is checked field by field.
void TestEngines::readsEachEnginesLines()
{
    QFETCH(QString, engine);
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(double, fraction);
    const Engine chosen = EngineRegistry::require(engine);
    const Engine::Reading reading = chosen.read(line);
    QCOMPARE(int(reading.kind), kind);
    QCOMPARE(reading.language, language);
    // QCOMPARE allows doubles a tiny relative difference, so 45 divided by 100 need not match 0.45
    // to the last bit.
    QCOMPARE(reading.fraction, fraction);
}

void TestEngines::detectedLanguageInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("language");

    QTest::newRow("whisper") << "whisper"
                             << "Detected language: English"
                             << "Englisch";
    QTest::newRow("faster-whisper") << "faster-whisper"
                                    << "Detected language 'German' with probability 0.970000"
                                    << "Deutsch";
    QTest::newRow("whisper.cpp") << "whisper-cpp"
                                 << "whisper_full_with_state: auto-detected language: de (p = 0.9)"
                                 << "Deutsch";
    // The translator in the test has entries for English and German alone, and a name without a
    // translation is shown as the engine printed it.
    QTest::newRow("a language the catalog lacks") << "faster-whisper"
                                                  << "Detected language 'Swahili' with probability 0.5"
                                                  << "Swahili";
}

// The engines print English names or codes; the window shows the catalog's name in its language.
void TestEngines::detectedLanguageInTheWindowsLanguage()
{
    QFETCH(QString, engine);
    QFETCH(QString, line);
    QFETCH(QString, language);
    // The language catalog's names in German, as the installed translation gives them.
    FixedTranslator german({
        {"Language", "English", QStringLiteral("Englisch")},
        {"Language", "German", QStringLiteral("Deutsch")},
    });
    QVERIFY(QCoreApplication::installTranslator(&german));
    const Engine::Reading reading = EngineRegistry::require(engine).read(line);
    // Taken out before the comparisons, because a failing QCOMPARE leaves the function at once.
    // The result must already hold the German name by then, so this also pins down that read()
    // does the translating.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(int(reading.kind), int(Engine::Reading::Kind::Language));
    QCOMPARE(reading.language, language);
}

void TestEngines::failures_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("model");
    // What the MP3 is: audio, something else, or gone.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Whether the job names the model file, for the window to offer fetching it again.
    QTest::addColumn<bool>("damagedModel");

    const QString c = QStringLiteral("whisper-cpp");
    const QString f = QStringLiteral("faster-whisper");
    const QString audio = QStringLiteral("audio");
    // Exit status 0 and no files: only the missing TXT tells.
    QTest::newRow("whisper.cpp cannot read the audio") << c << QString() << "turbo"
                                                       << "text"
                                                       << "error: failed to read audio file 'MP3'" << false;
    QTest::newRow("whisper.cpp input gone") << c << QString() << "turbo"
                                            << "gone"
                                            << "The audio file MP3 is not there any more" << false;
    // Quorvel reads the model file before whisper.cpp would load it.
    QTest::newRow("whisper.cpp model is no model")
        << c << QString() << "base" << audio
        << "The model file ggml-base.bin is damaged (it is not a whisper.cpp model file); Quorvel will fetch it again"
        << true;
    QTest::newRow("whisper.cpp model cut short")
        << c << QString() << "medium" << audio
        << "The model file ggml-medium.bin is incomplete (it holds 10 of its 11 tensors); Quorvel will fetch it again"
        << true;
    // The id and the file name differ here: "large-v3" is stored as ggml-large-v3-q5_0.bin, and
    // the message shows the file's name.
    QTest::newRow("whisper.cpp model cut in its header") << c << QString() << "large-v3" << audio
                                                         << "The model file ggml-large-v3-q5_0.bin is incomplete (it "
                                                            "ends inside its header, after 20 bytes); Quorvel will "
                                                            "fetch it again"
                                                         << true;
    QTest::newRow("whisper.cpp exit 5") << c << "WHISPER_STANDIN_EXIT"
                                        << "turbo" << audio << "whisper.cpp failed (exit code 5)" << false;
    // A program ended by a signal has no exit code to report, so the message carries the signal
    // and the last lines of output, joined with " | ".
    QTest::newRow("whisper.cpp aborts")
        << c << "WHISPER_STANDIN_ABORT"
        << "turbo" << audio
        << "whisper.cpp crashed (signal 6: aborted); its last lines: whisper_init_state: compute buffer (encode) =    "
           "4.28 MB | whisper_init_state: compute buffer (cross)  =    1.97 MB | ggml/src/ggml.c:3686: "
           "GGML_ASSERT(ggml_nelements(a) == ne0*ne1*ne2) failed"
        << false;
    // Status 0 and files of 0 bytes, as whisper.cpp leaves them on a full disk (the disk here is not).
    QTest::newRow("whisper.cpp writes empty files")
        << c << "WHISPER_STANDIN_EMPTY_FILES"
        << "turbo" << audio << "whisper.cpp heard 3 segments but wrote an empty talk.txt" << false;
    QTest::newRow("whisper.cpp unknown model id")
        << c << QString() << "huge" << audio << "whisper.cpp has no model called \"huge\"" << false;
    QTest::newRow("faster-whisper cannot read the audio")
        << f << QString() << "turbo"
        << "text"
        << "av.error.InvalidDataError: [Errno 1094995529] Invalid data found when processing input: 'MP3'" << false;
    QTest::newRow("faster-whisper exit 5") << f << "WHISPER_STANDIN_EXIT"
                                           << "turbo" << audio << "faster-whisper failed (exit code 5)" << false;
}

void TestEngines::failures()
{
    QFETCH(QString, engine);
    QFETCH(QString, knob);
    QFETCH(QString, model);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, damagedModel);
    const Engine chosen = EngineRegistry::require(engine);
    if (input == u"text")
        QVERIFY(writeFile(m_mp3, "this is no audio\n"));
    else if (input == u"gone")
        QVERIFY(QFile::remove(m_mp3));
    // The value 5 doubles as the exit status in the rows with WHISPER_STANDIN_EXIT, which is where
    // "exit code 5" in their messages comes from.
    QProcessEnvironment knobs;
    if (!knob.isEmpty())
        knobs.insert(knob, QStringLiteral("5"));
    const Run run = transcribe(chosen, knobs, QStringLiteral("auto"), false, model);
    // The whole message is compared, not a part of it, so any change of wording in the stage has
    // to be made in the table as well.
    QCOMPARE(describe(run.error), QString(expected).replace(QStringLiteral("MP3"), m_mp3));
    // A failed run must list no files, even in the row where the engine did write some and left
    // them empty.
    QVERIFY(run.job->outputs().isEmpty());
    QCOMPARE(run.job->damagedModel().has_value(), damagedModel);
    if (damagedModel) {
        QCOMPARE(*run.job->damagedModel(), modelPath(model));
        // The job names the damaged file but does not delete it: the file is still in the model
        // folder when the failed run is over.
        QVERIFY(QFile::exists(modelPath(model)));
    }
}

void TestEngines::aFileJobThroughTheQueue_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("language");
    QTest::newRow("whisper") << QStringLiteral("whisper") << "English";
    QTest::newRow("whisper.cpp") << QStringLiteral("whisper-cpp") << "French";
    QTest::newRow("faster-whisper") << QStringLiteral("faster-whisper") << "French";
}

// Covers the full path of a file added in the window: AppModel queues the WAV, converts it, and
// passes the result to the chosen engine. The stages, the progress values, the language and the
// files are then checked together.
void TestEngines::aFileJobThroughTheQueue()
{
    QFETCH(QString, engine);
    QFETCH(QString, language);
    QProcessEnvironment knobs;
    // The whisper stand-in always detects English, as the line the tests of its stage read.
    knobs.insert(QStringLiteral("WHISPER_STANDIN_DETECTED"), QStringLiteral("fr"));
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("3"));
    // whisper.cpp reports once per 30 s window it has decoded: a minute of segments gives a line
    // on the way; its last one can pass 100 %.
    if (engine == QStringLiteral("whisper-cpp")) {
        // Three segments of 20 s make 60 s, which is two windows of 30 s. That leaves one report
        // before the last, and the last one, 272 %, has to be held to 1.0 for the checks on the
        // bar to pass.
        knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENT_SECONDS"), QStringLiteral("20"));
        knobs.insert(QStringLiteral("WHISPER_STANDIN_LAST_PROGRESS"), QStringLiteral("272"));
    }
    const ToolLocator locator = locatorFor(m_tools, knobs);
    Settings::setEngine(engine);
    Settings::setOutputDirectory(m_work->filePath(QStringLiteral("queue")));
    const QString input = m_work->filePath(QStringLiteral("lecture.wav"));
    QVERIFY(makeAudio(input, kAudioSeconds));

    AppModel model(&locator);
    // The check must find every program in the tool folder. Otherwise a later failure could come
    // from the setup and not from the engine under test.
    model.checkTools(false);
    QVERIFY(model.missingTools().isEmpty());
    model.add(QList<QUrl>{QUrl::fromLocalFile(input)});
    const std::shared_ptr<Job> job = model.jobs().first();
    // The connection below reports just the changes that follow it, so the starting stage is
    // entered by hand. Without it the expected list would lack Queued.
    QList<Stage::Kind> kinds{job->stage().kind()};
    // The values the progress took from the transcription on.
    QList<double> progress;
    connect(job.get(), &Job::changed, this, [&kinds, &progress, job] {
        kinds.append(job->stage().kind());
        // Done counts as well, so that a final 1.0 set along with the last stage is still
        // recorded.
        const bool transcribing = job->stage().kind() == Stage::Kind::Transcribing || job->stage() == Stage::done();
        // The stage starts before its progress is set back to 0.
        if (transcribing && job->progress() == 0.0)
            progress.clear();
        // The second test asks whether there is a progress value, not whether it is above zero, so
        // 0.0 is recorded too. If conversion left 1.0 behind, the values 1.0, 0.0, 0.5, 1.0 become
        // 0.0, 0.5, 1.0: the zero clears the stale entry, and the list stays sorted for the check
        // below.
        if (transcribing && job->progress() && (progress.isEmpty() || progress.last() != *job->progress()))
            progress.append(*job->progress());
    });
    QTRY_VERIFY_WITH_TIMEOUT(job->stage().isFinished(), kLongWaitMs);
    // The handler refers to two local lists and holds a shared pointer to the job that sends the
    // signal. Disconnecting ends both, so no late change writes to lists that are gone and the job
    // does not keep itself alive.
    disconnect(job.get(), nullptr, this, nullptr);

    QVERIFY2(job->stage() == Stage::done(), qPrintable(job->stage().message() + u'\n' + job->log()));
    QCOMPARE(distinctKinds(kinds), (QList<Stage::Kind>{Stage::Kind::Queued, Stage::Kind::Converting,
                                                       Stage::Kind::Transcribing, Stage::Kind::Done}));
    QCOMPARE(job->progress(), std::optional<double>(1.0));
    // The engine's own output moved the bar on the way.
    QVERIFY2(std::any_of(progress.cbegin(), progress.cend(), [](double value) { return value > 0 && value < 1; }),
             qPrintable(QString::number(progress.size())));
    // Equal neighbours were left out while recording, so this amounts to a bar that never steps
    // backwards during the transcription.
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    QCOMPARE(job->detectedLanguage(), std::optional<QString>(language));
    QVERIFY(TranscriptText::of(job->segments()).startsWith(QStringLiteral("[00:00]  Hello there.\n")));
    const QString folder = job->outputDir()->toLocalFile();
    // The files carry the name of the source, lecture, and lie directly in the job's own folder.
    // Each one must be both listed by the job and present on disk.
    for (const auto &[file, extension] :
         {std::pair{job->output(u"txt"), "txt"}, {job->output(u"srt"), "srt"}, {job->output(u"vtt"), "vtt"}}) {
        QCOMPARE(file, std::optional<QUrl>(
                           QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("lecture.") + extension))));
        QVERIFY(QFile::exists(file->toLocalFile()));
    }
}

void TestEngines::aMissingModelIsFetchedBeforeTranscribing()
{
    // A folder with no model in it: the server answers 404, and the job fails in the model stage.
    const QString served = m_work->filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    WebServer server(served);
    QVERIFY(server.isRunning());
    // The last character, the closing slash of the server's address, is cut off so that the value
    // has the same form as kNowhere. It must be set before the job reaches its model stage.
    qputenv("QUORVEL_MODEL_URL", server.url(QString()).chopped(1).toUtf8());
    const ToolLocator locator = locatorFor(m_tools, {});
    Settings::setEngine(QStringLiteral("whisper-cpp"));
    // The one model id used with whisper.cpp here that is known and yet has no file, which is what
    // sends the job into the download.
    Settings::setWhisperModel(QStringLiteral("tiny"));
    Settings::setOutputDirectory(m_work->filePath(QStringLiteral("queue")));
    const QString input = m_work->filePath(QStringLiteral("lecture.wav"));
    QVERIFY(makeAudio(input, kAudioSeconds));

    AppModel model(&locator);
    model.add(QList<QUrl>{QUrl::fromLocalFile(input)});
    const std::shared_ptr<Job> job = model.jobs().first();
    QList<Stage::Kind> kinds{job->stage().kind()};
    connect(job.get(), &Job::changed, this, [&kinds, job] { kinds.append(job->stage().kind()); });
    QTRY_VERIFY_WITH_TIMEOUT(job->stage().isFinished(), kLongWaitMs);
    disconnect(job.get(), nullptr, this, nullptr);
    // The variable and the model setting would carry over to later tests, and cleanup() resets the
    // engine alone. Both are put back before the comparisons, since a failing one leaves the
    // function.
    qputenv("QUORVEL_MODEL_URL", kNowhere);
    Settings::setWhisperModel(QStringLiteral("turbo"));

    // Conversion comes before the download, and Transcribing must not appear at all, because the
    // job ends at the missing model.
    QCOMPARE(distinctKinds(kinds), (QList<Stage::Kind>{Stage::Kind::Queued, Stage::Kind::Converting,
                                                       Stage::Kind::DownloadingModel, Stage::Kind::Failed}));
    QVERIFY2(job->stage().message().contains(u"404"), qPrintable(job->stage().message()));
    // The failed download must leave nothing under the model's final name, where a later job would
    // take it for the model.
    QVERIFY(!QFile::exists(modelPath(QStringLiteral("tiny"))));
    QVERIFY(!job->log().contains(u"$ whisper-cli"));
}

// The switches differ by program: the two Python engines take an option with a value, while
// whisper.cpp has the single switch -ojf for its detailed JSON.
void TestEngines::oneJsonShapeForEveryEngine_data()
{
    QTest::addColumn<QString>("engine");
    // What the engine is asked for to write its word times.
    QTest::addColumn<QStringList>("wordTimesArguments");

    QTest::newRow("whisper") << "whisper" << QStringList{"--word_timestamps", "True"};
    QTest::newRow("whisper.cpp") << "whisper-cpp" << QStringList{"-ojf"};
    QTest::newRow("faster-whisper") << "faster-whisper" << QStringList{"--word_timestamps", "True"};
}

// Every engine's own JSON becomes one shape, with the segments the job shows and each word's times.
void TestEngines::oneJsonShapeForEveryEngine()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, wordTimesArguments);
    const Run run = transcribe(*EngineRegistry::find(engine), {}, QStringLiteral("auto"), false,
                               QStringLiteral("turbo"), {QStringLiteral("json"), QStringLiteral("csv")});
    QVERIFY2(!run.error, qPrintable(describe(run.error)));
    // Searches for the expected arguments as an unbroken run, so "--word_timestamps" has to be
    // followed directly by "True". Finding both somewhere in the list would not be enough.
    const auto from = std::search(run.arguments.cbegin(), run.arguments.cend(), wordTimesArguments.cbegin(),
                                  wordTimesArguments.cend());
    QVERIFY2(from != run.arguments.cend(), qPrintable(run.arguments.join(u' ')));

    // The name talk.transcript.json keeps this file apart from the talk.json that the Python
    // engines write into the same folder by themselves.
    const QString json = QDir(m_folder).filePath(QStringLiteral("talk.transcript.json"));
    const QString csv = QDir(m_folder).filePath(QStringLiteral("talk.csv"));
    QStringList formats;
    for (const OutputFile &output : run.job->outputs())
        formats.append(output.format);
    // The order is part of the check: the three usual files first, then the extra ones as they
    // were asked for.
    QCOMPARE(formats, (QStringList{"txt", "srt", "vtt", "json", "csv"}));
    QCOMPARE(run.job->output(u"json"), std::optional<QUrl>(QUrl::fromLocalFile(json)));
    QCOMPARE(run.job->output(u"csv"), std::optional<QUrl>(QUrl::fromLocalFile(csv)));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readAll(json), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();
    // QJsonObject returns its keys sorted, so this compares the complete set: a missing key fails,
    // and so does an extra one.
    QCOMPARE(root.keys(), (QStringList{"duration", "engine", "language", "model", "segments"}));
    QCOMPARE(root.value(u"language").toString(), QStringLiteral("en"));
    QCOMPARE(root.value(u"duration").toDouble(), kAudioSeconds);
    QCOMPARE(root.value(u"engine").toString(), engine);
    QCOMPARE(root.value(u"model").toString(), QStringLiteral("turbo"));
    const QJsonArray segments = root.value(u"segments").toArray();
    QCOMPARE(segments.size(), run.job->segments().size());
    QVERIFY(!segments.isEmpty());
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QJsonObject segment = segments.at(i).toObject();
        const TranscriptSegment &shown = run.job->segments().at(i);
        QCOMPARE(segment.value(u"start").toDouble(), shown.start);
        QCOMPARE(segment.value(u"end").toDouble(), shown.end);
        QCOMPARE(segment.value(u"text").toString(), shown.text);
        // The words make up the segment's text, in order, inside its time.
        const QJsonArray words = segment.value(u"words").toArray();
        QVERIFY(!words.isEmpty());
        QString spelled;
        // Starts at the segment's own start and then follows the end of each word, so the words
        // may neither overlap nor begin before the segment. The margin of 1e-9 absorbs rounding in
        // the decimal numbers.
        double last = shown.start;
        for (const QJsonValue value : words) {
            const QJsonObject word = value.toObject();
            QCOMPARE(word.keys(), (QStringList{"end", "probability", "start", "word"}));
            QVERIFY(word.value(u"start").toDouble() >= last - 1e-9);
            QVERIFY(word.value(u"end").toDouble() >= word.value(u"start").toDouble());
            QVERIFY(word.value(u"end").toDouble() <= shown.end + 1e-9);
            const double probability = word.value(u"probability").toDouble();
            QVERIFY(probability > 0.0 && probability <= 1.0);
            last = word.value(u"end").toDouble();
            spelled += word.value(u"word").toString();
        }
        // The words are joined with nothing between them, so each has to bring its own space.
        // Trimming both sides forgives just the space at the ends.
        QCOMPARE(spelled.trimmed(), shown.text.trimmed());
        QCOMPARE(shown.words.size(), words.size());
    }

    // The rows end in a carriage return and a line feed, so splitting at the line feed leaves the
    // \r on each row. The last line feed adds an empty piece, which makes header, segments and
    // that piece: 3 segments give 5 entries.
    const QList<QByteArray> rows = readAll(csv).split('\n');
    QCOMPARE(rows.first(), QByteArray("start,end,text\r"));
    QCOMPARE(rows.size(), segments.size() + 2);
}

// The lists are in name order to match entryList() and include talk.mp3, the input that lies in
// the same folder.
void TestEngines::nothingMoreIsWrittenByDefault_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("files");

    // Whisper's own TSV and JSON come from --output_format all, as they always have.
    const QStringList python = {"talk.json", "talk.mp3", "talk.srt", "talk.tsv", "talk.txt", "talk.vtt"};
    QTest::newRow("whisper") << "whisper" << python;
    QTest::newRow("whisper.cpp") << "whisper-cpp" << QStringList{"talk.mp3", "talk.srt", "talk.txt", "talk.vtt"};
    QTest::newRow("faster-whisper") << "faster-whisper" << python;
}

void TestEngines::nothingMoreIsWrittenByDefault()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, files);
    const Run run = transcribe(*EngineRegistry::find(engine), {});
    QVERIFY2(!run.error, qPrintable(describe(run.error)));
    QCOMPARE(QDir(m_folder).entryList(QDir::Files, QDir::Name), files);
    QVERIFY(!run.arguments.contains(QStringLiteral("--word_timestamps")));
    QVERIFY(!run.arguments.contains(QStringLiteral("-ojf")));
    // The Python engines leave a JSON and a TSV file on disk as well, yet the job lists just its
    // txt, srt and vtt.
    QCOMPARE(run.job->outputs().size(), 3);
    // Word times must be absent from the segments as well, not just from the command line, when no
    // extra format asked for them.
    for (const TranscriptSegment &segment : run.job->segments())
        QVERIFY(segment.words.isEmpty());
}

// The unknown "xml" stands behind a valid "json", so the whole list has to be checked before any
// work starts, not each format when its turn to be written comes.
void TestEngines::anUnknownFormatFailsBeforeTheEngineRuns()
{
    const Run run = transcribe(*EngineRegistry::find(QStringLiteral("whisper-cpp")), {}, QStringLiteral("auto"), false,
                               QStringLiteral("turbo"), {QStringLiteral("json"), QStringLiteral("xml")});
    QCOMPARE(describe(run.error),
             QStringLiteral("There is no output format \"xml\"; the formats are txt, srt, vtt, json, csv"));
    QVERIFY(!QFile::exists(m_argumentsFile));
    QCOMPARE(run.job->stage(), Stage::queued());
}

// Sets up a QCoreApplication without a GUI, so the tests need no display. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEngines)
#include "tst_engines.moc"

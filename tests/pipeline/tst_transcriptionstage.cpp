// SPDX-License-Identifier: MIT
#include "engines/engineregistry.h"
#include "job/job.h"
#include "job/transcripttext.h"
#include "pipeline/transcriptionstage.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

// Runs the transcription stage against tool folders built in a temporary directory and checks what
// it leaves on the job: segments, detected language, output files, log, progress and error. init()
// prepares a new work folder with tools and an MP3, and a test then steers the whisper in it
// through environment variables. transcribe() and transcribeWith() carry one run to its end and
// return a Run, which the tests compare with literal expectations. For exact output lines, one
// test puts a small shell script in whisper's place.
constexpr double kAudioSeconds = 6.0;
// ffprobe reads a WAV's length exactly; an MP3 encoder pads the end.
constexpr double kExactSeconds = 9.0;

// A whisper that prints the lines of a file and writes the TXT, for the line rules the stand-in
// whisper does not show on demand. Its arguments begin: MP3, --model, model, --output_dir, folder.
constexpr auto kScriptedWhisper = R"(#!/bin/sh
cat "$WHISPER_LINES_FILE"
echo text > "$5/$(basename "$1" .mp3).txt"
exit "${WHISPER_EXIT:-0}"
)";

using ProgressHistory = QList<std::optional<double>>;

// Empty parts are skipped, so the newline that ends a log or a transcript gives no empty last
// entry and last() is the last line with text.
QStringList lines(const QString &text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Two lifetimes meet here: m_home lasts as long as the test object, while m_work and the paths
// derived from it are replaced by every init().
class TestTranscriptionStage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void buildsTheTranscriptAndRecordsTheFiles();
    void passesTheSettingsOn_data();
    void passesTheSettingsOn();
    void subtitleLinesFollowTheLanguageAndTask_data();
    void subtitleLinesFollowTheLanguageAndTask();
    void segmentsFromOneHourOnAndBeyondTheEnd();
    void readsTheOutputLines_data();
    void readsTheOutputLines();
    void failures_data();
    void failures();
    void anEarlierRunsTranscriptDoesNotCount();
    void anEarlierRunsTranscriptIsReplacedByANewOne();
    void withoutSubtitlesOnlyTheTextIsRecorded();
    void missingWhisperLeavesTheJobUntouched();

private:
    // Keeps the job next to the error, so a test can also check what a failed run did or did not
    // change on the job.
    struct Run
    {
        std::shared_ptr<Job> job;
        // Null when the run succeeded; the tests turn it into text with describe().
        std::exception_ptr error;
        QStringList arguments;
        // Every value the progress took, from the job's initial one on.
        ProgressHistory progress;
    };
    // The defaults describe the plainest run: a detected language, no translation, the turbo model
    // and a default SubtitleOption. A test names only what it varies.
    Run transcribe(const QProcessEnvironment &knobs, const QString &language = QStringLiteral("auto"),
                   bool translate = false, const QString &model = QStringLiteral("turbo"),
                   const SubtitleOption &subtitles = {});
    // Takes the locator from the caller, so a test can use a tool folder other than m_tools.
    Run transcribeWith(const ToolLocator &locator, const QString &language, bool translate, const QString &model,
                       const SubtitleOption &subtitles = {});
    // What whisper is always given for this test's MP3, before the language, task and line options.
    QStringList whisperArguments(const QString &model) const;

    // Must outlive the single tests, because initTestCase() hands its path to the isolation once
    // for all of them.
    QTemporaryDir m_home;
    // Held by pointer so that init() can put a new folder in its place. The old QTemporaryDir is
    // destroyed then and removes the files of the previous test.
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_tools;
    // Serves both as the expected value of --output_dir and as the place where the tests look for
    // the output files.
    QString m_folder;
    // Lies inside m_folder, and the outputs share its base name: talk.mp3 leads to talk.txt,
    // talk.srt and talk.vtt beside it.
    QString m_mp3;
};

void TestTranscriptionStage::initTestCase()
{
    // A failed check in initTestCase() ends the whole run, so no test starts without its own home
    // folder.
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_transcriptionstage"));
}

// Qt Test calls this before every test function and every data row, so no row sees the output
// files of another. If a check fails here, the test body is not run.
void TestTranscriptionStage::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    QVERIFY(makeToolFolder(m_tools));
    m_folder = m_work->filePath(QStringLiteral("out/talk"));
    // The nested folder has to exist before makeAudio() writes the MP3 into it.
    QVERIFY(QDir().mkpath(m_folder));
    m_mp3 = QDir(m_folder).filePath(QStringLiteral("talk.mp3"));
    QVERIFY(makeAudio(m_mp3, kAudioSeconds));
}

// The order matters, since the tests compare the complete list and append the options of their row
// at the end. A new fixed argument of the stage belongs here, at the same position.
QStringList TestTranscriptionStage::whisperArguments(const QString &model) const
{
    return {m_mp3,
            QStringLiteral("--model"),
            model,
            QStringLiteral("--output_dir"),
            m_folder,
            QStringLiteral("--output_format"),
            QStringLiteral("all"),
            QStringLiteral("--verbose"),
            QStringLiteral("True"),
            QStringLiteral("--fp16"),
            QStringLiteral("False")};
}

// Adds one variable that names a file, runs the stage with the tools in m_tools and then reads
// whisper's arguments back from that file.
TestTranscriptionStage::Run TestTranscriptionStage::transcribe(const QProcessEnvironment &knobs,
                                                               const QString &language, bool translate,
                                                               const QString &model, const SubtitleOption &subtitles)
{
    // The caller's knobs stay as they are; the extra variable goes into a copy.
    QProcessEnvironment environment = knobs;
    const QString argumentsFile = m_work->filePath(QStringLiteral("whisper-arguments.json"));
    // A test may call this more than once. Without the removal, the arguments of an earlier call
    // could pass for those of a run in which whisper never started.
    QFile::remove(argumentsFile);
    environment.insert(QStringLiteral("WHISPER_STANDIN_ARGS_FILE"), argumentsFile);
    Run run = transcribeWith(locatorFor(m_tools, environment), language, translate, model, subtitles);
    // Content that is not a JSON array gives an empty list instead of an error here, so the
    // comparison in the test is what fails.
    for (const QJsonValue &value : QJsonDocument::fromJson(readAll(argumentsFile)).array())
        run.arguments << value.toString();
    return run;
}

// Makes no check of its own, so the caller has to look at the error. The job's source is a WAV
// that is only named here; the audio the stage works on is m_mp3.
TestTranscriptionStage::Run TestTranscriptionStage::transcribeWith(const ToolLocator &locator, const QString &language,
                                                                   bool translate, const QString &model,
                                                                   const SubtitleOption &subtitles)
{
    Run run;
    run.job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(m_work->filePath(QStringLiteral("talk.wav")))));
    Job *job = run.job.get();
    // Besides recording the initial value, this makes sure that last() in the lambda below always
    // finds an entry; calling it on an empty list is not allowed.
    run.progress.append(job->progress());
    // A changed signal that leaves the progress alone adds nothing, so 0.0, 0.5, 0.5 is recorded
    // as 0.0, 0.5. A value can still come back later, after a different one. The lambda takes the
    // plain pointer, because a shared one stored in the job's own connection would keep the job
    // alive.
    connect(job, &Job::changed, this, [&run, job] {
        if (run.progress.last() != job->progress())
            run.progress.append(job->progress());
    });
    // The locator goes in by address and the lambda above refers to the local run, so both have to
    // live until runToEnd() has returned the outcome.
    const auto outcome = runToEnd(TranscriptionStage::transcribe(
        QUrl::fromLocalFile(m_mp3), run.job, EngineRegistry::require(QStringLiteral("whisper")), model, language,
        translate, false, subtitles, &locator, {}));
    // The job lives on in the returned Run, but the lambda refers to the local variable. Without
    // the disconnect, a later change of the job could write through a reference that is no longer
    // valid.
    disconnect(job, nullptr, this, nullptr);
    run.error = outcome.error;
    return run;
}

void TestTranscriptionStage::buildsTheTranscriptAndRecordsTheFiles()
{
    // Three segments of two seconds fill the six seconds of audio and start at 0, 2 and 4 seconds,
    // which gives the time stamps expected below.
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("3"));
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENT_SECONDS"), QStringLiteral("2"));
    const Run run = transcribe(knobs);
    QVERIFY2(!run.error, qPrintable(describe(run.error)));

    const Job &job = *run.job;
    // A finished run leaves the job in the transcribing stage; the call does not move it on to
    // another one.
    QCOMPARE(job.stage(), Stage::transcribing());
    QCOMPARE(TranscriptText::of(job.segments()), QStringLiteral("[00:00]  Hello there.\n"
                                                                "[00:02]  This is a stand-in transcript.\n"
                                                                "[00:04]  Nothing here was really heard.\n"));
    QCOMPARE(job.detectedLanguage(), std::optional<QString>(QStringLiteral("English")));
    // The expected value is wrapped in an optional, so an output that was not recorded fails the
    // comparison instead of being dereferenced while empty.
    QCOMPARE(job.output(u"txt"),
             std::optional<QUrl>(QUrl::fromLocalFile(QDir(m_folder).filePath(QStringLiteral("talk.txt")))));
    QCOMPARE(job.output(u"srt"),
             std::optional<QUrl>(QUrl::fromLocalFile(QDir(m_folder).filePath(QStringLiteral("talk.srt")))));
    QCOMPARE(job.output(u"vtt"),
             std::optional<QUrl>(QUrl::fromLocalFile(QDir(m_folder).filePath(QStringLiteral("talk.vtt")))));

    const QStringList log = lines(job.log());
    // The logged command is shorter than the real one: it has the file name without its folder and
    // leaves out the output, verbose and fp16 options listed in whisperArguments().
    QCOMPARE(log.first(), QStringLiteral("$ whisper talk.mp3 --model turbo"));
    QVERIFY(log.contains(QStringLiteral("Detected language: English")));
    QCOMPARE(log.last(), QStringLiteral("Saved talk.txt, talk.srt, talk.vtt in ") + m_folder);
    // Segment lines go to the transcript, not the log.
    QVERIFY(std::none_of(log.cbegin(), log.cend(), [](const QString &line) { return line.contains(u"-->"); }));
}

// The extra column holds what must follow the common arguments, and logLine the first line of the
// log. The language appears in both, the task only in the arguments. For "auto" there is no
// --language at all.
void TestTranscriptionStage::passesTheSettingsOn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("auto") << QStringLiteral("auto") << false << QStringList()
                          << QStringLiteral("$ whisper talk.mp3 --model small");
    QTest::newRow("auto, translate") << QStringLiteral("auto") << true
                                     << QStringList{QStringLiteral("--task"), QStringLiteral("translate")}
                                     << QStringLiteral("$ whisper talk.mp3 --model small");
    QTest::newRow("de") << QStringLiteral("de") << false
                        << QStringList{QStringLiteral("--language"), QStringLiteral("de")}
                        << QStringLiteral("$ whisper talk.mp3 --model small --language de");
    QTest::newRow("de, translate") << QStringLiteral("de") << true
                                   << QStringList{QStringLiteral("--language"), QStringLiteral("de"),
                                                  QStringLiteral("--task"), QStringLiteral("translate")}
                                   << QStringLiteral("$ whisper talk.mp3 --model small --language de");
}

void TestTranscriptionStage::passesTheSettingsOn()
{
    QFETCH(QString, language);
    QFETCH(bool, translate);
    QFETCH(QStringList, extra);
    QFETCH(QString, logLine);
    // The model differs from the default of transcribe(), so a stage that ignored its model
    // parameter would fail both comparisons below.
    const Run run = transcribe({}, language, translate, QStringLiteral("small"));
    QVERIFY2(!run.error, qPrintable(describe(run.error)));

    // The whole list is compared, so an argument that is missing, doubled or in another place
    // fails the test too.
    const QStringList expected = whisperArguments(QStringLiteral("small")) + extra;
    QCOMPARE(run.arguments, expected);
    QCOMPARE(lines(run.job->log()).first(), logLine);
    // whisper reports a language only when it had to detect one.
    QCOMPARE(run.job->detectedLanguage().has_value(), language == u"auto");
}

// A subtitle choice becomes word timestamps plus a width and a line count: "short" gives 42 and 2,
// "veryShort" gives 32 and 1. Unlike the task, these options do appear in the logged command.
void TestTranscriptionStage::subtitleLinesFollowTheLanguageAndTask_data()
{
    QTest::addColumn<QString>("subtitleLines");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("logLine");
    // Used by both rows for "short", which shows that the same options follow whether or not a
    // language and a task come before them.
    const QStringList shortLines = {QStringLiteral("--word_timestamps"), QStringLiteral("True"),
                                    QStringLiteral("--max_line_width"),  QStringLiteral("42"),
                                    QStringLiteral("--max_line_count"),  QStringLiteral("2")};
    QTest::newRow("as Whisper makes them: nothing added")
        << Settings::kSubtitlesAsMade.toString() << QStringLiteral("auto") << false << QStringList()
        << QStringLiteral("$ whisper talk.mp3 --model turbo");
    QTest::newRow("short") << QStringLiteral("short") << QStringLiteral("auto") << false << shortLines
                           << QStringLiteral("$ whisper talk.mp3 --model turbo --word_timestamps True "
                                             "--max_line_width 42 --max_line_count 2");
    QTest::newRow("very short") << QStringLiteral("veryShort") << QStringLiteral("auto") << false
                                << QStringList{QStringLiteral("--word_timestamps"), QStringLiteral("True"),
                                               QStringLiteral("--max_line_width"),  QStringLiteral("32"),
                                               QStringLiteral("--max_line_count"),  QStringLiteral("1")}
                                << QStringLiteral("$ whisper talk.mp3 --model turbo --word_timestamps True "
                                                  "--max_line_width 32 --max_line_count 1");
    QTest::newRow("short, after the language and task")
        << QStringLiteral("short") << QStringLiteral("de") << true
        << QStringList{QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--task"),
                       QStringLiteral("translate")}
               + shortLines
        << QStringLiteral("$ whisper talk.mp3 --model turbo --language de --word_timestamps True "
                          "--max_line_width 42 --max_line_count 2");
    QTest::newRow("an id the catalog does not have: nothing added")
        << QStringLiteral("huge") << QStringLiteral("auto") << false << QStringList()
        << QStringLiteral("$ whisper talk.mp3 --model turbo");
}

void TestTranscriptionStage::subtitleLinesFollowTheLanguageAndTask()
{
    QFETCH(QString, subtitleLines);
    QFETCH(QString, language);
    QFETCH(bool, translate);
    QFETCH(QStringList, extra);
    QFETCH(QString, logLine);
    // The row holds an id, not an option, so the lookup in the settings and the arguments made
    // from its result are tested together.
    const Run run = transcribe({}, language, translate, QStringLiteral("turbo"),
                               Settings::subtitleOption(subtitleLines));
    // The stand-in refuses line options without word timestamps, as whisper does.
    QVERIFY2(!run.error, qPrintable(describe(run.error)));

    const QStringList expected = whisperArguments(QStringLiteral("turbo")) + extra;
    QCOMPARE(run.arguments, expected);
    QCOMPARE(lines(run.job->log()).first(), logLine);
}

void TestTranscriptionStage::segmentsFromOneHourOnAndBeyondTheEnd()
{
    // Segments of 1900 seconds start at 0, 1900 and 3800 seconds. 1900 is 31 minutes 40 seconds;
    // 3800 is 1 hour 3 minutes 20 seconds, the only start here that needs an hour field.
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("3"));
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENT_SECONDS"), QStringLiteral("1900"));
    const Run run = transcribe(knobs);
    QVERIFY2(!run.error, qPrintable(describe(run.error)));
    QCOMPARE(
        lines(TranscriptText::of(run.job->segments())),
        (QStringList{QStringLiteral("[00:00]  Hello there."), QStringLiteral("[31:40]  This is a stand-in transcript."),
                     QStringLiteral("[1:03:20]  Nothing here was really heard.")}));
    // The segments end long after the six seconds of audio: the fraction stops at 1.
    double largest = -1.0;
    // The search starts at -1, below every fraction, so a run that recorded no value at all fails
    // the check as well. Empty entries mean that no progress is known and are passed over.
    for (const std::optional<double> &value : run.progress) {
        if (value)
            largest = std::max(largest, *value);
    }
    // Equality tests both sides: a smaller value would mean the end was not reached, a larger one
    // that the fraction was not limited. With 17 digits the message also shows a value that misses
    // 1 by a rounding error.
    QVERIFY2(largest == 1.0, qPrintable(QString::number(largest, 'g', 17)));
}

// A row gives the raw output and the exit code of one whisper run, then the error, transcript and
// progress history they must lead to. Progress is the end of the latest segment divided by the
// nine seconds of audio.
void TestTranscriptionStage::readsTheOutputLines_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<QString>("expectedTranscript");
    QTest::addColumn<ProgressHistory>("expectedProgress");

    // The job has no progress before the run, and a progress bar in the output takes it away
    // again. The 0.0 that follows the first entry is there before any segment has been read.
    const std::optional<double> none;
    // 4.5 / 9 is 0.5. The start of the segment, one second, has no part in the progress.
    QTest::newRow("end 4.5 s of 9 s is half way")
        << QByteArray("[00:01.000 --> 00:04.500]  Hello there.\n") << 0 << QString()
        << QStringLiteral("[00:01]  Hello there.\n") << ProgressHistory{none, 0.0, 0.5};
    // The bar comes after the real error line and contains the word Error, yet the earlier line
    // must be reported. The 50% of the bar is not used as progress either: the history ends with
    // an empty value.
    QTest::newRow("a bar that mentions Error only clears the progress")
        << QByteArray("[00:00.000 --> 00:04.500]  One.\nError: the real problem\n"
                      " 50%|#####     | Error 3/6 [00:01<00:01]\n")
        << 1 << QStringLiteral("Error: the real problem") << QStringLiteral("[00:00]  One.\n")
        << ProgressHistory{none, 0.0, 0.5, none};
    // The history follows the lines: 2.25 / 9 is 0.25, the bar empties the value, and 4.5 / 9 is
    // 0.5. The bar's own 10% never shows up.
    QTest::newRow("a segment after a bar sets the progress again")
        << QByteArray("[00:00.000 --> 00:02.250]  One.\n 10%|#         | 1/9\n[00:02.250 --> 00:04.500]  Two.\n") << 0
        << QString() << QStringLiteral("[00:00]  One.\n[00:02]  Two.\n") << ProgressHistory{none, 0.0, 0.25, none, 0.5};
    // Only "[start --> end]" of digits, colons and points makes a segment; the rest is log.
    QTest::newRow("lines that are nearly segments")
        << QByteArray("[00:01.000 -> 00:02.000]  One arrow short.\n[00:01.000 --> 00:02.000  No bracket.\n"
                      "[ --> 00:02.000]  No start.\n[00:01.000 --> ]  No end.\n[00:01,000 --> 00:02,000]  Commas.\n"
                      "[00:01.000 --> 00:02.000]x  Text right after.\n[00:03.000 --> 00:04.500]\t \n")
        << 0 << QString() << QStringLiteral("[00:01]  x  Text right after.\n[00:03]  \n")
        << ProgressHistory{none, 0.0, 2.0 / kExactSeconds, 0.5};
}

void TestTranscriptionStage::readsTheOutputLines()
{
    // This declares a local variable called lines, which hides the helper function of the same
    // name in this test.
    QFETCH(QByteArray, lines);
    QFETCH(int, exitCode);
    QFETCH(QString, expectedError);
    QFETCH(QString, expectedTranscript);
    QFETCH(ProgressHistory, expectedProgress);

    // QFile::rename() does not overwrite an existing file, so the MP3 from init() has to go first.
    QVERIFY(QFile::remove(m_mp3));
    const QString wav = m_work->filePath(QStringLiteral("exact.wav"));
    QVERIFY(makeAudio(wav, kExactSeconds));
    // Only the name changes: the data stays a WAV, while the stage still gets the path it is given
    // in the other tests.
    QVERIFY(QFile::rename(wav, m_mp3));

    // A folder of its own, since m_tools already holds a whisper.
    const QString tools = m_work->filePath(QStringLiteral("scripted"));
    QVERIFY(QDir().mkpath(tools));
    const QString script = QDir(tools).filePath(QStringLiteral("whisper"));
    QVERIFY(writeFile(script, kScriptedWhisper));
    // The script cannot be started without the execute permission. The existing permissions are
    // kept and the owner's is added.
    QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner));
    // The stage needs the length of the audio to turn a segment's end into a fraction. The link
    // makes this test depend on ffprobe being installed at this path.
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/ffprobe"), QDir(tools).filePath(QStringLiteral("ffprobe"))));
    const QString linesFile = m_work->filePath(QStringLiteral("whisper-lines.txt"));
    // The lines go through a file that the script prints with cat, so quotes, percent signs and
    // control characters reach the stage without the shell changing them.
    QVERIFY(writeFile(linesFile, lines));
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("WHISPER_LINES_FILE"), linesFile);
    knobs.insert(QStringLiteral("WHISPER_EXIT"), QString::number(exitCode));

    // Calls transcribeWith() directly, because the script writes no arguments file that
    // transcribe() could read back.
    const Run run = transcribeWith(locatorFor(tools, knobs), QStringLiteral("auto"), false, QStringLiteral("turbo"));
    QCOMPARE(describe(run.error), expectedError);
    // In the row of near misses only the last two of seven lines become segments. Text directly
    // after the bracket is accepted and gives 2 / 9; text of nothing but white space still makes a
    // segment, with empty text, and gives 4.5 / 9, which is 0.5.
    QCOMPARE(TranscriptText::of(run.job->segments()), expectedTranscript);
    // Exact: each value is the ratio of two exactly representable numbers.
    QCOMPARE(run.progress, expectedProgress);
}

// The first row fails although whisper exits with 0, so the exit code alone does not decide
// success. The second has good audio and no error line to quote, so the message falls back to the
// exit code.
void TestTranscriptionStage::failures_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("writesAudio");
    QTest::addColumn<QString>("expected");
    // whisper prints the traceback to stderr and the "Skipping" line to stdout: either may
    // arrive last.
    QTest::newRow("not audio, exit 0") << QString() << QString() << false
                                       << QStringLiteral("RuntimeError: Failed to load audio: "
                                                         "Invalid data found when processing input");
    QTest::newRow("exit 3, no error line") << QStringLiteral("WHISPER_STANDIN_EXIT") << QStringLiteral("3") << true
                                           << QStringLiteral("Whisper failed (exit code 3)");
}

void TestTranscriptionStage::failures()
{
    QFETCH(QString, knob);
    QFETCH(QString, value);
    QFETCH(bool, writesAudio);
    QFETCH(QString, expected);
    // Replaces the MP3 from init() under the same name, so the run fails because of the content
    // and not because a file is missing.
    if (!writesAudio)
        QVERIFY(writeFile(m_mp3, "this is no audio\n"));
    QProcessEnvironment knobs;
    // An empty name stands for a row without a knob.
    if (!knob.isEmpty())
        knobs.insert(knob, value);
    const Run run = transcribe(knobs);
    const QString message = describe(run.error);
    // The reason may come bare or inside the "Skipping" line. arg() with two values fills both
    // places in one pass, so a percent sign in the path is not taken for a place marker.
    QVERIFY2(message == expected || message == QStringLiteral("Skipping %1 due to %2").arg(m_mp3, expected),
             qPrintable(message));
    // None of the three outputs may be recorded after a failure, whichever way whisper failed.
    QVERIFY(!run.job->output(u"txt") && !run.job->output(u"srt") && !run.job->output(u"vtt"));
}

void TestTranscriptionStage::anEarlierRunsTranscriptDoesNotCount()
{
    // The folder of a link fetched before still holds that run's files.
    const QString txt = QDir(m_folder).filePath(QStringLiteral("talk.txt"));
    // Both files carry the very names this run would write, so a stage that only asked whether
    // they exist would record them as its own result.
    const QByteArray earlier("from an earlier run\n");
    QVERIFY(writeFile(txt, earlier));
    QVERIFY(writeFile(QDir(m_folder).filePath(QStringLiteral("talk.srt")), earlier));

    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("WHISPER_STANDIN_FAIL"), QStringLiteral("1"));
    const Run run = transcribe(knobs);
    QVERIFY(run.error);
    QVERIFY2(describe(run.error).contains(QStringLiteral("RuntimeError: Failed to load audio")),
             qPrintable(describe(run.error)));
    QVERIFY(!run.job->output(u"txt") && !run.job->output(u"srt"));
    // The failed run must also leave the old transcript as it was: neither deleted beforehand nor
    // emptied.
    QCOMPARE(readAll(txt), earlier);
}

void TestTranscriptionStage::anEarlierRunsTranscriptIsReplacedByANewOne()
{
    const QString txt = QDir(m_folder).filePath(QStringLiteral("talk.txt"));
    QVERIFY(writeFile(txt, "from an earlier run\n"));
    // setFileTime() works only on an open file, and ReadWrite opens it without emptying it. Set
    // back by an hour, the old file has a modification time clearly before the run, whatever the
    // resolution of the file system's clock.
    QFile file(txt);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();

    const Run run = transcribe({});
    QVERIFY2(!run.error, qPrintable(describe(run.error)));
    QCOMPARE(run.job->output(u"txt"), std::optional<QUrl>(QUrl::fromLocalFile(txt)));
    // Old and new transcript share one path, so the recorded URL cannot tell them apart; the
    // content shows which one is there.
    QVERIFY(readAll(txt).startsWith("Hello there."));
}

void TestTranscriptionStage::withoutSubtitlesOnlyTheTextIsRecorded()
{
    // The text alone is enough for success. Subtitle files that were not written leave their
    // outputs empty and cause no error.
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("WHISPER_STANDIN_NO_SUBTITLES"), QStringLiteral("1"));
    const Run run = transcribe(knobs);
    QVERIFY2(!run.error, qPrintable(describe(run.error)));
    QVERIFY(run.job->output(u"txt"));
    QVERIFY(!run.job->output(u"srt") && !run.job->output(u"vtt"));
    QCOMPARE(lines(run.job->log()).last(), QStringLiteral("Saved talk.txt, talk.srt, talk.vtt in ") + m_folder);
}

void TestTranscriptionStage::missingWhisperLeavesTheJobUntouched()
{
    // Only whisper is taken away and the other tools stay, so the error can be traced to this one
    // tool.
    QVERIFY(QFile::remove(QDir(m_tools).filePath(QStringLiteral("whisper"))));
    const Run run = transcribe({});
    QCOMPARE(describe(run.error), QStringLiteral("Whisper is not installed"));
    // Stage, progress and log all still have their values from before the call, so the stage has
    // to look for whisper before it changes anything on the job.
    QCOMPARE(run.job->stage(), Stage::queued());
    QCOMPARE(run.job->progress(), std::nullopt);
    QVERIFY(run.job->log().isEmpty());
}

// Creates a main() with a QCoreApplication, so the tests have an event loop but need no display.
// The class is declared in a .cpp file, which is why its moc output is included below.
QTEST_GUILESS_MAIN(TestTranscriptionStage)
#include "tst_transcriptionstage.moc"

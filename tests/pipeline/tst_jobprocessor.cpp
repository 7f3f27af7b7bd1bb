// SPDX-License-Identifier: MIT
#include "fixedtranslator.h"
#include "job/job.h"
#include "job/transcripttext.h"
#include "pipeline/jobprocessor.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

// Empty parts are dropped, so the newline that ends a log adds no entry: size() counts real lines
// and last() is the last line with text in it.
QStringList lines(const QString &text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// Counts only lines that start with the prefix. The same words further along in a line do not
// count, which lets tests tell a logged failure from a message that quotes one.
qsizetype errorLines(const Job &job)
{
    // The list is kept in a variable because both iterators have to come from the same container;
    // two calls to lines() would give iterators into two different lists.
    const QStringList all = lines(job.log());
    return std::count_if(all.cbegin(), all.cend(), [](const QString &line) { return line.startsWith(u"ERROR: "); });
}

// Accepts one connection, says so, and never answers: a download that hangs.
constexpr auto kSilentServer = R"(
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(1)
print(s.getsockname()[1], flush=True)
c, _ = s.accept()
print("connected", flush=True)
time.sleep(600)
)";

// Whether the process has printed `text` so far, keeping what it read in `seen`: QTRY_* may
// ask more than once.
bool said(QProcess &process, QByteArray &seen, const QByteArray &text)
{
    // readAll() takes the bytes out of the process, so text that arrived in an earlier poll, or
    // was split between two reads, would be lost without the running total.
    seen += process.readAll();
    return seen.contains(text);
}

constexpr double kLongInputSeconds = 3600.0; // at 8 kHz, a few seconds of work for ffmpeg

} // namespace

// Runs whole jobs through JobProcessor::process() and checks what is left behind: the job's stage,
// log and outputs, the files on disk, and the arguments whisper was called with. Qt Test calls
// initTestCase() once and init() before each test function and each data row, so a test starts
// from cleared settings and a new work folder. Settings have to be stored before runJob(), because
// that is where the options are resolved.
class TestJobProcessor final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aFileJobEndsDone();
    void anUnknownEngineFailsTheJobBeforeAnythingRuns();
    void aFailureIsWordedWhenShown();
    void theJobRunsWithItsOwnOptionsNotTheSettings();
    void theSubtitleLinesSettingReachesWhisper();
    void aLoopingTranscriptIsFlaggedAndStaysDone_data();
    void aLoopingTranscriptIsFlaggedAndStaysDone();
    void badFileNamesGoThroughUnharmed_data();
    void badFileNamesGoThroughUnharmed();
    void outputFolderThatCannotBeCreated_data();
    void outputFolderThatCannotBeCreated();
    void aLinkChecksItsFolderThenAsksYtdlpOnce_data();
    void aLinkChecksItsFolderThenAsksYtdlpOnce();
    void tildeInTheOutputFolderMeansHome();
    void anUnknownUserInTheOutputFolderFailsTheJob();
    void blankOutputFolderMeansTheDefault();
    void aFailingSecondStageKeepsTheMp3();
    void aLinkFetchedTwiceGetsTwoFolders();
    void aFailedFileJobLeavesNoEmptyFolder_data();
    void aFailedFileJobLeavesNoEmptyFolder();
    void cancelWhileAToolRuns_data();
    void cancelWhileAToolRuns();

private:
    // Runs the job to its end; `stages` gets each stage it passes through.
    std::shared_ptr<Job> runJob(const Source &source, const QProcessEnvironment &knobs = {},
                                QList<Stage> *stages = nullptr);

    // Lives as long as the test object and is shared by the tests, unlike m_work.
    QTemporaryDir m_home;
    // Held by pointer so that init() can swap in a new folder; the old QTemporaryDir removes its
    // folder and contents when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_tools;
    // The output folder stored in the settings. init() does not create it, so its absence after a
    // run shows that the job made no output folder.
    QString m_root;
    QString m_argumentsFile;
};

// Has to come before the first init(), which clears QSettings: by then the home folder and
// settings must already be the test's own.
void TestJobProcessor::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_jobprocessor"));
}

void TestJobProcessor::init()
{
    // Without this, a value stored by one test, such as the engine "foo", would still apply in the
    // next.
    QSettings().clear();
    // The new folder is made before the assignment destroys the old one, so the two never share a
    // path.
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    // Two levels are missing here, "not yet" and "out", so a job has to create the parents as
    // well. The space in the path gets exercised along the way.
    m_root = m_work->filePath(QStringLiteral("not yet/out"));
    QVERIFY(makeToolFolder(m_tools));
    Settings::setOutputDirectory(m_root);
    m_argumentsFile = m_work->filePath(QStringLiteral("whisper-arguments.json"));
}

// Options are resolved inside this call, so settings changed just before it take effect. The
// locator is a local whose address goes to process(), so the run must be over before this returns.
std::shared_ptr<Job> TestJobProcessor::runJob(const Source &source, const QProcessEnvironment &knobs,
                                              QList<Stage> *stages)
{
    QProcessEnvironment environment = knobs;
    // Inserted after the copy, so it wins over an entry of the same name in `knobs`.
    environment.insert(QStringLiteral("WHISPER_STANDIN_ARGS_FILE"), m_argumentsFile);
    const ToolLocator locator = locatorFor(m_tools, environment);
    auto job = std::make_shared<Job>(source);
    if (stages) {
        // The lambda holds a raw pointer because a shared_ptr stored in the job's own connection
        // would keep the job alive for good. The caller's `stages` list must outlive the job's
        // signals.
        connect(job.get(), &Job::changed, this, [stages, raw = job.get()] {
            // changed() may fire several times within one stage, so a stage is added only when it
            // differs from the last one recorded. A stage entered again after another one would be
            // listed twice.
            if (stages->isEmpty() || stages->last() != raw->stage())
                stages->append(raw->stage());
        });
    }
    // An exception out of process() gives a warning here and does not fail the test by itself; the
    // caller's checks on the returned job decide that.
    const auto outcome = runToEnd(JobProcessor::process(job, JobOptions::resolve({}), &locator, {}));
    if (outcome.error)
        qWarning("process() threw: %s", qPrintable(describe(outcome.error)));
    return job;
}

void TestJobProcessor::aFileJobEndsDone()
{
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 6.0));
    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));

    QCOMPARE(job->stage(), Stage::done());
    QCOMPARE(job->progress(), std::optional<double>(1.0));
    // The input's base name is used twice, for the folder and for the files in it: talk.wav ends
    // up as talk/talk.mp3, talk/talk.txt and so on.
    const QString folder = QDir(m_root).filePath(QStringLiteral("talk"));
    QCOMPARE(job->mp3(), std::optional<QUrl>(QUrl::fromLocalFile(folder + QStringLiteral("/talk.mp3"))));
    QCOMPARE(job->outputDir(), std::optional<QUrl>(QUrl::fromLocalFile(folder)));
    QCOMPARE(job->output(u"txt"), std::optional<QUrl>(QUrl::fromLocalFile(folder + QStringLiteral("/talk.txt"))));
    QCOMPARE(job->output(u"srt"), std::optional<QUrl>(QUrl::fromLocalFile(folder + QStringLiteral("/talk.srt"))));
    QCOMPARE(job->output(u"vtt"), std::optional<QUrl>(QUrl::fromLocalFile(folder + QStringLiteral("/talk.vtt"))));
    QCOMPARE(lines(TranscriptText::of(job->segments())).first(), QStringLiteral("[00:00]  Hello there."));
    QCOMPARE(job->detectedLanguage(), std::optional<QString>(QStringLiteral("English")));
    QCOMPARE(errorLines(*job), 0);

    // Nothing stored for the transcription settings: turbo, auto, no translation.
    QFile file(m_argumentsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray arguments = QJsonDocument::fromJson(file.readAll()).array();
    // The MP3 path comes first and the model's name is at index 2. The count of 11 matters
    // elsewhere too: theSubtitleLinesSettingReachesWhisper() expects its extra options to start at
    // index 11.
    QCOMPARE(arguments.size(), 11);
    QCOMPARE(arguments.at(2).toString(), QStringLiteral("turbo"));
}

void TestJobProcessor::anUnknownEngineFailsTheJobBeforeAnythingRuns()
{
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 6.0));
    // As a hand-edited settings file has it: no other engine stands in for it.
    Settings::setEngine(QStringLiteral("foo"));
    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));

    QCOMPARE(job->stage(),
             Stage::failed(QStringLiteral("Unknown engine \"foo\": use one of whisper, whisper-cpp, faster-whisper")));
    // Not even the conversion ran: no output folder, no MP3, no engine's arguments.
    QVERIFY(!QFileInfo::exists(m_root));
    QVERIFY(!job->mp3());
    QVERIFY(!QFileInfo::exists(m_argumentsFile));
}

// The translator is installed after the job has already failed. German text can therefore only
// appear if message() puts the words together when it is called, from the stored error and its
// arguments.
void TestJobProcessor::aFailureIsWordedWhenShown()
{
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));
    Settings::setEngine(QStringLiteral("foo"));
    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));

    // The failed job keeps what happened, not the English words it failed with.
    FixedTranslator german({{"UnknownEngineError", "Unknown engine \"%1\": use one of %2",
                             QStringLiteral("Unbekannte Engine \u201E%1\u201C: m\u00f6glich sind %2")}});
    QVERIFY(QCoreApplication::installTranslator(&german));
    // The text is taken and the translator removed before anything is compared, because a failing
    // QCOMPARE returns at once and would skip the removal.
    const QString shown = job->stage().message();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(shown, QStringLiteral("Unbekannte Engine \u201Efoo\u201C: m\u00f6glich sind whisper, whisper-cpp, "
                                   "faster-whisper"));
    QCOMPARE(job->stage().userText().english(),
             QStringLiteral("Unknown engine \"foo\": use one of whisper, whisper-cpp, faster-whisper"));
}

// Calls process() directly instead of runJob(), since runJob() would resolve the options after the
// settings below have changed.
void TestJobProcessor::theJobRunsWithItsOwnOptionsNotTheSettings()
{
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 6.0));
    const JobOptions options = JobOptions::resolve({});
    // Picked after the job started: none of it reaches this job.
    Settings::setEngine(QStringLiteral("foo"));
    // Each changed setting would leave its own trace if it got through: "foo" would fail the job,
    // "small" would show up as the model, and "elsewhere" would exist as a folder.
    Settings::setWhisperModel(QStringLiteral("small"));
    Settings::setOutputDirectory(m_work->filePath(QStringLiteral("elsewhere")));

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WHISPER_STANDIN_ARGS_FILE"), m_argumentsFile);
    const ToolLocator locator = locatorFor(m_tools, environment);
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));
    const auto outcome = runToEnd(JobProcessor::process(job, options, &locator, {}));
    QVERIFY(!outcome.error);

    QCOMPARE(job->stage(), Stage::done());
    // The job keeps the options it was started with, so they can still be read from it after the
    // settings have moved on.
    QCOMPARE(job->options(), std::optional<JobOptions>(options));
    QCOMPARE(job->options()->engine, QStringLiteral("whisper"));
    QVERIFY(QFileInfo::exists(QDir(m_root).filePath(QStringLiteral("talk/talk.txt"))));
    QVERIFY(!QFileInfo::exists(m_work->filePath(QStringLiteral("elsewhere"))));
    QFile file(m_argumentsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).array().at(2).toString(), QStringLiteral("turbo"));
}

void TestJobProcessor::theSubtitleLinesSettingReachesWhisper()
{
    Settings::setSubtitleLines(QStringLiteral("short"));
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 2.0));
    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));
    QVERIFY2(job->stage() == Stage::done(), qPrintable(job->log()));

    const QStringList arguments = QJsonDocument::fromJson(readAll(m_argumentsFile)).toVariant().toStringList();
    // mid(11) skips the arguments that are passed without this setting. What remains must be
    // exactly these six, so "short" means word timestamps, lines of 42 characters and two lines to
    // a subtitle.
    QCOMPARE(arguments.mid(11),
             (QStringList{"--word_timestamps", "True", "--max_line_width", "42", "--max_line_count", "2"}));
    // The log shows a shortened command: the MP3 without its folder, the model and the subtitle
    // options, which is 9 of the 17 arguments whisper really gets.
    QVERIFY2(lines(job->log())
                 .contains(QStringLiteral("$ whisper talk.mp3 --model turbo --word_timestamps True "
                                          "--max_line_width 42 --max_line_count 2")),
             qPrintable(job->log()));
}

void TestJobProcessor::aLoopingTranscriptIsFlaggedAndStaysDone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    // Twelve segments of five seconds: starts from 00:00 to 00:55.
    QTest::newRow("one phrase over and over")
        << QStringLiteral("Thank you.")
        << QStringLiteral("Whisper may have looped: “Thank you.” repeats 12 times from 00:00 to 00:55. "
                          "Skip silence, or another model or engine, may do better.");
    QTest::newRow("a normal transcript") << QString() << QString();
}

void TestJobProcessor::aLoopingTranscriptIsFlaggedAndStaysDone()
{
    QFETCH(QString, text);
    QFETCH(QString, warning);
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("12"));
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENT_SECONDS"), QStringLiteral("5"));
    if (!text.isEmpty())
        knobs.insert(QStringLiteral("WHISPER_STANDIN_TEXT"), text);
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    // Two seconds of sound are enough, because the transcript's times come from the knobs: 12
    // segments of 5 seconds cover a minute whatever the audio's length.
    QVERIFY(makeAudio(input, 2.0));
    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)), knobs);

    QVERIFY2(job->stage() == Stage::done(), qPrintable(job->log()));
    QCOMPARE(job->progress(), std::optional<double>(1.0));
    QCOMPARE(errorLines(*job), 0);
    QCOMPARE(lines(TranscriptText::of(job->segments())).size(), 12);
    const QStringList log = lines(job->log());
    if (warning.isEmpty()) {
        QVERIFY(!job->loop());
        QVERIFY2(!job->log().contains(QStringLiteral("may have looped")), qPrintable(job->log()));
        return;
    }
    QVERIFY(job->loop());
    QCOMPARE(job->loop()->text(), text);
    QCOMPARE(job->loop()->repeats(), 12);
    QCOMPARE(job->loop()->line(), 0);
    QCOMPARE(job->loop()->warning(), warning);
    // Said once, as the last word of the run.
    QCOMPARE(log.count(warning), 1);
    QCOMPARE(log.last(), warning);
}

void TestJobProcessor::badFileNamesGoThroughUnharmed_data()
{
    QTest::addColumn<QString>("base");
    QTest::newRow("spaces") << QStringLiteral("my  talk with spaces");
    QTest::newRow("quotes") << QStringLiteral("it's a \"talk\"");
    QTest::newRow("command substitution") << QStringLiteral("$(touch pwned)");
    QTest::newRow("backquotes") << QStringLiteral("`touch pwned`");
    // Taken by itself as an argument, this name would read as options to ffmpeg.
    QTest::newRow("leading dash") << QStringLiteral("-y -i talk");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße, Ærøskøbing — 東京");
    // 236 bytes of name and ".wav" make the 240-byte file name.
    QTest::newRow("240 bytes") << QString(236, u'n');
}

void TestJobProcessor::badFileNamesGoThroughUnharmed()
{
    QFETCH(QString, base);
    const QString source = m_work->filePath(QStringLiteral("source.wav"));
    // The audio is made under a plain name and then renamed, so the difficult name is first met by
    // the job and not by the code that prepares the input.
    QVERIFY(makeAudio(source, 2.0));
    const QString input = m_work->filePath(base + QStringLiteral(".wav"));
    QVERIFY(QFile::rename(source, input));

    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));
    QVERIFY2(job->stage() == Stage::done(), qPrintable(job->stage().label() + u'\n' + job->log()));
    const QString mp3 = QDir(m_root).filePath(base + u'/' + base + QStringLiteral(".mp3"));
    QCOMPARE(job->mp3(), std::optional<QUrl>(QUrl::fromLocalFile(mp3)));
    QVERIFY(QFile::exists(mp3));
    QVERIFY(QFile::exists(QDir(m_root).filePath(base + u'/' + base + QStringLiteral(".txt"))));
    QFile file(m_argumentsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The full path must arrive as one argument, unchanged: not split at spaces, with no quotes
    // added and nothing expanded.
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).array().first().toString(), mp3);
    // Had a shell run the name, touch would have left "pwned" in the current folder of that
    // process. These are the places where it could have ended up.
    for (const QString &folder : {QDir::currentPath(), m_work->path(), m_root})
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("pwned"))));
}

void TestJobProcessor::outputFolderThatCannotBeCreated_data()
{
    QTest::addColumn<bool>("underAFile");
    QTest::newRow("under a plain file") << true;
    QTest::newRow("under a read-only folder") << false;
}

// Both rows must fail with a message that names the folder and gives the system's reason: "Not a
// directory" when a parent is a plain file, "Permission denied" when the parent cannot be written
// to.
void TestJobProcessor::outputFolderThatCannotBeCreated()
{
    QFETCH(bool, underAFile);
    QString root;
    if (underAFile) {
        QVERIFY(writeFile(m_work->filePath(QStringLiteral("plain")), "x"));
        root = m_work->filePath(QStringLiteral("plain/out"));
    } else {
        // Root is not held back by permission bits, so the folder would be created and the row
        // would prove nothing.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        const QString locked = m_work->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        // Read and execute without write: the folder can be entered and listed, but nothing can be
        // created in it.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        root = locked + QStringLiteral("/out");
    }
    Settings::setOutputDirectory(root);
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));

    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));
    QCOMPARE(job->stage().kind(), Stage::Kind::Failed);
    QVERIFY2(job->stage().message().contains(root), qPrintable(job->stage().message()));
    QVERIFY2(job->stage().message().contains(underAFile ? QStringLiteral("Not a directory")
                                                        : QStringLiteral("Permission denied")),
             qPrintable(job->stage().message()));
    // No tool ran: the one line of the log is the failure.
    QCOMPARE(lines(job->log()), QStringList{QStringLiteral("ERROR: ") + job->stage().message()});
    QCOMPARE(job->progress(), std::nullopt);
}

void TestJobProcessor::aLinkChecksItsFolderThenAsksYtdlpOnce_data()
{
    QTest::addColumn<bool>("folderFails");
    QTest::newRow("a folder that cannot be made: no tool starts") << true;
    // An unresponsive or absent host costs one query's time, not two.
    QTest::newRow("a failed playlist query: no download after it") << false;
}

// Counts how often yt-dlp is started by putting a wrapper script in its place. The folder row
// expects no call at all, the other row exactly one: the playlist query, with no download attempt
// once that has failed.
void TestJobProcessor::aLinkChecksItsFolderThenAsksYtdlpOnce()
{
    QFETCH(bool, folderFails);
    if (folderFails) {
        QVERIFY(writeFile(m_work->filePath(QStringLiteral("plain")), "x"));
        Settings::setOutputDirectory(m_work->filePath(QStringLiteral("plain/out")));
    }
    const QString tools = m_work->filePath(QStringLiteral("counting"));
    QVERIFY(QDir().mkpath(tools));
    const QString calls = m_work->filePath(QStringLiteral("yt-dlp calls"));
    const QString ytdlp = QDir(tools).filePath(QStringLiteral("yt-dlp"));
    // Each call appends its arguments as one line and then hands over to the real yt-dlp, so the
    // newlines in the file are the number of calls. exec replaces the shell, so no extra process
    // stays between the job and yt-dlp.
    QVERIFY(writeFile(ytdlp, "#!/bin/sh\necho \"$*\" >> \"$YTDLP_CALLS\"\nexec /usr/bin/yt-dlp \"$@\"\n"));
    QVERIFY(QFile::setPermissions(ytdlp, QFile::permissions(ytdlp) | QFileDevice::ExeOwner));
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("YTDLP_CALLS"), calls);
    const ToolLocator locator = locatorFor(tools, knobs);
    QString link;
    {
        // A port that was free a moment ago and has nobody listening now.
        const WebServer gone(m_work->path());
        QVERIFY(gone.isRunning());
        // Only the link leaves this block. The server is destroyed at the closing brace, so
        // connecting to its port is refused.
        link = gone.url(QStringLiteral("list.html"));
    }
    auto job = std::make_shared<Job>(Source::url(link));
    // Has to be set before process() starts, since it is what makes the job ask for a playlist
    // first.
    job->setLooksForPlaylist(true);
    bool replaced = false;
    const JobProcessor::PlaylistFound onPlaylist = [&replaced](const std::shared_ptr<Job> &,
                                                               const QList<PlaylistStage::Entry> &) {
        replaced = true;
        return true;
    };
    const auto outcome = runToEnd(JobProcessor::process(job, JobOptions::resolve({}), &locator, {}, onPlaylist));
    QVERIFY(!outcome.error);

    QCOMPARE(job->stage().kind(), Stage::Kind::Failed);
    QVERIFY(!replaced);
    const QString message = job->stage().message();
    if (folderFails) {
        QVERIFY2(message.contains(QStringLiteral("Not a directory")), qPrintable(message));
        // The wrapper creates this file on its first call, so no file means yt-dlp was not
        // started: the output folder is checked before any tool.
        QVERIFY(!QFile::exists(calls));
        return;
    }
    QVERIFY2(!message.startsWith(QStringLiteral("yt-dlp failed")), qPrintable(message));
    QCOMPARE(readAll(calls).count('\n'), 1);
}

void TestJobProcessor::tildeInTheOutputFolderMeansHome()
{
    // Borrows the work folder's random name, so the folder made in the home folder does not clash
    // with one from another run.
    const QString sub = QFileInfo(m_work->path()).fileName() + QStringLiteral("-transcripts");
    Settings::setOutputDirectory(QStringLiteral("~/") + sub);
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));

    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));
    QCOMPARE(job->stage(), Stage::done());
    QCOMPARE(job->outputDir(),
             std::optional<QUrl>(QUrl::fromLocalFile(QDir::home().filePath(sub + QStringLiteral("/talk")))));
    // If the tilde were taken literally, a folder called "~" would appear in the working folder.
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("~"))));
    // This folder is outside m_work and would not be removed along with it.
    QDir(QDir::home().filePath(sub)).removeRecursively();
}

void TestJobProcessor::anUnknownUserInTheOutputFolderFailsTheJob()
{
    // In shell notation "~name" is the home folder of that user. With no such user there is no
    // folder to fall back on, so the job fails, and its message repeats the path as it was typed.
    Settings::setOutputDirectory(QStringLiteral("~no-such-user-q/x"));
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));

    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));
    QCOMPARE(job->stage().kind(), Stage::Kind::Failed);
    QCOMPARE(job->stage().message(), QStringLiteral("Could not create the folder \"~no-such-user-q/x\": there is no "
                                                    "user \u201cno-such-user-q\u201d"));
    // Not a folder of that name in the working folder, and no tool ran.
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("~no-such-user-q"))));
    QCOMPARE(lines(job->log()), QStringList{QStringLiteral("ERROR: ") + job->stage().message()});
}

void TestJobProcessor::blankOutputFolderMeansTheDefault()
{
    // A single space rather than an empty string: a setting of nothing but blanks counts as not
    // set.
    Settings::setOutputDirectory(QStringLiteral(" "));
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));

    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));
    QCOMPARE(job->stage(), Stage::done());
    const QString folder = Settings::defaultOutputDirectory() + QStringLiteral("/talk");
    QCOMPARE(job->outputDir(), std::optional<QUrl>(QUrl::fromLocalFile(folder)));
    QVERIFY(QFile::exists(folder + QStringLiteral("/talk.txt")));
    QDir(Settings::defaultOutputDirectory()).removeRecursively();
}

// With whisper gone from the tool folder the conversion still runs and the transcription fails.
// The MP3 and its folder stay with the job, so the finished half of the work is not lost.
void TestJobProcessor::aFailingSecondStageKeepsTheMp3()
{
    QVERIFY(QFile::remove(QDir(m_tools).filePath(QStringLiteral("whisper"))));
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));

    const auto job = runJob(Source::file(QUrl::fromLocalFile(input)));
    QCOMPARE(job->stage(), Stage::failed(QStringLiteral("Whisper is not installed")));
    QVERIFY(job->mp3() && job->outputDir());
    QCOMPARE(lines(job->log()).last(), QStringLiteral("ERROR: Whisper is not installed"));
    QCOMPARE(job->progress(), std::nullopt);
}

void TestJobProcessor::aLinkFetchedTwiceGetsTwoFolders()
{
    const QString served = m_work->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(served));
    // The last argument asks for a sound track; aFailedFileJobLeavesNoEmptyFolder() passes false
    // to get a silent video.
    QVERIFY(makeVideo(QDir(served).filePath(QStringLiteral("clip.mp4")), 2.0, true));
    const WebServer server(served);
    QVERIFY(server.isRunning());
    const Source link = Source::url(server.url(QStringLiteral("clip.mp4")));

    QList<Stage> stages;
    const auto first = runJob(link, {}, &stages);
    QVERIFY2(first->stage() == Stage::done(), qPrintable(first->log()));
    // The list starts at downloading because runJob() records a stage when the job reports a
    // change, so the stage it had before the run is not in it.
    QCOMPARE(stages, (QList<Stage>{Stage::downloading(), Stage::converting(), Stage::transcribing(), Stage::done()}));
    QCOMPARE(first->title(), QStringLiteral("clip"));
    // For a direct link to clip.mp4 both the title and the part in brackets come out as "clip".
    const QDir firstFolder(QDir(m_root).filePath(QStringLiteral("clip [clip]")));
    QCOMPARE(first->outputDir(), std::optional<QUrl>(QUrl::fromLocalFile(firstFolder.path())));
    // Both runs would write the same transcript, so an overwrite could not be seen. This marker
    // text makes it visible when the file is read back below.
    QVERIFY(writeFile(firstFolder.filePath(QStringLiteral("clip.txt")), "the first transcript"));

    // The same link again, say with another model: a folder of its own, the first one untouched.
    const auto second = runJob(link);
    QVERIFY2(second->stage() == Stage::done(), qPrintable(second->log()));
    const QDir secondFolder(QDir(m_root).filePath(QStringLiteral("clip [clip] 2")));
    QCOMPARE(second->outputDir(), std::optional<QUrl>(QUrl::fromLocalFile(secondFolder.path())));
    QCOMPARE(second->mp3(),
             std::optional<QUrl>(QUrl::fromLocalFile(secondFolder.filePath(QStringLiteral("clip.mp3")))));
    for (const QString &name : {QStringLiteral("clip.txt"), QStringLiteral("clip.srt"), QStringLiteral("clip.vtt")}) {
        QVERIFY2(QFile::exists(firstFolder.filePath(name)), qPrintable(name));
        QVERIFY2(QFile::exists(secondFolder.filePath(name)), qPrintable(name));
    }
    QCOMPARE(second->output(u"txt"),
             std::optional<QUrl>(QUrl::fromLocalFile(secondFolder.filePath(QStringLiteral("clip.txt")))));
    QFile firstTxt(firstFolder.filePath(QStringLiteral("clip.txt")));
    QVERIFY(firstTxt.open(QIODevice::ReadOnly));
    QCOMPARE(firstTxt.readAll(), QByteArray("the first transcript"));
    // Hidden entries are listed too, so a working folder left behind by the download would also
    // show up here.
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("clip [clip]"), QStringLiteral("clip [clip] 2")}));
}

void TestJobProcessor::aFailedFileJobLeavesNoEmptyFolder_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("a video without audio") << QStringLiteral("silent film.mp4");
    // Nothing else of a folder name: no " 2" beside it.
    QTest::newRow("a folder given as a file") << QStringLiteral("some folder/");
}

// The counterpart to aFailingSecondStageKeepsTheMp3(): here the job fails before there is anything
// worth keeping, so its folder must not stay behind.
void TestJobProcessor::aFailedFileJobLeavesNoEmptyFolder()
{
    QFETCH(QString, input);
    const QString path = m_work->filePath(input);
    // A trailing slash in the row's name means that a folder is made in place of a video.
    if (input.endsWith(u'/'))
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(makeVideo(path, 1.0, false));

    // Twice, as a Retry would: still nothing left.
    for (int run = 0; run < 2; ++run) {
        const auto job = runJob(Source::file(QUrl::fromLocalFile(path)));
        QCOMPARE(job->stage().kind(), Stage::Kind::Failed);
        if (input.endsWith(u'/')) {
            // The title leaves out the trailing slash, while the message below repeats the path as
            // it was given, slash included.
            QCOMPARE(job->title(), QStringLiteral("some folder"));
            QCOMPARE(job->stage().message(), path + QStringLiteral(" is a folder"));
        }
    }
    // entryList() gives an empty list for a missing folder as well, so this holds whether the root
    // was never created or was left empty.
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestJobProcessor::cancelWhileAToolRuns_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("ffmpeg") << QStringLiteral("ffmpeg");
    QTest::newRow("whisper") << QStringLiteral("whisper");
    QTest::newRow("yt-dlp") << QStringLiteral("yt-dlp");
}

// Each row brings the job to a point where one tool is surely at work, asks it to stop, and then
// checks that the job ends as cancelled with no process left over. It uses start() instead of
// runToEnd() because the test has to act while the job is still running.
void TestJobProcessor::cancelWhileAToolRuns()
{
    QFETCH(QString, tool);
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("200"));
    knobs.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("0.2"));
    const ToolLocator locator = locatorFor(m_tools, knobs);

    QProcess silentServer;
    std::shared_ptr<Job> job;
    if (tool == u"yt-dlp") {
        silentServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        silentServer.start(QStringLiteral("/usr/bin/python3"),
                           QStringList{QStringLiteral("-c"), QString::fromLatin1(kSilentServer)});
        // The script binds to port 0, so the system picks a free port, and the first line printed
        // is its number. "connected" can only follow once the job has the link, so this read
        // cannot swallow it.
        QVERIFY(silentServer.waitForReadyRead(kLongWaitMs));
        const int port = silentServer.readLine().trimmed().toInt();
        QVERIFY(port > 0);
        job = std::make_shared<Job>(Source::url(QStringLiteral("http://127.0.0.1:%1/clip.mp4").arg(port)));
    } else {
        const QString input = m_work->filePath(QStringLiteral("long.wav"));
        QVERIFY(makeAudio(input + QStringLiteral(".mp3"), tool == u"ffmpeg" ? 1.0 : 4.0));
        if (tool == u"ffmpeg") {
            // An hour of noise at 8000 samples a second is 28.8 million samples: a modest file,
            // but long enough that the conversion is still running when the stop request comes.
            const QStringList arguments = {
                QStringLiteral("-nostdin"),
                QStringLiteral("-loglevel"),
                QStringLiteral("error"),
                QStringLiteral("-y"),
                QStringLiteral("-f"),
                QStringLiteral("lavfi"),
                QStringLiteral("-i"),
                QStringLiteral("anoisesrc=d=%1:r=8000").arg(kLongInputSeconds),
                input,
            };
            QProcess ffmpeg;
            ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"), arguments);
            QVERIFY(ffmpeg.waitForFinished(kLongWaitMs) && ffmpeg.exitCode() == 0);
        } else {
            QVERIFY(QFile::rename(input + QStringLiteral(".mp3"), input));
        }
        job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));
    }

    std::stop_source stop;
    // Declared outside the wait because QTRY_* evaluates its condition again and again, and said()
    // needs what it has read so far.
    QByteArray seen;
    const auto outcome = start(JobProcessor::process(job, JobOptions::resolve({}), &locator, stop.get_token()));
    // The sign that the tool is at work differs: progress above zero for ffmpeg, a first
    // transcript line for whisper, an accepted connection for yt-dlp. The last wait also ends if
    // the job finishes early, so the next check can show the log instead of running into the
    // timeout.
    if (tool == u"ffmpeg")
        QTRY_VERIFY_WITH_TIMEOUT(job->progress().value_or(0) > 0, kLongWaitMs);
    else if (tool == u"whisper")
        QTRY_VERIFY_WITH_TIMEOUT(!TranscriptText::of(job->segments()).isEmpty(), kLongWaitMs);
    else
        QTRY_VERIFY_WITH_TIMEOUT(said(silentServer, seen, "connected") || outcome->finished, kLongWaitMs);
    // Stopping a job that had already ended would test nothing.
    QVERIFY2(!outcome->finished, qPrintable(job->log()));
    stop.request_stop();
    QTRY_VERIFY_WITH_TIMEOUT(outcome->finished, kLongWaitMs);

    // Cancelling is an ordinary way for process() to end; no exception may reach the caller.
    QVERIFY(!outcome->error);
    QCOMPARE(job->stage(), Stage::cancelled());
    QCOMPARE(job->progress(), std::nullopt);
    // The stage's own check raised: the driver adds no "ERROR: " line. yt-dlp may log its own
    // "ERROR: Interrupted by user".
    if (tool != u"yt-dlp")
        QCOMPARE(errorLines(*job), 0);
    QVERIFY(errorLines(*job) <= 1);
    QVERIFY2(!job->log().contains(QStringLiteral("ERROR: Cancelled")), qPrintable(job->log()));
    // The tools get paths under the work folder, so a surviving one would be found by that path.
    // The silent server's command line does not contain it, so it is not counted although it is
    // still running.
    QCOMPARE(processesMentioning(m_work->path()), QStringList());
    // A cancelled fetch leaves nothing in the output root.
    if (tool == u"yt-dlp")
        QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // The script would otherwise sleep for ten minutes. In the rows that never started it, both
    // calls do nothing.
    silentServer.kill();
    silentServer.waitForFinished(kLongWaitMs);
}

// Runs with a QCoreApplication, so no display is needed. The .moc include below belongs to it: a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestJobProcessor)
#include "tst_jobprocessor.moc"

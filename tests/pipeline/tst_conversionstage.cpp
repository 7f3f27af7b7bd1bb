// SPDX-License-Identifier: MIT
#include "job/job.h"
#include "pipeline/conversionstage.h"
#include "pipelinefixture.h"
#include "testfiles.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

constexpr double kSourceSeconds = 3.0;
// Lengths are compared with some slack because an encoder works in whole frames and pads the ends.
constexpr double kDurationTolerance = 0.3;

// Noise, which no encoder can shrink much, so its MP3 needs room.
bool makeNoise(const QString &path, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("anoisesrc=d=%1:r=44100").arg(seconds), path});
    // False also when ffmpeg could not be started or ran past the wait; the exit code is looked at
    // only once it has ended.
    return ffmpeg.waitForFinished(kLongWaitMs) && ffmpeg.exitCode() == 0;
}

// Puts the common options in front of the caller's: no reading from stdin, and overwriting without
// a question, so a run cannot hang on a prompt. Its error output goes to the test's own, where it
// explains a failed fixture.
bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                                                                QStringLiteral("error"), QStringLiteral("-y")}
                                                        + arguments);
    return ffmpeg.waitForFinished(kLongWaitMs) && ffmpeg.exitCode() == 0;
}

// A video of `seconds` whose audio (`audioSeconds` of a tone) starts `offset` seconds in.
bool makeVideoWithLateAudio(const QString &path, double seconds, double offset, double audioSeconds,
                            const QString &audioCodec)
{
    const QString audio = path + QStringLiteral(".audio.mka");
    // Two passes: the first encodes the tone to a file of its own, the second adds it to a test
    // picture and copies the audio unchanged. -itsoffset applies to the input that follows it, so
    // only the audio is shifted. The second pass runs only if the first succeeded.
    const bool ok = runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=d=%1").arg(audioSeconds), QStringLiteral("-c:a"), audioCodec,
                               audio})
                    && runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("testsrc=d=%1:s=160x120:r=10").arg(seconds),
                                  QStringLiteral("-itsoffset"), QString::number(offset), QStringLiteral("-i"), audio,
                                  QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
                                  QStringLiteral("1:a"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                  QStringLiteral("-c:a"), QStringLiteral("copy"), path});
    QFile::remove(audio);
    return ok;
}

// Audio whose time stamps jump `gap` seconds after its first `half` seconds: 2 × half of sound.
bool makeAudioWithGap(const QString &path, double half, double gap)
{
    // Samples stamped at `half` or later are moved on by `gap`. With half 2 and gap 6 the sound at
    // 0 to 2 s stays and the rest is stamped 8 to 10 s: 4 s of sound over a span of 10 s. The
    // inner quotes keep the commas of the expression from being read as filter separators.
    return runFfmpeg(
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=d=%1,asetpts='if(gte(T,%2),PTS+%3/TB,PTS)'").arg(2 * half).arg(half).arg(gap),
         QStringLiteral("-c:a"), QStringLiteral("mp2"), path});
}

// A Unix socket bound at the path, closed again: the socket file stays.
bool makeSocket(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    // A name that just fills sun_path is refused as well, since its closing zero would not fit.
    // For shorter names the zeroed structure supplies that zero.
    if (native.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // With no descriptor, bind() is skipped and the result is false.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

} // namespace

class TestConversionStage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void convertsToAnMp3InAFolderOfItsOwn_data();
    void convertsToAnMp3InAFolderOfItsOwn();
    void neverReusesWhatIsAlreadyThere();
    void videoWithoutAudioFailsWithFfmpegsOwnLine();
    void failureMessages_data();
    void failureMessages();
    void anMp3CutShortFails_data();
    void anMp3CutShortFails();
    void anMp3CutAfterItsTagFails();
    void audioThatStartsLateOrHasGapsIsWhole_data();
    void audioThatStartsLateOrHasGapsIsWhole();
    void aWarningOnStderrDoesNotHideTheLength();
    void aKnownLengthIsNotProbedAgain();
    void aFileStillBeingWrittenFails();
    void aFullDiskIsNamed_data();
    void aFullDiskIsNamed();
    void aCancelledConversionTakesBackItsEmptyFolder_data();
    void aCancelledConversionTakesBackItsEmptyFolder();
    void preconditionsLeaveTheJobUntouched_data();
    void preconditionsLeaveTheJobUntouched();
    void withoutFfprobeTheConversionStillRuns();
    void mediaDuration();

private:
    QUrl convertOnce(const QString &input, std::shared_ptr<Job> job, const ToolLocator &locator,
                     std::exception_ptr *error);
    // The scripted ffmpeg beside the real ffprobe, so durations are known as in a real run.
    ToolLocator scriptedLocator(const QByteArray &lines, int exitCode, const QString &mp3,
                                const QString &sleepSeconds = {});

    // One home for the whole run, set up once in initTestCase(), whereas m_work is replaced for
    // each test.
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_tools;
    QString m_root;
    // The stage gets a plain pointer to a locator, so the object has to live until the conversion
    // has ended.
    std::unique_ptr<ToolLocator> m_locator;
};

void TestConversionStage::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_conversionstage"));
}

void TestConversionStage::init()
{
    // Assigning the new folder deletes the previous test's folder with all its files, so the fixed
    // names used below are free again.
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    m_root = m_work->filePath(QStringLiteral("out"));
    QVERIFY(makeToolFolder(m_tools));
    m_locator = std::make_unique<ToolLocator>(locatorFor(m_tools));
    // The driver creates the output root before the stage runs.
    QVERIFY(QDir().mkpath(m_root));
}

// Waits for one conversion into m_root and splits the outcome: the address is returned, empty if
// there is none, and the error goes to the out parameter. That is overwritten on each call, so one
// variable serves several runs. The default stop token passed along can never ask for a stop.
QUrl TestConversionStage::convertOnce(const QString &input, std::shared_ptr<Job> job, const ToolLocator &locator,
                                      std::exception_ptr *error)
{
    auto outcome = runToEnd(
        ConversionStage::convert(QUrl::fromLocalFile(input), QUrl::fromLocalFile(m_root), job, &locator, {}));
    *error = outcome.error;
    return outcome.value.value_or(QUrl());
}

ToolLocator TestConversionStage::scriptedLocator(const QByteArray &lines, int exitCode, const QString &mp3,
                                                 const QString &sleepSeconds)
{
    const QString tools = m_work->filePath(QStringLiteral("scripted"));
    QDir().mkpath(tools);
    // The link carries the name ffmpeg, under which the stage looks for the tool.
    QFile::link(TestPaths::standIn(QStringLiteral("ffmpeg-scripted")), QDir(tools).filePath(QStringLiteral("ffmpeg")));
    QFile::link(QStringLiteral("/usr/bin/ffprobe"), QDir(tools).filePath(QStringLiteral("ffprobe")));
    const QString linesFile = m_work->filePath(QStringLiteral("ffmpeg-lines.txt"));
    writeFile(linesFile, lines);
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("FFMPEG_SCRIPTED_LINES"), linesFile);
    knobs.insert(QStringLiteral("FFMPEG_SCRIPTED_EXIT"), QString::number(exitCode));
    // Besides the short words explained at the failure table, this may be the path of a real MP3
    // to be left as the result.
    knobs.insert(QStringLiteral("FFMPEG_SCRIPTED_MP3"), mp3);
    knobs.insert(QStringLiteral("FFMPEG_SCRIPTED_SLEEP"), sleepSeconds);
    return locatorFor(tools, knobs);
}

void TestConversionStage::convertsToAnMp3InAFolderOfItsOwn_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("video");
    QTest::newRow("wav") << QStringLiteral("talk.wav") << false;
    // The name has two dots: only the last part is the extension, so the folder and the MP3 are
    // called "talk.final".
    QTest::newRow("mp4 with audio") << QStringLiteral("talk.final.mp4") << true;
}

void TestConversionStage::convertsToAnMp3InAFolderOfItsOwn()
{
    QFETCH(QString, fileName);
    QFETCH(bool, video);
    const QString input = m_work->filePath(fileName);
    QVERIFY(video ? makeVideo(input, kSourceSeconds, true) : makeAudio(input, kSourceSeconds));

    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));
    QList<double> progress;
    // Notes a value only when it differs from the last one, as changed() may be sent for other
    // reasons. The job is captured by reference: a shared pointer held by the job's own connection
    // would keep it alive for good.
    connect(job.get(), &Job::changed, this, [&progress, &job] {
        if (job->progress() && (progress.isEmpty() || progress.last() != *job->progress()))
            progress.append(*job->progress());
    });

    std::exception_ptr error;
    const QUrl mp3 = convertOnce(input, job, *m_locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));

    const QString base = fileName.left(fileName.lastIndexOf(u'.'));
    // For "talk.wav" this is "talk/talk.mp3" under the output root.
    QCOMPARE(mp3.toLocalFile(), QDir(m_root).filePath(base + u'/' + base + QStringLiteral(".mp3")));
    QVERIFY(QFile::exists(mp3.toLocalFile()));
    QVERIFY(qAbs(probeDuration(mp3.toLocalFile()) - kSourceSeconds) < kDurationTolerance);

    QCOMPARE(job->stage(), Stage::converting());
    QVERIFY(!progress.isEmpty());
    // Progress must start at 0, end at 1 and not step back in between.
    QCOMPARE(progress.first(), 0.0);
    QCOMPARE(job->progress(), std::optional<double>(1.0));
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));

    const QStringList lines = job->log().split(u'\n', Qt::SkipEmptyParts);
    // The first line gives bare file names, the last one the full path of the result.
    QCOMPARE(lines.first(),
             QStringLiteral("$ ffmpeg -i ") + fileName + QStringLiteral(" \u2192 ") + base + QStringLiteral(".mp3"));
    QCOMPARE(lines.last(), QStringLiteral("Saved ") + mp3.toLocalFile());
    // An equals sign marks one of ffmpeg's progress reports, which must not reach the log.
    for (const QString &line : lines)
        QVERIFY2(!line.contains(u'='), qPrintable(line));
}

void TestConversionStage::neverReusesWhatIsAlreadyThere()
{
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));
    const QByteArray keep("not ours");
    // A plain file named like the first candidate, a folder with an MP3 in it like the second.
    QVERIFY(writeFile(QDir(m_root).filePath(QStringLiteral("talk")), keep));
    QVERIFY(QDir().mkpath(QDir(m_root).filePath(QStringLiteral("talk 2"))));
    QVERIFY(writeFile(QDir(m_root).filePath(QStringLiteral("talk 2/talk.mp3")), keep));

    std::exception_ptr error;
    const QUrl first = convertOnce(input, std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input))), *m_locator,
                                   &error);
    QVERIFY2(!error, qPrintable(describe(error)));
    const QUrl second = convertOnce(input, std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input))), *m_locator,
                                    &error);
    QVERIFY2(!error, qPrintable(describe(error)));

    // "talk" and "talk 2" are taken, so the first run makes "talk 3". The second run of the same
    // input finds that taken too and moves on to "talk 4".
    QCOMPARE(first.toLocalFile(), QDir(m_root).filePath(QStringLiteral("talk 3/talk.mp3")));
    QCOMPARE(second.toLocalFile(), QDir(m_root).filePath(QStringLiteral("talk 4/talk.mp3")));
    // What was there before must be byte for byte the same, be it a file or a folder's content.
    QCOMPARE(readAll(QDir(m_root).filePath(QStringLiteral("talk"))), keep);
    QCOMPARE(readAll(QDir(m_root).filePath(QStringLiteral("talk 2/talk.mp3"))), keep);
}

void TestConversionStage::videoWithoutAudioFailsWithFfmpegsOwnLine()
{
    const QString input = m_work->filePath(QStringLiteral("silent film.mp4"));
    QVERIFY(makeVideo(input, 1.0, false));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));

    std::exception_ptr error;
    convertOnce(input, job, *m_locator, &error);
    QVERIFY(error);
    // The caller must be able to tell a failure from a stop the user asked for.
    QVERIFY(!isCancellation(error));
    const QString message = describe(error);
    QVERIFY(!message.isEmpty());
    // The message is the last line ffmpeg printed, which is also the last logged line.
    const QStringList lines = job->log().split(u'\n', Qt::SkipEmptyParts);
    // At least the invocation and one message; with fewer, the last line could be the invocation
    // itself.
    QVERIFY2(lines.size() >= 2, qPrintable(job->log()));
    QCOMPARE(message, lines.last());
    QVERIFY(!message.contains(u'='));
}

void TestConversionStage::failureMessages_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("exitCode");
    // What the scripted ffmpeg leaves at the MP3's path: nothing, "1" a small file, "empty".
    QTest::addColumn<QString>("writesMp3");
    // "%FOLDER%" stands for the job folder.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("exit 1, nothing printed")
        << QByteArray() << 1 << QString() << QStringLiteral("ffmpeg failed (exit code 1). Does the file contain audio?")
        << QStringList();
    QTest::newRow("exit 0, no MP3 on disk")
        << QByteArray() << 0 << QString() << QStringLiteral("ffmpeg failed (exit code 0). Does the file contain audio?")
        << QStringList();
    // A non-zero exit code is a failure even though a file was written.
    QTest::newRow("exit 1, an MP3 on disk all the same")
        << QByteArray() << 1 << QStringLiteral("1")
        << QStringLiteral("ffmpeg failed (exit code 1). Does the file contain audio?") << QStringList();
    // Progress reports come on stdout, messages on stderr: a message with "=" in it is a message.
    QTest::newRow("an error line with = is a message")
        << QByteArray("Invalid argument\nError opening output file bitrate=128k\n") << 1 << QString()
        << QStringLiteral("Error opening output file bitrate=128k")
        << QStringList{QStringLiteral("Invalid argument"), QStringLiteral("Error opening output file bitrate=128k")};
    QTest::newRow("progress reports are no message")
        << QByteArray("progress=end\nout_time_us=1000\n") << 1 << QString()
        << QStringLiteral("ffmpeg failed (exit code 1). Does the file contain audio?") << QStringList();
    QTest::newRow("a message on stderr that looks like a report")
        << QByteArray("progress=end\nError: size=0\n") << 1 << QString() << QStringLiteral("Error: size=0")
        << QStringList{QStringLiteral("Error: size=0")};
    // The reports between and after the messages are passed over, and the one with an unreadable
    // number does no harm. With only ordinary messages left, the last one is shown.
    QTest::newRow("the last collected line, exit 0 without an MP3")
        << QByteArray("first problem\nout_time_us=not a number\nsecond problem\nprogress=end\n") << 0 << QString()
        << QStringLiteral("second problem")
        << QStringList{QStringLiteral("first problem"), QStringLiteral("second problem")};

    // ffmpeg 5.1 exits 0 when only its trailer could not be written.
    const QByteArray trailerNoSpace("Error writing trailer of x.mp3: No space left on device\n"
                                    "Error closing file x.mp3: No space left on device\n");
    const QStringList trailerNoSpaceLogged = {QStringLiteral("Error writing trailer of x.mp3: No space left on device"),
                                              QStringLiteral("Error closing file x.mp3: No space left on device")};
    QTest::newRow("a full disk, exit 0 and an empty MP3")
        << trailerNoSpace << 0 << QStringLiteral("empty") << QStringLiteral("Not enough space in %FOLDER%")
        << trailerNoSpaceLogged;
    // Exit code 0 and a file with something in it are not enough: the messages about the failed
    // write decide.
    QTest::newRow("a full disk, exit 0 and a cut MP3")
        << trailerNoSpace << 0 << QStringLiteral("1") << QStringLiteral("Not enough space in %FOLDER%")
        << trailerNoSpaceLogged;
    // "Conversion failed!" comes last, but the line before it names the cause, so the full disk is
    // what gets reported.
    QTest::newRow("a full disk while writing, exit 1")
        << QByteArray("av_interleaved_write_frame(): No space left on device\nConversion failed!\n") << 1
        << QStringLiteral("1") << QStringLiteral("Not enough space in %FOLDER%")
        << QStringList{QStringLiteral("av_interleaved_write_frame(): No space left on device"),
                       QStringLiteral("Conversion failed!")};
    QTest::newRow("a quota") << QByteArray("Error writing trailer of x.mp3: Disk quota exceeded\n") << 0
                             << QStringLiteral("1") << QStringLiteral("Not enough space in %FOLDER%")
                             << QStringList{QStringLiteral("Error writing trailer of x.mp3: Disk quota exceeded")};
    // Of the two lines the first one is shown, the failed write itself, and not the last as for
    // ordinary messages.
    QTest::newRow("another write error, exit 0")
        << QByteArray(
               "Error writing trailer of x.mp3: Input/output error\nError closing file x.mp3: Input/output error\n")
        << 0 << QStringLiteral("1") << QStringLiteral("Error writing trailer of x.mp3: Input/output error")
        << QStringList{QStringLiteral("Error writing trailer of x.mp3: Input/output error"),
                       QStringLiteral("Error closing file x.mp3: Input/output error")};
    // With no message to go by, the size of the file alone gives the failure away.
    QTest::newRow("an empty MP3 without a word, exit 0")
        << QByteArray() << 0 << QStringLiteral("empty") << QStringLiteral("ffmpeg left an empty MP3 in %FOLDER%")
        << QStringList();
}

void TestConversionStage::failureMessages()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, exitCode);
    QFETCH(QString, writesMp3);
    QFETCH(QString, expected);
    QFETCH(QStringList, logged);

    const ToolLocator locator = scriptedLocator(lines, exitCode, writesMp3);
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));
    std::exception_ptr error;
    convertOnce(input, job, locator, &error);

    QVERIFY(error);
    QVERIFY(!isCancellation(error));
    const QString folder = QDir(m_root).filePath(QStringLiteral("talk"));
    // The folder's path differs in each run, so the table holds a placeholder that is filled in
    // here.
    QCOMPARE(describe(error), QString(expected).replace(QStringLiteral("%FOLDER%"), folder));
    // Whatever ffmpeg wrote goes, and the folder the stage made goes with it: nothing of a
    // failed conversion looks like a finished MP3.
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
             QStringList());
    // After the invocation: the collected lines only, and no "Saved" line.
    const QStringList log = job->log().split(u'\n', Qt::SkipEmptyParts);
    // The invocation is checked by its beginning and then left out of the comparison with the
    // expected lines.
    QVERIFY2(!log.isEmpty() && log.first().startsWith(QStringLiteral("$ ffmpeg -i talk.wav")), qPrintable(job->log()));
    QCOMPARE(log.mid(1), logged);
}

void TestConversionStage::anMp3CutShortFails_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<double>("inputSeconds");
    QTest::addColumn<bool>("fails");
    // The MP3 left is always 2 s long.
    QTest::newRow("ffmpeg encoded 6 s") << QByteArray("out_time_us=6000000\nprogress=end\n") << 2.0 << true;
    // Without a report from ffmpeg, the length of the source is what the 2 s are measured against.
    QTest::newRow("no report, a 6 s source") << QByteArray() << 6.0 << true;
    // 2.8 s encoded against 2.0 s in the file: a shortfall of 0.8 s still passes. The source's 6 s
    // are not used, as there is a report.
    QTest::newRow("within the tolerance") << QByteArray("out_time_us=2800000\nprogress=end\n") << 6.0 << false;
    // The report of 2.0 s agrees with the MP3 and outweighs the source's 6 s, which a longer
    // picture may account for.
    QTest::newRow("a video whose audio ends early")
        << QByteArray("out_time_us=2000000\nprogress=end\n") << 6.0 << false;
}

void TestConversionStage::anMp3CutShortFails()
{
    QFETCH(QByteArray, lines);
    QFETCH(double, inputSeconds);
    QFETCH(bool, fails);
    const QString shortMp3 = m_work->filePath(QStringLiteral("two seconds.mp3"));
    QVERIFY(makeAudio(shortMp3, 2.0));
    // The exit code is 0 and nothing is printed as an error, so only the comparison of lengths can
    // find the loss.
    const ToolLocator locator = scriptedLocator(lines, 0, shortMp3);
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, inputSeconds));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));

    std::exception_ptr error;
    const QUrl mp3 = convertOnce(input, job, locator, &error);
    if (!fails) {
        QVERIFY2(!error, qPrintable(describe(error)));
        QCOMPARE(mp3.toLocalFile(), QDir(m_root).filePath(QStringLiteral("talk/talk.mp3")));
        return;
    }
    const QString message = describe(error);
    // Both failing rows lead to 6.0 s, one from the reported 6000000 microseconds, the other from
    // the length of the source.
    QVERIFY2(message.startsWith(QStringLiteral("The MP3 in ") + QDir(m_root).filePath(QStringLiteral("talk"))
                                + QStringLiteral(" holds only 2.0 s of the 6.0 s of audio")),
             qPrintable(message));
}

// ffprobe goes by the tag ffmpeg wrote at the start and would give the whole 6 s; the bytes
// the tag counts show that two thirds of them are gone.
void TestConversionStage::anMp3CutAfterItsTagFails()
{
    const QString cutMp3 = m_work->filePath(QStringLiteral("cut.mp3"));
    QVERIFY(makeAudio(cutMp3, 6.0));
    QFile cut(cutMp3);
    // Keeps the first third of the bytes, about 2 s of sound, with the tag at the start still
    // describing the whole file.
    QVERIFY(cut.resize(cut.size() / 3));
    const ToolLocator locator = scriptedLocator(QByteArray("out_time_us=6000000\nprogress=end\n"), 0, cutMp3);
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 6.0));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));

    std::exception_ptr error;
    convertOnce(input, job, locator, &error);
    const QString message = describe(error);
    // The cut falls at a byte count and not at a set time, so only the "2." of the seconds is
    // compared.
    QVERIFY2(message.startsWith(QStringLiteral("The MP3 in ") + QDir(m_root).filePath(QStringLiteral("talk"))
                                + QStringLiteral(" holds only 2."))
                 && message.endsWith(QStringLiteral(" of the 6.0 s of audio: it was cut short")),
             qPrintable(message));
}

void TestConversionStage::audioThatStartsLateOrHasGapsIsWhole_data()
{
    QTest::addColumn<QString>("fileName");
    // The seconds of sound in the file, which the MP3 must hold.
    QTest::addColumn<double>("audioSeconds");
    QTest::newRow("MKV, audio from 5 s on") << QStringLiteral("late.mkv") << 5.0;
    QTest::newRow("MP4, audio from 5 s on") << QStringLiteral("late.mp4") << 5.0;
    QTest::newRow("MKA, a 6 s gap") << QStringLiteral("gap.mka") << 4.0;
    QTest::newRow("TS, a 6 s gap") << QStringLiteral("gap.ts") << 4.0;
}

// ffmpeg's time stamps count the audio's start offset and its gaps; what the MP3 holds is the
// sound itself, and that is all there is to hold.
void TestConversionStage::audioThatStartsLateOrHasGapsIsWhole()
{
    QFETCH(QString, fileName);
    QFETCH(double, audioSeconds);
    const QString input = m_work->filePath(fileName);
    // The beginning of the file name picks the kind of fixture and its ending the container, so
    // the table needs no further columns.
    if (fileName.startsWith(u"late"))
        QVERIFY(makeVideoWithLateAudio(input, 10.0, 5.0, audioSeconds,
                                       fileName.endsWith(u".mp4") ? QStringLiteral("aac") : QStringLiteral("mp2")));
    else
        QVERIFY(makeAudioWithGap(input, audioSeconds / 2, 6.0));
    // Makes sure the fixture shows the problem at all: its stamps must span over 4 s more than its
    // sound. Both kinds span about 10 s, against limits of 9 s for the late audio and 8 s for the
    // gap.
    QVERIFY(probeDuration(input) > audioSeconds + 4.0);
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));

    std::exception_ptr error;
    const QUrl mp3 = convertOnce(input, job, *m_locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));
    QVERIFY(qAbs(probeDuration(mp3.toLocalFile()) - audioSeconds) < kDurationTolerance);
    // Progress has to arrive at 1 even though the time stamps and the amount of sound differ.
    QCOMPARE(job->progress(), std::optional<double>(1.0));
}

void TestConversionStage::aWarningOnStderrDoesNotHideTheLength()
{
    const QString tools = m_work->filePath(QStringLiteral("warning"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/ffmpeg"), QDir(tools).filePath(QStringLiteral("ffmpeg"))));
    // Only ffprobe is replaced here; the conversion itself is done by the real ffmpeg.
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("ffprobe-warning")),
                        QDir(tools).filePath(QStringLiteral("ffprobe"))));
    const ToolLocator locator = locatorFor(tools);
    const QString wav = m_work->filePath(QStringLiteral("two seconds.wav"));
    QVERIFY(makeAudio(wav, 2.0));

    const auto measured = runToEnd(ConversionStage::mediaDuration(QUrl::fromLocalFile(wav), &locator, {}));
    // Two questions in one: whether the task gave a result at all, and whether that result holds a
    // length.
    QVERIFY(measured.value && *measured.value);
    QVERIFY(qAbs(**measured.value - 2.0) < kDurationTolerance);

    // The conversion learns the length too, and reports its progress against it.
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(wav)));
    std::exception_ptr error;
    convertOnce(wav, job, locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));
    QVERIFY(job->mediaSeconds());
    QVERIFY(qAbs(*job->mediaSeconds() - 2.0) < kDurationTolerance);
}

// The length prober has measured a waiting job's file: its conversion does not ask again.
void TestConversionStage::aKnownLengthIsNotProbedAgain()
{
    const QString tools = m_work->filePath(QStringLiteral("counting"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/ffmpeg"), QDir(tools).filePath(QStringLiteral("ffmpeg"))));
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("ffprobe-warning")),
                        QDir(tools).filePath(QStringLiteral("ffprobe"))));
    const QString calls = m_work->filePath(QStringLiteral("ffprobe calls"));
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("FFPROBE_CALLS"), calls);
    const ToolLocator locator = locatorFor(tools, knobs);
    const QString wav = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(wav, 2.0));

    auto known = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(wav)));
    // The same length that probing would find, set before the stage sees the job.
    known->setMediaSeconds(2.0);
    std::exception_ptr error;
    convertOnce(wav, known, locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));
    // The file comes into being with the first call, so its absence means ffprobe was not run.
    QVERIFY2(!QFile::exists(calls), qPrintable(readAll(calls)));

    auto unknown = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(wav)));
    convertOnce(wav, unknown, locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));
    // The counterpart with no length set: exactly one call. It also shows that the counting works,
    // without which the check above would prove nothing.
    QCOMPARE(readAll(calls).count('\n'), 1);
}

// A recording still going on: what ffmpeg read is only part of it, and the job must not pass
// for done.
void TestConversionStage::aFileStillBeingWrittenFails()
{
    const QString input = m_work->filePath(QStringLiteral("recording.ts"));
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -re makes ffmpeg work at playing speed, so the 60 s tone keeps the file growing for about a
    // minute. Flushing after each packet brings the data to disk at once, where the stage can see
    // the growth.
    writer.start(QStringLiteral("/usr/bin/ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=d=60"), QStringLiteral("-c:a"), QStringLiteral("mp2"),
                  QStringLiteral("-flush_packets"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("mpegts"),
                  input});
    // Stops the writer on each way out of the test, failed checks included. It is declared after
    // the process, so it runs before the process object is destroyed.
    const auto stopWriter = qScopeGuard([&writer] {
        writer.kill();
        writer.waitForFinished();
    });
    // Waits for over 16 KiB, so that the conversion has something to read when it starts.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(input).size() > 16 * 1024, kLongWaitMs);
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));

    std::exception_ptr error;
    convertOnce(input, job, *m_locator, &error);
    QCOMPARE(describe(error), QStringLiteral("The file was still being written"));
    // What was converted so far is removed along with its folder.
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestConversionStage::aFullDiskIsNamed_data()
{
    QTest::addColumn<bool>("fullBeforeStart");
    QTest::newRow("full before the start: exit 0, an empty MP3") << true;
    QTest::newRow("full while converting") << false;
}

void TestConversionStage::aFullDiskIsNamed()
{
    QFETCH(bool, fullBeforeStart);
    // Without the rights to mount, the case is skipped and not counted as failed.
    if (::geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root");
    const QString disk = m_work->filePath(QStringLiteral("small disk"));
    QVERIFY(QDir().mkpath(disk));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=1m"), QStringLiteral("tmpfs"), disk});
    if (!mount.waitForFinished(kLongWaitMs) || mount.exitCode() != 0)
        QSKIP("mounting a tmpfs is not permitted here");
    // Runs at the end of the test, before the next init() or the destructor deletes the work
    // folder with the mount point in it.
    const auto unmount = qScopeGuard([disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });
    // Noise does not compress: 30 s of it make more than the room left below.
    const QString input = m_work->filePath(QStringLiteral("noise.wav"));
    QVERIFY(makeNoise(input, 30.0));
    QFile filler(QDir(disk).filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // 64 KiB are left free for the second row, enough for ffmpeg to begin its file but not to
    // finish it.
    const qint64 keepFree = fullBeforeStart ? 0 : 64 * 1024;
    // Stops at the wanted size or at the first block that does not fit. With 64 KiB to keep, that
    // is 983040 bytes or 240 blocks. The flush matters because QFile buffers: without it a full
    // disk would go unnoticed until later.
    while (filler.size() < 1024 * 1024 - keepFree && filler.write(block) == block.size() && filler.flush()) { }
    // A file still open on the small disk would keep it from being unmounted.
    filler.close();

    const QString root = QDir(disk).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(root));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));
    // Called directly and not through convertOnce(), which converts into m_root: the output has to
    // land on the small disk.
    auto outcome = runToEnd(
        ConversionStage::convert(QUrl::fromLocalFile(input), QUrl::fromLocalFile(root), job, m_locator.get(), {}));
    QVERIFY2(outcome.error, qPrintable(job->log()));
    QCOMPARE(describe(outcome.error),
             QStringLiteral("Not enough space in ") + QDir(root).filePath(QStringLiteral("noise")));
}

// Cases the stage has to turn down before it does anything. The input column names a kind of file,
// which the test then creates, and not a path.
void TestConversionStage::preconditionsLeaveTheJobUntouched_data()
{
    QTest::addColumn<bool>("withFfmpeg");
    QTest::addColumn<QString>("input");
    // "%1" stands for the input's path.
    QTest::addColumn<QString>("expected");
    QTest::newRow("ffmpeg missing") << false << QStringLiteral("audio") << QStringLiteral("ffmpeg is not installed");
    QTest::newRow("input missing") << true << QStringLiteral("nothing") << QStringLiteral("File not found: %1");
    // The link itself exists but its target does not, and the message names the link.
    QTest::newRow("input a dangling link")
        << true << QStringLiteral("dangling link") << QStringLiteral("File not found: %1");
    QTest::newRow("a folder") << true << QStringLiteral("folder") << QStringLiteral("%1 is a folder");
    QTest::newRow("a folder with a trailing slash")
        << true << QStringLiteral("folder/") << QStringLiteral("%1 is a folder");
    // ffprobe and ffmpeg would block opening a pipe that no one writes to.
    QTest::newRow("a named pipe") << true << QStringLiteral("pipe")
                                  << QStringLiteral("%1 is a named pipe, not a media file");
    // The check has to follow links: the file behind the link is what ffmpeg would open.
    QTest::newRow("a link to a named pipe")
        << true << QStringLiteral("link to a pipe") << QStringLiteral("%1 is a named pipe, not a media file");
    QTest::newRow("a socket") << true << QStringLiteral("socket") << QStringLiteral("%1 is a socket, not a media file");
    QTest::newRow("a device") << true << QStringLiteral("device") << QStringLiteral("%1 is a device, not a media file");
    // The name reaches us decoded, its bytes lost: it is there, but cannot be opened.
    QTest::newRow("a name that is not UTF-8") << true << QStringLiteral("not UTF-8")
                                              << QStringLiteral("The name of %1 cannot be read: it is not valid UTF-8");
    // The counterpart of the row above: the character alone does not prove an unreadable name, so
    // a file that is really missing is reported as not found.
    QTest::newRow("a missing name with a replacement character")
        << true << QStringLiteral("replacement character") << QStringLiteral("File not found: %1");
}

void TestConversionStage::preconditionsLeaveTheJobUntouched()
{
    QFETCH(bool, withFfmpeg);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // Most kinds are created under this name. For "nothing" no branch below applies, and the path
    // stays without a file.
    QString path = m_work->filePath(QStringLiteral("gone.wav"));
    if (input == u"audio") {
        QVERIFY(makeAudio(path, 1.0));
    } else if (input == u"dangling link") {
        QVERIFY(QFile::link(m_work->filePath(QStringLiteral("moved away.wav")), path));
    } else if (input.startsWith(u"folder")) {
        QVERIFY(QDir().mkpath(path));
        // Added after the folder is made, so the stage is handed the path with the slash.
        if (input.endsWith(u'/'))
            path += u'/';
    } else if (input == u"pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (input == u"link to a pipe") {
        const QString pipe = m_work->filePath(QStringLiteral("pipe"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QVERIFY(QFile::link(pipe, path));
    } else if (input == u"socket") {
        QVERIFY(makeSocket(path));
    } else if (input == u"device") {
        path = QStringLiteral("/dev/null");
    } else if (input == u"not UTF-8") {
        // The byte 0xE9 followed by a dot is not valid UTF-8. It is appended after encoding, since
        // a QString could not carry it.
        const QByteArray bytes = QFile::encodeName(m_work->path()) + QByteArray("/caf\xe9.wav");
        const int fd = ::open(bytes.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        // Decoding replaces the odd byte, so this path no longer leads to the file just made.
        path = QFile::decodeName(bytes);
    } else if (input == u"replacement character") {
        path = m_work->filePath(QStringLiteral("caf\uFFFD.wav"));
    }
    const QString emptyTools = m_work->filePath(QStringLiteral("none"));
    QVERIFY(QDir().mkpath(emptyTools));
    // An empty folder stands for a system without the tools.
    const ToolLocator locator = withFfmpeg ? *m_locator : locatorFor(emptyTools);
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(path)));

    std::exception_ptr error;
    convertOnce(path, job, locator, &error);
    // arg() is called only where there is a place for it, as Qt warns about an argument without
    // one.
    QCOMPARE(describe(error), expected.contains(u"%1") ? expected.arg(path) : expected);
    // A job that was turned down stays queued, with no progress and no log, and no folder is made
    // for it.
    QCOMPARE(job->stage(), Stage::queued());
    QCOMPARE(job->progress(), std::nullopt);
    QVERIFY(job->log().isEmpty());
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
}

void TestConversionStage::aCancelledConversionTakesBackItsEmptyFolder_data()
{
    QTest::addColumn<QString>("writesMp3");
    QTest::newRow("nothing written yet") << QString();
    // Stopped halfway, ffmpeg closes its file: what it wrote must not pass for the MP3.
    QTest::newRow("part of an MP3 written") << QStringLiteral("1");
}

void TestConversionStage::aCancelledConversionTakesBackItsEmptyFolder()
{
    QFETCH(QString, writesMp3);
    const ToolLocator locator = scriptedLocator({}, 0, writesMp3, QStringLiteral("60"));
    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));
    // Something of the user's beside it stays.
    const QString theirs = QDir(m_root).filePath(QStringLiteral("theirs"));
    QVERIFY(QDir().mkpath(theirs));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));

    std::stop_source stop;
    // Shared with the coroutine, so it stays valid if a failed check ends the test before the
    // conversion does.
    auto outcome = std::make_shared<Outcome<QUrl>>();
    // The lambda captures nothing and takes what it needs as parameters: those are copied into the
    // coroutine's frame, while captures would vanish with the temporary lambda at the first
    // suspension. The locator still travels as a pointer and must outlive the run.
    const auto run = start([](QUrl in, QUrl root, std::shared_ptr<Job> j, const ToolLocator *l, std::stop_token token,
                              std::shared_ptr<Outcome<QUrl>> result) -> QCoro::Task<> {
        try {
            result->value = co_await ConversionStage::convert(in, root, j, l, token);
        } catch (...) {
            result->error = std::current_exception();
        }
        // Set last and on both paths, so the waiting test finds the value or the error already in
        // place.
        result->finished = true;
    }(QUrl::fromLocalFile(input), QUrl::fromLocalFile(m_root), job, &locator, stop.get_token(), outcome));
    // Once the invocation is logged, the folder exists and the conversion is under way. Stopping
    // earlier would test nothing.
    QTRY_VERIFY_WITH_TIMEOUT(job->log().contains(QStringLiteral("$ ffmpeg")), kLongWaitMs);
    const QString folder = QDir(m_root).filePath(QStringLiteral("talk"));
    QVERIFY(QFileInfo::exists(folder));
    if (!writesMp3.isEmpty()) {
        // Exactly one file, whose name the next check shows not to be "talk.mp3": the data is
        // gathered under another name until the conversion has succeeded.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1, kLongWaitMs);
        // Even a program killed now leaves nothing under the MP3's name.
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("talk.mp3"))));
    }
    stop.request_stop();
    QTRY_VERIFY_WITH_TIMEOUT(outcome->finished, kLongWaitMs);

    // A stop must arrive as a cancellation and not as a failure with a message.
    QVERIFY(isCancellation(outcome->error));
    // The job's folder is gone, with or without a partial file in it, and the neighbouring folder
    // is untouched.
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("theirs")});
}

void TestConversionStage::withoutFfprobeTheConversionStillRuns()
{
    const QString tools = m_work->filePath(QStringLiteral("noprobe"));
    QVERIFY(QDir().mkpath(tools));
    // Only ffmpeg is linked, so the locator finds no ffprobe in this folder.
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/ffmpeg"), QDir(tools).filePath(QStringLiteral("ffmpeg"))));
    const ToolLocator locator = locatorFor(tools);
    const QString input = m_work->filePath(QStringLiteral("memo"));
    QVERIFY(makeAudio(input + QStringLiteral(".wav"), 1.0));
    // Made as a WAV and then renamed, so the input has no extension: ffmpeg must go by the
    // content.
    QVERIFY(QFile::rename(input + QStringLiteral(".wav"), input));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));

    std::exception_ptr error;
    const QUrl mp3 = convertOnce(input, job, locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));
    // With no extension to remove, the whole name serves for both the folder and the MP3.
    QCOMPARE(mp3.toLocalFile(), QDir(m_root).filePath(QStringLiteral("memo/memo.mp3")));
    // Without a known length there is nothing to measure progress against, so it stays at 0
    // although the conversion succeeded.
    QCOMPARE(job->progress(), std::optional<double>(0.0));
}

void TestConversionStage::mediaDuration()
{
    const QString wav = m_work->filePath(QStringLiteral("two seconds.wav"));
    QVERIFY(makeAudio(wav, 2.0));
    const QString text = m_work->filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeFile(text, "hello\n"));

    const auto known = runToEnd(ConversionStage::mediaDuration(QUrl::fromLocalFile(wav), m_locator.get(), {}));
    QVERIFY(known.value && *known.value);
    QVERIFY(qAbs(**known.value - 2.0) < kDurationTolerance);

    // A file without media is not an error: the task ends normally, and its result holds no
    // length.
    const auto unreadable = runToEnd(ConversionStage::mediaDuration(QUrl::fromLocalFile(text), m_locator.get(), {}));
    QVERIFY(!unreadable.error);
    QCOMPARE(*unreadable.value, std::nullopt);

    const QString emptyTools = m_work->filePath(QStringLiteral("none"));
    QVERIFY(QDir().mkpath(emptyTools));
    const ToolLocator without = locatorFor(emptyTools);
    // A missing ffprobe gives the same answer, so callers have just one "unknown" to deal with.
    const auto missing = runToEnd(ConversionStage::mediaDuration(QUrl::fromLocalFile(wav), &without, {}));
    QCOMPARE(*missing.value, std::nullopt);
}

// Sets up a core application without a display; its event loop is what the processes and the
// coroutines run on.
QTEST_GUILESS_MAIN(TestConversionStage)
#include "tst_conversionstage.moc"

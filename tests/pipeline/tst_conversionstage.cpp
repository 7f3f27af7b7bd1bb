#include "model/job.h"
#include "pipeline/conversionstage.h"
#include "pipelinefixture.h"
#include "testfiles.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

constexpr double kSourceSeconds = 3.0;
constexpr double kDurationTolerance = 0.3;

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
    void preconditionsLeaveTheJobUntouched_data();
    void preconditionsLeaveTheJobUntouched();
    void withoutFfprobeTheConversionStillRuns();
    void mediaDuration();

private:
    QUrl convertOnce(const QString &input, std::shared_ptr<Job> job, const ToolLocator &locator,
                     std::exception_ptr *error);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_tools;
    QString m_root;
    std::unique_ptr<ToolLocator> m_locator;
};

void TestConversionStage::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_conversionstage"));
}

void TestConversionStage::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    m_root = m_work->filePath(QStringLiteral("out"));
    QVERIFY(makeToolFolder(m_tools));
    m_locator = std::make_unique<ToolLocator>(locatorFor(m_tools));
    // The driver creates the output root before the stage runs.
    QVERIFY(QDir().mkpath(m_root));
}

QUrl TestConversionStage::convertOnce(const QString &input, std::shared_ptr<Job> job, const ToolLocator &locator,
                                      std::exception_ptr *error)
{
    auto outcome = runToEnd(ConversionStage::convert(QUrl::fromLocalFile(input), QUrl::fromLocalFile(m_root),
                                                     job, &locator, {}));
    *error = outcome.error;
    return outcome.value.value_or(QUrl());
}

void TestConversionStage::convertsToAnMp3InAFolderOfItsOwn_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("video");
    QTest::newRow("wav") << QStringLiteral("talk.wav") << false;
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
    connect(job.get(), &Job::changed, this, [&progress, &job] {
        if (job->progress() && (progress.isEmpty() || progress.last() != *job->progress()))
            progress.append(*job->progress());
    });

    std::exception_ptr error;
    const QUrl mp3 = convertOnce(input, job, *m_locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));

    const QString base = fileName.left(fileName.lastIndexOf(u'.'));
    QCOMPARE(mp3.toLocalFile(), QDir(m_root).filePath(base + u'/' + base + QStringLiteral(".mp3")));
    QVERIFY(QFile::exists(mp3.toLocalFile()));
    QVERIFY(qAbs(probeDuration(mp3.toLocalFile()) - kSourceSeconds) < kDurationTolerance);

    QCOMPARE(job->stage(), Stage::converting());
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.first(), 0.0);
    QCOMPARE(job->progress(), std::optional<double>(1.0));
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));

    const QStringList lines = job->log().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("$ ffmpeg -i ") + fileName + QStringLiteral(" \u2192 ") + base + QStringLiteral(".mp3"));
    QCOMPARE(lines.last(), QStringLiteral("Saved ") + mp3.toLocalFile());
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
    const QUrl first = convertOnce(input, std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input))), *m_locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));
    const QUrl second = convertOnce(input, std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input))), *m_locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));

    QCOMPARE(first.toLocalFile(), QDir(m_root).filePath(QStringLiteral("talk 3/talk.mp3")));
    QCOMPARE(second.toLocalFile(), QDir(m_root).filePath(QStringLiteral("talk 4/talk.mp3")));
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
    QVERIFY(!isCancellation(error));
    const QString message = describe(error);
    QVERIFY(!message.isEmpty());
    // The message is the last line ffmpeg printed, which is also the last logged line.
    const QStringList lines = job->log().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 2, qPrintable(job->log()));
    QCOMPARE(message, lines.last());
    QVERIFY(!message.contains(u'='));
}

void TestConversionStage::failureMessages_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("writesMp3");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("exit 1, nothing printed")
        << QByteArray() << 1 << false
        << QStringLiteral("ffmpeg failed (exit code 1). Does the file contain audio?") << QStringList();
    QTest::newRow("exit 0, no MP3 on disk")
        << QByteArray() << 0 << false
        << QStringLiteral("ffmpeg failed (exit code 0). Does the file contain audio?") << QStringList();
    QTest::newRow("exit 1, an MP3 on disk all the same")
        << QByteArray() << 1 << true
        << QStringLiteral("ffmpeg failed (exit code 1). Does the file contain audio?") << QStringList();
    QTest::newRow("an error line with = is dropped")
        << QByteArray("Invalid argument\nError opening output file bitrate=128k\n") << 1 << false
        << QStringLiteral("Invalid argument") << QStringList{QStringLiteral("Invalid argument")};
    QTest::newRow("only lines with =")
        << QByteArray("progress=end\nError: size=0\n") << 1 << false
        << QStringLiteral("ffmpeg failed (exit code 1). Does the file contain audio?") << QStringList();
    QTest::newRow("the last collected line, exit 0 without an MP3")
        << QByteArray("first problem\nout_time_us=not a number\nsecond problem\nprogress=end\n") << 0 << false
        << QStringLiteral("second problem") << QStringList{QStringLiteral("first problem"), QStringLiteral("second problem")};
}

void TestConversionStage::failureMessages()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, exitCode);
    QFETCH(bool, writesMp3);
    QFETCH(QString, expected);
    QFETCH(QStringList, logged);

    // The scripted ffmpeg beside the real ffprobe, so the duration is known as in a real run.
    const QString tools = m_work->filePath(QStringLiteral("scripted"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("ffmpeg-scripted")), QDir(tools).filePath(QStringLiteral("ffmpeg"))));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/ffprobe"), QDir(tools).filePath(QStringLiteral("ffprobe"))));
    const QString linesFile = m_work->filePath(QStringLiteral("ffmpeg-lines.txt"));
    QVERIFY(writeFile(linesFile, lines));
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("FFMPEG_SCRIPTED_LINES"), linesFile);
    knobs.insert(QStringLiteral("FFMPEG_SCRIPTED_EXIT"), QString::number(exitCode));
    knobs.insert(QStringLiteral("FFMPEG_SCRIPTED_MP3"), writesMp3 ? QStringLiteral("1") : QStringLiteral("0"));
    const ToolLocator locator = locatorFor(tools, knobs);

    const QString input = m_work->filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, 1.0));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));
    std::exception_ptr error;
    convertOnce(input, job, locator, &error);

    QVERIFY(error);
    QVERIFY(!isCancellation(error));
    QCOMPARE(describe(error), expected);
    QCOMPARE(QFile::exists(QDir(m_root).filePath(QStringLiteral("talk/talk.mp3"))), writesMp3);
    // After the invocation: the collected lines only, and no "Saved" line.
    const QStringList log = job->log().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!log.isEmpty() && log.first().startsWith(QStringLiteral("$ ffmpeg -i talk.wav")), qPrintable(job->log()));
    QCOMPARE(log.mid(1), logged);
}

void TestConversionStage::preconditionsLeaveTheJobUntouched_data()
{
    QTest::addColumn<bool>("withFfmpeg");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ffmpeg missing") << false << QStringLiteral("audio") << QStringLiteral("ffmpeg is not installed");
    QTest::newRow("input missing") << true << QStringLiteral("nothing") << QStringLiteral("File not found: ");
    QTest::newRow("input a dangling link") << true << QStringLiteral("dangling link") << QStringLiteral("File not found: ");
}

void TestConversionStage::preconditionsLeaveTheJobUntouched()
{
    QFETCH(bool, withFfmpeg);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString path = m_work->filePath(QStringLiteral("gone.wav"));
    if (input == u"audio")
        QVERIFY(makeAudio(path, 1.0));
    else if (input == u"dangling link")
        QVERIFY(QFile::link(m_work->filePath(QStringLiteral("moved away.wav")), path));
    const QString emptyTools = m_work->filePath(QStringLiteral("none"));
    QVERIFY(QDir().mkpath(emptyTools));
    const ToolLocator locator = withFfmpeg ? *m_locator : locatorFor(emptyTools);
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(path)));

    std::exception_ptr error;
    convertOnce(path, job, locator, &error);
    if (expected.startsWith(u"File not found"))
        expected += path;
    QCOMPARE(describe(error), expected);
    QCOMPARE(job->stage(), Stage::queued());
    QCOMPARE(job->progress(), std::nullopt);
    QVERIFY(job->log().isEmpty());
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
}

void TestConversionStage::withoutFfprobeTheConversionStillRuns()
{
    const QString tools = m_work->filePath(QStringLiteral("noprobe"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/ffmpeg"), QDir(tools).filePath(QStringLiteral("ffmpeg"))));
    const ToolLocator locator = locatorFor(tools);
    const QString input = m_work->filePath(QStringLiteral("memo"));
    QVERIFY(makeAudio(input + QStringLiteral(".wav"), 1.0));
    QVERIFY(QFile::rename(input + QStringLiteral(".wav"), input));
    auto job = std::make_shared<Job>(Source::file(QUrl::fromLocalFile(input)));

    std::exception_ptr error;
    const QUrl mp3 = convertOnce(input, job, locator, &error);
    QVERIFY2(!error, qPrintable(describe(error)));
    QCOMPARE(mp3.toLocalFile(), QDir(m_root).filePath(QStringLiteral("memo/memo.mp3")));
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

    const auto unreadable = runToEnd(ConversionStage::mediaDuration(QUrl::fromLocalFile(text), m_locator.get(), {}));
    QVERIFY(!unreadable.error);
    QCOMPARE(*unreadable.value, std::nullopt);

    const QString emptyTools = m_work->filePath(QStringLiteral("none"));
    QVERIFY(QDir().mkpath(emptyTools));
    const ToolLocator without = locatorFor(emptyTools);
    const auto missing = runToEnd(ConversionStage::mediaDuration(QUrl::fromLocalFile(wav), &without, {}));
    QCOMPARE(*missing.value, std::nullopt);
}

QTEST_GUILESS_MAIN(TestConversionStage)
#include "tst_conversionstage.moc"

// SPDX-License-Identifier: MIT
#include "job/job.h"
#include "pipeline/downloadstage.h"
#include "pipelinefixture.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

// A yt-dlp that records its arguments and prints the lines of a file, for the rules that a real
// download cannot be made to show on demand. In the lines, %STAGING% stands for the folder given
// with -P; YTDLP_MAKE_FILE names a file to make there first. As with the real one, the lines of
// our templates ("quorvel-…") go to stdout and all others to stderr; where the stream changes it
// waits a moment, so that the lines arrive in the order given.
constexpr auto kScriptedYtdlp = R"sh(#!/bin/sh
printf '%s\0' "$@" > "$YTDLP_ARGS_FILE"
staging=
previous=
for argument; do
    [ "$previous" = -P ] && staging=$argument
    previous=$argument
done
if [ -n "$YTDLP_MAKE_FILE" ]; then
    mkdir -p "$(dirname "$staging/$YTDLP_MAKE_FILE")"
    printf 'ID3' > "$staging/$YTDLP_MAKE_FILE"
fi
last=
[ -n "$YTDLP_LINES_FILE" ] && sed "s|%STAGING%|$staging|g" "$YTDLP_LINES_FILE" | while IFS= read -r line; do
    case "$line" in quorvel-*) stream=1 ;; *) stream=2 ;; esac
    [ -n "$last" ] && [ "$last" != "$stream" ] && sleep 0.1
    last=$stream
    if [ "$stream" = 1 ]; then printf '%s\n' "$line"; else printf '%s\n' "$line" >&2; fi
done
exit "${YTDLP_EXIT:-0}"
)sh";

// What the stage left in the output root besides what the test put there.
QStringList entries(const QString &folder)
{
    // Hidden entries are listed because the fetch folder's name starts with a dot; without that
    // flag a leftover one would go unseen and the checks that nothing stays behind would pass
    // regardless.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Sorted by plain string comparison, as the expected lists are, so "clip [clip]" comes before
    // "clip [clip] 2".
    names.sort();
    return names;
}

} // namespace

// Runs the download stage against two kinds of yt-dlp: the one in the tool folder, fed by a local
// web server, and a shell script that replays given lines. Every run goes through download(),
// which returns what the job showed on the way as a Run. init() gives each test function and each
// data row a new work folder, so no run sees the output of another test.
class TestDownloadStage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void downloadsFromALocalServer();
    void unreachableLinkFailsWithYtdlpsOwnText();
    void aLinkThatLooksLikeAnOptionStaysALink();
    void passesExactlyTheArguments();
    void readsTheOutputLines_data();
    void readsTheOutputLines();
    void missingYtdlpLeavesTheJobUntouched();

private:
    // What one run showed. The job is shared and can be inspected after the run; mp3 is an empty
    // URL when there was no result, and error is null on success.
    struct Run
    {
        std::shared_ptr<Job> job;
        QUrl mp3;
        std::exception_ptr error;
        // Values in the order they appeared, with repeats in a row dropped and moments without a
        // progress left out.
        QList<double> progress;
        QList<Stage> stages;
        // The progress once the line that switched the job to converting had been handled.
        std::optional<std::optional<double>> progressWhenConverting;
    };
    // The locator is passed on by address, so it must live until the run has ended. A temporary in
    // the call is enough, as it lasts for the whole expression.
    Run download(const QString &link, const ToolLocator &locator);
    // makeFile is relative to the folder given with -P; left empty, the script makes no file.
    ToolLocator scriptedLocator(const QByteArray &lines, int exitCode, const QString &makeFile = {});

    QTemporaryDir m_home;
    // Replaced by init() before each test function and data row, which also deletes the previous
    // folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_tools;
    QString m_root;
};

void TestDownloadStage::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_downloadstage"));
}

void TestDownloadStage::init()
{
    // The folder of the test before is removed here, at the assignment, once the new one exists.
    // The last one goes with the test object.
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    m_root = m_work->filePath(QStringLiteral("out"));
    QVERIFY(makeToolFolder(m_tools));
    QVERIFY(QDir().mkpath(m_root));
}

TestDownloadStage::Run TestDownloadStage::download(const QString &link, const ToolLocator &locator)
{
    Run run;
    run.job = std::make_shared<Job>(Source::url(link));
    Job *job = run.job.get();
    // The change after the one that switched the job to converting shows what the switching
    // line left behind.
    int changesSinceConverting = -1;
    // Connected before the stage starts, so that the first change is seen too.
    connect(job, &Job::changed, this, [&run, &changesSinceConverting, job] {
        // Only a stage that differs from the last one is added, so many progress changes within
        // one stage leave a single entry.
        if (run.stages.isEmpty() || run.stages.last() != job->stage())
            run.stages.append(job->stage());
        // A job without a progress adds nothing here. Going from 0.5 to none and back to 0.5 would
        // leave just one 0.5, which is why the clearing at the switch to converting is tracked
        // separately.
        if (job->progress() && (run.progress.isEmpty() || run.progress.last() != *job->progress()))
            run.progress.append(*job->progress());
        // The counter is -1 until converting is first seen, 0 from that change on, and 1 at the
        // next one, when the progress is read. Reading it at the switch itself could be too early,
        // as the job may announce the stage before the same line has cleared the progress. Later
        // changes only count on.
        if (changesSinceConverting < 0 && job->stage() == Stage::converting())
            changesSinceConverting = 0;
        else if (changesSinceConverting >= 0 && ++changesSinceConverting == 1)
            run.progressWhenConverting = job->progress();
    });
    auto outcome = runToEnd(DownloadStage::download(link, QUrl::fromLocalFile(m_root), run.job, &locator, {}));
    // The lambda holds references to locals of this function, while the job lives on in the
    // returned Run. A change after the return would write through dangling references.
    disconnect(job, nullptr, this, nullptr);
    // No change followed the switch, so the job's final state is what the switching line left. The
    // outer optional says that a reading was taken; the inner one is the reading and may itself be
    // empty.
    if (changesSinceConverting >= 0 && !run.progressWhenConverting)
        run.progressWhenConverting = job->progress();
    run.mp3 = outcome.value.value_or(QUrl());
    run.error = outcome.error;
    return run;
}

ToolLocator TestDownloadStage::scriptedLocator(const QByteArray &lines, int exitCode, const QString &makeFile)
{
    const QString folder = m_work->filePath(QStringLiteral("scripted"));
    QDir().mkpath(folder);
    const QString script = QDir(folder).filePath(QStringLiteral("yt-dlp"));
    writeFile(script, kScriptedYtdlp);
    // A newly written file is normally not executable, so the owner's execute bit is added to the
    // permissions it has.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    const QString linesFile = m_work->filePath(QStringLiteral("lines.txt"));
    writeFile(linesFile, lines);
    // The script takes all its settings from the environment, which leaves its argument list
    // exactly as the stage built it.
    QProcessEnvironment knobs;
    // The script ends each argument with a NUL byte here, the one byte an argument cannot contain,
    // so spaces, quotes and newlines survive the recording.
    knobs.insert(QStringLiteral("YTDLP_ARGS_FILE"), m_work->filePath(QStringLiteral("arguments")));
    knobs.insert(QStringLiteral("YTDLP_LINES_FILE"), linesFile);
    knobs.insert(QStringLiteral("YTDLP_EXIT"), QString::number(exitCode));
    knobs.insert(QStringLiteral("YTDLP_MAKE_FILE"), makeFile);
    return locatorFor(folder, knobs);
}

void TestDownloadStage::downloadsFromALocalServer()
{
    const QString served = m_work->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(served));
    QVERIFY(makeVideo(QDir(served).filePath(QStringLiteral("clip.mp4")), 2.0, true));
    // Has to stay up for both downloads below, so it lives to the end of the test.
    const WebServer server(served);
    QVERIFY(server.isRunning());
    const ToolLocator locator = locatorFor(m_tools);

    const QString link = server.url(QStringLiteral("clip.mp4"));
    const Run run = download(link, locator);
    QVERIFY2(!run.error, qPrintable(describe(run.error) + u'\n' + run.job->log()));

    // The file name and link give "clip" as both title and id, so the output template yields the
    // folder "clip [clip]" and the file "clip.mp3".
    QCOMPARE(run.mp3.toLocalFile(), QDir(m_root).filePath(QStringLiteral("clip [clip]/clip.mp3")));
    QVERIFY(QFile::exists(run.mp3.toLocalFile()));
    QCOMPARE(run.job->title(), QStringLiteral("clip"));
    // yt-dlp announces the extraction, which switches the job to converting.
    QCOMPARE(run.stages, (QList<Stage>{Stage::downloading(), Stage::converting()}));
    QCOMPARE(run.progress.first(), 0.0);
    // The values in between depend on how the data arrives, so only the start and the full count
    // are checked.
    QVERIFY(run.progress.contains(1.0));
    // The first log line shows the invocation shortened to the program and the link, without the
    // options.
    QCOMPARE(run.job->log().section(u'\n', 0, 0), QStringLiteral("$ yt-dlp ") + link);
    QVERIFY2(run.job->log().contains(QStringLiteral("\n[ExtractAudio] Destination: ")), qPrintable(run.job->log()));
    // The stage runs yt-dlp with --verbose, so debug lines do arrive; they must be kept out of the
    // log.
    QVERIFY2(!run.job->log().contains(QStringLiteral("[debug]")), qPrintable(run.job->log()));
    QCOMPARE(entries(m_root), QStringList{QStringLiteral("clip [clip]")});
    // The log names the MP3 where it is now, not where yt-dlp made it.
    QCOMPARE(run.job->log().split(u'\n', Qt::SkipEmptyParts).last(), QStringLiteral("Saved ") + run.mp3.toLocalFile());
    QVERIFY2(!run.job->log().contains(QStringLiteral(".quorvel-staging-") + u'/')
                 && !run.job->log().contains(QStringLiteral("quorvel-mp3")),
             qPrintable(run.job->log()));

    // Fetched again, it lands beside the first, which stays as it was.
    const QByteArray firstMp3 = readAll(run.mp3.toLocalFile());
    // An extra file in the first folder shows whether the second fetch replaces or clears that
    // folder; comparing the MP3 alone could miss it.
    QVERIFY(writeFile(QDir(m_root).filePath(QStringLiteral("clip [clip]/clip.txt")), "first transcript"));
    const Run again = download(link, locator);
    QVERIFY2(!again.error, qPrintable(describe(again.error) + u'\n' + again.job->log()));
    // The number goes on the folder; the file inside keeps its plain name, and so does the job's
    // title.
    QCOMPARE(again.mp3.toLocalFile(), QDir(m_root).filePath(QStringLiteral("clip [clip] 2/clip.mp3")));
    QVERIFY(QFile::exists(again.mp3.toLocalFile()));
    QCOMPARE(again.job->title(), QStringLiteral("clip"));
    QCOMPARE(readAll(run.mp3.toLocalFile()), firstMp3);
    QCOMPARE(readAll(QDir(m_root).filePath(QStringLiteral("clip [clip]/clip.txt"))), QByteArray("first transcript"));
    QCOMPARE(entries(m_root), (QStringList{QStringLiteral("clip [clip]"), QStringLiteral("clip [clip] 2")}));
}

void TestDownloadStage::unreachableLinkFailsWithYtdlpsOwnText()
{
    QString link;
    {
        // A port that was free a moment ago and has nobody listening now.
        const WebServer gone(m_work->path());
        QVERIFY(gone.isRunning());
        link = gone.url(QStringLiteral("clip.mp4"));
    }
    const Run run = download(link, locatorFor(m_tools));
    QVERIFY(run.error);
    const QString message = describe(run.error);
    // "yt-dlp failed (exit code …)" is the fallback for a run without an error line. Its absence
    // shows that the message came from yt-dlp itself.
    QVERIFY2(!message.startsWith(QStringLiteral("yt-dlp failed")), qPrintable(message));
    // The message is the text after "ERROR: ", while the log keeps the line with its prefix.
    QVERIFY(run.job->log().contains(QStringLiteral("ERROR: ") + message));
    // With no file to take a title from, the job goes on showing its link.
    QCOMPARE(run.job->title(), link);
    // Nothing of the failed fetch is left behind.
    QCOMPARE(entries(m_root), QStringList());
}

void TestDownloadStage::aLinkThatLooksLikeAnOptionStaysALink()
{
    // Taken as an option, "--version" would print the version and exit 0.
    const QString link = QStringLiteral("--version");
    const Run run = download(link, locatorFor(m_tools));
    QVERIFY(run.error);
    const QString message = describe(run.error);
    // The error has to name the link, which shows that yt-dlp tried it as an address.
    QVERIFY2(message.contains(link), qPrintable(message));
    // Had the option been obeyed, the run would have ended without an MP3 path and with the
    // fallback text that gives the exit code.
    QVERIFY2(!message.contains(QStringLiteral("exit code")), qPrintable(message));
}

void TestDownloadStage::passesExactlyTheArguments()
{
    // Starts with an option the stage itself uses and holds spaces, both forms of command
    // substitution and both kinds of quotes. A shell anywhere on the way would split it, strip it
    // or make the files looked for below.
    const QString link = QStringLiteral("-x $(touch pwned) `touch pwned2` 'quoted' \"double\"");
    const Run run = download(link, scriptedLocator({}, 0));
    // The script prints no path, so the run fails even with exit code 0; only the recorded
    // arguments matter here.
    QVERIFY(run.error);
    QStringList arguments = QString::fromUtf8(readAll(m_work->filePath(QStringLiteral("arguments")))).split(u'\0');
    QCOMPARE(arguments.takeLast(), QString()); // after the last terminator
    // The fetch goes to a private folder in the output root, gone again after the run.
    const QString staging = arguments.value(9);
    QCOMPARE(QFileInfo(staging).absolutePath(), m_root);
    QVERIFY2(QFileInfo(staging).fileName().startsWith(QStringLiteral(".quorvel-staging-")), qPrintable(staging));
    QVERIFY(!QFileInfo::exists(staging));
    // The staging folder's name cannot be known beforehand, so the recorded one is put in after
    // its place and prefix have been checked. The "--" just before the link ends the options.
    const QStringList expected = {
        QStringLiteral("--no-playlist"),
        QStringLiteral("--newline"),
        QStringLiteral("--progress"),
        QStringLiteral("-x"),
        QStringLiteral("--audio-format"),
        QStringLiteral("mp3"),
        QStringLiteral("--audio-quality"),
        QStringLiteral("0"),
        QStringLiteral("-P"),
        staging,
        QStringLiteral("-o"),
        QStringLiteral("%(title).120B [%(id)s]/%(title).120B.%(ext)s"),
        QStringLiteral("--progress-template"),
        QStringLiteral("download:quorvel-progress %(progress.downloaded_bytes)s "
                       "%(progress.total_bytes,progress.total_bytes_estimate)s"),
        QStringLiteral("--print"),
        QStringLiteral("after_move:quorvel-mp3 %(filepath)s"),
        QStringLiteral("--no-simulate"),
        QStringLiteral("--verbose"),
        QStringLiteral("--"),
        link,
    };
    QCOMPARE(arguments, expected);
    // Relative names, so this looks in the test's own working directory; the next check covers the
    // work folder.
    QVERIFY(!QFile::exists(QStringLiteral("pwned")) && !QFile::exists(QStringLiteral("pwned2")));
    QVERIFY(!QFile::exists(m_work->filePath(QStringLiteral("pwned"))));
}

void TestDownloadStage::readsTheOutputLines_data()
{
    // %ROOT% in the lines is filled in by the test, %STAGING% by the script, since the fetch
    // folder is known only once the stage runs.
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("exitCode");
    // Made in the fetch folder by the scripted yt-dlp when not empty.
    QTest::addColumn<QString>("finalFile");
    // Where it then is, relative to the output root.
    QTest::addColumn<QString>("expectedFile");
    // Empty for a run that succeeds.
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<QList<double>>("expectedProgress");
    QTest::addColumn<bool>("converting");

    // 425 of 1000 gives 0.425 and 1000 of 1000 gives 1.0; the leading 0.0 is there before any line
    // is read. Of the two errors the later one is reported, with the spaces around its text
    // removed.
    QTest::newRow("percentages, errors, the last one wins")
        << QByteArray("quorvel-progress 425 1000\nERROR: first\nquorvel-progress 1000 1000\nERROR:   second  \n") << 1
        << QString() << QString() << QStringLiteral("second") << QList<double>{0.0, 0.425, 1.0} << false;
    QTest::newRow("exit 0 without a path")
        << QByteArray("[info] nothing\n") << 0 << QString() << QString()
        << QStringLiteral("yt-dlp failed (exit code 0)") << QList<double>{0.0} << false;
    QTest::newRow("exit 2 without an error line")
        << QByteArray() << 2 << QString() << QString() << QStringLiteral("yt-dlp failed (exit code 2)")
        << QList<double>{0.0} << false;
    // A printed path alone is not enough: the file has to exist, or the run fails despite exit
    // code 0.
    QTest::newRow("a path that is not there")
        << QByteArray("quorvel-mp3 %ROOT%/gone.mp3\n") << 0 << QString() << QString()
        << QStringLiteral("yt-dlp failed (exit code 0)") << QList<double>{0.0} << false;
    // The ending is accepted in capitals, and the last line, a bare path without the template's
    // prefix, is not taken as the result.
    QTest::newRow("extraction, then the path in capitals")
        << QByteArray("quorvel-progress 50 100\n[ExtractAudio] Destination: x.mp3\n"
                      "quorvel-mp3 %STAGING%/Clip Name [v2]/Clip Name.MP3\n/not/a/final/path.mp3\n")
        << 0 << QStringLiteral("Clip Name [v2]/Clip Name.MP3") << QStringLiteral("Clip Name [v2]/Clip Name.MP3")
        << QString() << QList<double>{0.0, 0.5} << true;
    // The file lies directly in the fetch folder here, so it gets a folder named after itself:
    // "Clip Name.MP3" ends up in "Clip Name". The late count is still recorded as 1.0, but the job
    // stays in converting.
    QTest::newRow("a percentage after the extraction")
        << QByteArray("quorvel-progress 50 100\n[ExtractAudio] Destination: x.mp3\nquorvel-progress 100 100\n"
                      "quorvel-mp3 %STAGING%/Clip Name.MP3\n")
        << 0 << QStringLiteral("Clip Name.MP3") << QStringLiteral("Clip Name/Clip Name.MP3") << QString()
        << QList<double>{0.0, 0.5, 1.0} << true;
    // A title is printed in yt-dlp's own lines; only our template's lines are read.
    QTest::newRow("a title that looks like a percentage")
        << QByteArray("[download] Destination: %STAGING%/[download] 42% [v1]/[download] 42%.mp3\n"
                      "quorvel-mp3 %STAGING%/[download] 42% [v1]/[download] 42%.mp3\n")
        << 0 << QStringLiteral("[download] 42% [v1]/[download] 42%.mp3")
        << QStringLiteral("[download] 42% [v1]/[download] 42%.mp3") << QString() << QList<double>{0.0} << false;
    QTest::newRow("yt-dlp's own progress lines are not read")
        << QByteArray("[download]  42.0% of 1.00MiB\n[download] -2147483648% of 1.00MiB\n") << 1 << QString()
        << QString() << QStringLiteral("yt-dlp failed (exit code 1)") << QList<double>{0.0} << false;
    // 5000 of 1000 is capped at 1.0. The four lines after it add a single 0.0 between them, as
    // repeats in a row and absent values are not recorded.
    QTest::newRow("counts out of range or unknown")
        << QByteArray("quorvel-progress 5000 1000\nquorvel-progress 10 NA\nquorvel-progress 10 0\n"
                      "quorvel-progress -5 100\nquorvel-progress 1e400 1e400\n")
        << 1 << QString() << QString() << QStringLiteral("yt-dlp failed (exit code 1)") << QList<double>{0.0, 1.0, 0.0}
        << false;
    // The earlier job's folder is taken; the new one gets the next free name.
    QTest::newRow("a folder of that name already there")
        << QByteArray("quorvel-mp3 %STAGING%/clip [c1]/clip.mp3\n") << 0 << QStringLiteral("clip [c1]/clip.mp3")
        << QStringLiteral("clip [c1] 2/clip.mp3") << QString() << QList<double>{0.0} << false;
    // "--verbose" brings these; they are neither logged nor read.
    QTest::newRow("debug lines") << QByteArray(
        "[debug] Command-line config: ['-P', '/x']\n[debug] ffmpeg command line: ffmpeg -i /a.mp3\n"
        "quorvel-progress 100 100\n")
                                 << 2 << QString() << QString() << QStringLiteral("yt-dlp failed (exit code 2)")
                                 << QList<double>{0.0, 1.0} << false;
}

void TestDownloadStage::readsTheOutputLines()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, exitCode);
    QFETCH(QString, finalFile);
    QFETCH(QString, expectedFile);
    QFETCH(QString, expectedError);
    QFETCH(QList<double>, expectedProgress);
    QFETCH(bool, converting);
    lines.replace("%ROOT%", QFile::encodeName(m_root));
    const QString earlier = QStringLiteral("clip [c1]");
    // Made for every row, though only the row with the taken name collides with it; the others
    // must leave it alone.
    QVERIFY(QDir().mkpath(QDir(m_root).filePath(earlier)));
    const QString finalPath = QDir(m_root).filePath(expectedFile);

    const Run run = download(QStringLiteral("https://example.invalid/v"), scriptedLocator(lines, exitCode, finalFile));
    QCOMPARE(describe(run.error), expectedError);
    QCOMPARE(run.progress, expectedProgress);
    // A failed run leaves the job in the stage it had reached.
    QCOMPARE(run.job->stage(), converting ? Stage::converting() : Stage::downloading());
    if (converting) {
        QVERIFY(run.progressWhenConverting);
        // Switching to converting clears the download's progress, so 0.5 must not linger as if it
        // belonged to the conversion.
        QCOMPARE(*run.progressWhenConverting, std::nullopt);
    }
    if (!finalFile.isEmpty()) {
        QCOMPARE(run.mp3, QUrl::fromLocalFile(finalPath));
        // Only the last ending is cut off, so "[download] 42%.mp3" gives the title "[download]
        // 42%".
        QCOMPARE(run.job->title(), QFileInfo(finalPath).completeBaseName());
    }
    // No fetch folder is left, whatever the outcome.
    QStringList expectedEntries{earlier};
    // The first path component is the new folder, for example "clip [c1] 2" out of "clip [c1]
    // 2/clip.mp3".
    if (!expectedFile.isEmpty() && expectedFile.section(u'/', 0, 0) != earlier)
        expectedEntries << expectedFile.section(u'/', 0, 0);
    expectedEntries.sort();
    QCOMPARE(entries(m_root), expectedEntries);
    // Every message line is logged, after the invocation, and then where the MP3 is now.
    const QString staging
        = QString::fromUtf8(readAll(m_work->filePath(QStringLiteral("arguments")))).section(u'\0', 9, 9);
    // The fetch folder's real path is turned back into its placeholder so that the log can be
    // compared with the row's own lines. mid(1) drops the invocation.
    const QStringList logged
        = QString(run.job->log()).replace(staging, QStringLiteral("%STAGING%")).split(u'\n', Qt::SkipEmptyParts).mid(1);
    QStringList printed;
    // Debug lines and the template's lines are not logged. The rest are expected trimmed, so
    // "ERROR:   second  " loses its trailing spaces but keeps the inner ones.
    for (const QString &line : QString::fromUtf8(lines).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(QStringLiteral("[debug] ")) && !line.startsWith(QStringLiteral("quorvel-")))
            printed << line.trimmed();
    }
    if (!finalFile.isEmpty())
        printed << QStringLiteral("Saved ") + finalPath;
    // Compares the order as well, although the lines arrive over two streams.
    QCOMPARE(logged, printed);
}

void TestDownloadStage::missingYtdlpLeavesTheJobUntouched()
{
    // Only this test's tool folder is changed; init() makes a new one for the next test.
    QVERIFY(QFile::remove(QDir(m_tools).filePath(QStringLiteral("yt-dlp"))));
    const Run run = download(QStringLiteral("https://example.invalid/v"), locatorFor(m_tools));
    QCOMPARE(describe(run.error), QStringLiteral("yt-dlp is not installed"));
    QCOMPARE(run.job->stage(), Stage::queued());
    QVERIFY(run.job->log().isEmpty());
    // Not even the 0.0 with which the other runs begin, so the missing tool is noticed before the
    // job is touched.
    QVERIFY(run.progress.isEmpty());
}

// Gives the tests an application object without a GUI, so they also run where there is no display.
QTEST_GUILESS_MAIN(TestDownloadStage)
#include "tst_downloadstage.moc"

// SPDX-License-Identifier: MIT
// The real quorvel-cli with the real ffmpeg and the stand-in engines, with no display: jobs
// done and failed, each engine chosen for the run, missing tools, a loop warning, a stop by
// signal or by kill, and names a shell would mangle.

#include "ggmlfiles.h"
#include "modelserver.h"
#include "pipeline/modelplaces.h"
#include "pipelinefixture.h"
#include "testfiles.h"
#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

namespace {

using namespace PipelineFixture;

// Two minutes, the longest a test waits for a run to end or for a step within it. It is a limit
// and not a delay: the waits return as soon as their condition holds.
constexpr int kRunMs = 120'000;
// How long a stopped tool may take to be gone from the process table.
constexpr int kGoneMs = 5'000;
// Length of most generated recordings, short so that a job ends soon.
// severalRunsShareOneOutputFolder() also counts its lengths up from it, so a change here moves
// those too.
constexpr double kAudioSeconds = 1.0;
// The exit status of a refused command line.
constexpr int kBadUsage = 2;
// The model the engine runs ask for, and the whisper.cpp file it maps to.
const QString kModel = QStringLiteral("tiny");
// init() writes a whole model under this name, so a whisper.cpp run that asks for kModel finds it
// on disk and fetches nothing.
const QString kWhisperCppModelFile = QStringLiteral("ggml-tiny.bin");
// Enough identical segments, over long enough, for the loop scan to flag them.
constexpr int kLoopSegments = 20;
const QString kLoopSentence = QStringLiteral("Whisper may have looped: \u201cThank you.\u201d repeats 20 times");

// What a run left behind, with both streams decoded as UTF-8. run() and runOnTerminal() hand it
// back with its defaults when the run timed out, could not start or crashed, so the caller's check
// of the exit code fails.
struct Result
{
    // A program that ends by itself gives a code from 0 to 255 here, so -1 cannot be mistaken for
    // one.
    int exitCode = -1;
    QString out;
    QString err;
};

// The lines of `text` that end in `suffix`, in order.
QStringList linesEndingWith(const QString &text, const QString &suffix)
{
    // The split takes the newlines away, so a suffix is given without one: ": Done" finds "a.wav:
    // Done".
    QStringList found;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(suffix))
            found << line;
    }
    return found;
}

// Says in the test's output how a run that did not end with an exit code ended, since its
// result then only reads -1.
void reportAbnormalEnd(QProcess &process)
{
    // After a crash, QProcess gives the signal's number as the exit code.
    qWarning("quorvel-cli did not exit normally: %s, %s, code or signal %d; its errors: %s",
             process.state() == QProcess::NotRunning ? "ended" : "still running", qPrintable(process.errorString()),
             process.exitCode(), process.readAllStandardError().constData());
}

} // namespace

// Each test starts the program named by QUORVEL_CLI_BINARY as a process of its own and judges it
// from outside, by exit code, output, files and processes left over. init() prepares a fresh
// folder with a home, tools and a model, environment() points the program at them, and run(),
// runOnTerminal() or startCli() starts it. The exit codes expected are 0 for done, 1 for an input
// or model command that failed, 2 for a refused command line or setting, 3 for missing tools, and
// 128 plus the signal's number for a run that was stopped.
class TestQuorvelCli final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aDamagedModelIsFetchedAgainAtOnce();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void refusesInTheUsersLanguageHelpsInEnglish();
    void twoFilesAreDone();
    void aMissingFileFailsAloneTheOthersAreDone();
    void aFailureIsSaidInTheUsersLanguage();
    void severalRunsShareOneOutputFolder();
    void aFolderRunsEachMediaFileInIt();
    void aFolderLeavesOutItsOwnOutputAndSaysWhatItCouldNotRead();
    void unreadCountsInEnglish_data();
    void unreadCountsInEnglish();
    void aPlaylistRunsEachEntry();
    void missingToolsStartNothing();
    void missingToolsMessageFollowsTheSystem();
    void aMissingEngineNamesTheBuiltInOne();
    void aToolOnTheProgramsOwnPathIsFound();
    void theRunsEngineIsUsed_data();
    void theRunsEngineIsUsed();
    void theRunsEngineDecidesTheMissingTools();
    void anUnknownEngineInTheSettingsStartsNothing();
    void vadFollowsTheSettingsEngine();
    void theRunsSubtitleLinesReachTheEngine();
    void theRunsFormatsAreWrittenAndReported();
    void anUnknownFormatInTheSettingsStartsNothing();
    void aLoopingTranscriptIsWarnedAbout_data();
    void aLoopingTranscriptIsWarnedAbout();
    void aSignalCancelsTheRunningTool_data();
    void aSignalCancelsTheRunningTool();
    void killedOutrightLeavesNoTool();
    void killedDuringADownloadLeavesNothingForLong();
    void aClosedOutputStopsTheRunAsCtrlCDoes_data();
    void aClosedOutputStopsTheRunAsCtrlCDoes();
    void oddNamesReachTheToolsUnchanged_data();
    void oddNamesReachTheToolsUnchanged();
    void outsideTextCannotDriveTheTerminal_data();
    void outsideTextCannotDriveTheTerminal();
    void aPageTitleCannotDriveTheTerminal();
    void closedStandardStreamsChangeNothing();
    void modelsAreListedWithStateSizeAndPath();
    void modelVerbsAndTheirExitCodes_data();
    void modelVerbsAndTheirExitCodes();
    void aDownloadUsesHfEndpointAndChecksTheFile();
    void ctrlCStopsADownloadAndTheNextResumesIt();

private:
    QString path(const QString &name) const;
    QProcessEnvironment environment(const QString &toolFolder) const;
    void startCli(QProcess &process, const QStringList &arguments, const QProcessEnvironment &environment) const;
    Result run(const QStringList &arguments, const QProcessEnvironment &environment) const;
    // As run(), with standard output on a pseudo-terminal (what it shows is `out`).
    Result runOnTerminal(const QStringList &arguments, const QProcessEnvironment &environment) const;
    QString outputFolder() const;
    // A tool folder with ffmpeg, yt-dlp and the stand-in `program` as the only engine.
    QString engineFolder(const QString &program) const;

    // Holds the home, the tools, the recordings and the output of the current test. Its path also
    // serves as the mark by which the tests find processes that a stopped run left behind, so it
    // must differ from test to test.
    std::unique_ptr<QTemporaryDir> m_root;
};

// QTest calls this before each test function and again before each data row, so no row sees the
// settings, models or output of the one before. A failed check here makes QTest skip the test
// itself.
void TestQuorvelCli::init()
{
    // The new folder is made first; the assignment then destroys the previous QTemporaryDir, which
    // removes its folder with what is in it.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
    QVERIFY(makeToolFolder(path(QStringLiteral("tools"))));
    // The same flags as in engineFolder(): ffmpeg and yt-dlp are there, whisper is not. The tests
    // for missing tools search this folder.
    QVERIFY(makeToolFolder(path(QStringLiteral("no-whisper")), true, false));
    // A model file already there is used as it is: nothing is fetched.
    const QString models = path(QStringLiteral("home/.local/share/Quorvel/models"));
    // environment() sets XDG_DATA_HOME to home/.local/share, which makes this the folder where the
    // program looks for whisper.cpp's models.
    QVERIFY(GgmlFiles::writeWholeModel(QDir(models).filePath(kWhisperCppModelFile)));
}

// Names a place in this test's folder without creating it. The name must be relative, since
// QTemporaryDir::filePath() gives an empty string for an absolute one.
QString TestQuorvelCli::path(const QString &name) const
{
    return m_root->filePath(name);
}

// Builds the folder on the first call for a program and finds it again on later calls in the same
// test. whisper too is added as a link afterwards, so the folders for the engines differ in that
// one program.
QString TestQuorvelCli::engineFolder(const QString &program) const
{
    const QString folder = path(QStringLiteral("only-") + program);
    if (!QFileInfo::exists(folder)) {
        makeToolFolder(folder, true, false);
        // The link carries the program's own name, as the tools are looked up by name.
        // theRunsEngineIsUsed() checks that it is there before it starts a run.
        QFile::link(TestPaths::standIn(program), QDir(folder).filePath(program));
    }
    return folder;
}

QString TestQuorvelCli::outputFolder() const
{
    return path(QStringLiteral("out"));
}

// Begins with the test's own environment, so that variables such as PATH stay, and then replaces
// what would lead to the user's display, language, home, models or tools. It is returned by value,
// so a test can change its copy without touching another run.
QProcessEnvironment TestQuorvelCli::environment(const QString &toolFolder) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind: the command line must not need one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform chosen for the tests, such as offscreen, would hide that the program needs a
    // display just as a real one would.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // English, whatever the language of the one who runs the tests.
    for (const QString &variable :
         {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES")})
        environment.remove(variable);
    // The three variables removed above outrank LANG; with them gone LANG decides alone, and the
    // German runs need to change nothing else. The UTF-8 in it matters too, as run() decodes the
    // output as UTF-8.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // HOME moves the .cache folders, where Whisper's and faster-whisper's models are looked for.
    // The two XDG variables move settings and data, and have to be set as well because the user's
    // own may point somewhere else.
    environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home/.local/share")));
    // A mirror nobody listens on: a fetch would fail rather than leave the machine.
    environment.insert(QStringLiteral("QUORVEL_MODEL_URL"), QStringLiteral("http://127.0.0.1:9"));
    // The tools are found the normal way: the login shell's PATH names the tool folder.
    environment.insert(QStringLiteral("SHELL"), TestPaths::standIn(QStringLiteral("shell-login")));
    // Just the login shell's answer is set here. PATH itself stays that of the test process;
    // aToolOnTheProgramsOwnPathIsFound() is the test that changes it.
    environment.insert(QStringLiteral("QUORVEL_LOGIN_PATH"), toolFolder);
    return environment;
}

// Returns without waiting, which lets a test signal the program midway or run several at once. A
// child process modifier has to be set on the process before this call, since it takes effect at
// the start.
void TestQuorvelCli::startCli(QProcess &process, const QStringList &arguments,
                              const QProcessEnvironment &environment) const
{
    process.setProcessEnvironment(environment);
    // Relative names on a command line are resolved from here, so the argument "out" and
    // outputFolder() mean the same folder.
    process.setWorkingDirectory(m_root->path());
    // Without the variable the program's name is empty and nothing starts; run() then reports that
    // and returns -1.
    process.start(qEnvironmentVariable("QUORVEL_CLI_BINARY"), arguments);
}

// Collects the output after the program has ended. waitForFinished() keeps reading both pipes into
// QProcess's buffers meanwhile, so a long output does not block the program.
Result TestQuorvelCli::run(const QStringList &arguments, const QProcessEnvironment &environment) const
{
    QProcess process;
    startCli(process, arguments, environment);
    Result result;
    // A timeout, a failed start and a crash all end here. The code after a crash is a signal's
    // number and could pass for a real one: SIGINT is 2, the same as kBadUsage. After a timeout,
    // the QProcess destructor kills the program when this returns.
    if (!process.waitForFinished(kRunMs) || process.exitStatus() != QProcess::NormalExit) {
        reportAbnormalEnd(process);
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The program writes to one end of a pseudo-terminal and the test reads the other, so the program
// finds a terminal on its standard output. Standard error still runs through QProcess's own pipe,
// which keeps the two apart.
Result TestQuorvelCli::runOnTerminal(const QStringList &arguments, const QProcessEnvironment &environment) const
{
    int terminal = -1;
    int side = -1;
    // Without a terminal the default result goes back, and its -1 fails the caller's check.
    if (::openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0)
        return {};
    QProcess process;
    // Runs in the child between fork and exec, after QProcess has put its own pipe on standard
    // output, and so replaces that pipe. Only calls that are allowed between fork and exec, such
    // as dup2(), belong here.
    process.setChildProcessModifier([side] { ::dup2(side, STDOUT_FILENO); });
    // The child inherits side at the fork, so the parent may close its copy only after this call.
    // Once the program has ended, no writer is left on that end.
    startCli(process, arguments, environment);
    ::close(side);
    // Drained while it runs, so a full terminal never holds the program up.
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK);
    QByteArray shown;
    // Takes what the terminal holds at this moment. read() gives -1 when nothing is waiting,
    // because the descriptor does not block, and also on Linux once the other end is closed; both
    // end the loop.
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, got);
    };
    Result result;
    // No waitForFinished() is called here, so it is the event loop run by qWaitFor() between the
    // checks that lets QProcess notice the end and change its state.
    const bool ended = QTest::qWaitFor(
        [&] {
            drain();
            return process.state() == QProcess::NotRunning;
        },
        kRunMs);
    // Picks up what the program wrote between the last look at the terminal and its end.
    drain();
    ::close(terminal);
    if (!ended || process.exitStatus() != QProcess::NormalExit) {
        reportAbnormalEnd(process);
        return result;
    }
    result.exitCode = process.exitCode();
    // By default a terminal turns a newline into a carriage return and a newline, so callers look
    // for parts of lines in this text and do not compare it whole.
    result.out = QString::fromUtf8(shown);
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// out and err hold how each stream must begin and not the full text, as the test compares them
// with startsWith().
void TestQuorvelCli::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // QUORVEL_VERSION has to be a string literal, since the compiler joins it with the literals on
    // either side. The newline after it makes sure that nothing else follows the version on that
    // line.
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("quorvel-cli " QUORVEL_VERSION "\n") << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                            << QStringLiteral("Usage: quorvel-cli [options] FILE|LINK") << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), QStringLiteral("a.wav")} << 2 << QString()
                                    << QStringLiteral("quorvel-cli: Unknown option 'fast'.");
    QTest::newRow("unknown model") << QStringList{QStringLiteral("--model"), QStringLiteral("huge"),
                                                  QStringLiteral("a.wav")}
                                   << 2 << QString() << QStringLiteral("quorvel-cli: unknown model \"huge\"");
    QTest::newRow("unknown language") << QStringList{QStringLiteral("--language"), QStringLiteral("xx"),
                                                     QStringLiteral("a.wav")}
                                      << 2 << QString() << QStringLiteral("quorvel-cli: unknown language \"xx\"");
    QTest::newRow("a model verb with a file")
        << QStringList{QStringLiteral("--models"), QStringLiteral("a.wav")} << 2 << QString()
        << QStringLiteral("quorvel-cli: a model option takes no file or link.");
    QTest::newRow("two model verbs") << QStringList{QStringLiteral("--models"), QStringLiteral("--delete-model"),
                                                    QStringLiteral("tiny")}
                                     << 2 << QString() << QStringLiteral("quorvel-cli: --models, --download-model");
    QTest::newRow("a model verb with a job option")
        << QStringList{QStringLiteral("--download-model"), QStringLiteral("tiny"), QStringLiteral("--translate")} << 2
        << QString() << QStringLiteral("quorvel-cli: --translate is for jobs");
    QTest::newRow("an unknown model to download")
        << QStringList{QStringLiteral("--download-model"), QStringLiteral("huge")} << 2 << QString()
        << QStringLiteral("quorvel-cli: unknown model \"huge\"");
}

// The a.wav in some rows is not created. A command line that got past its checks would therefore
// fail on the file with exit code 1, and not with the 2 these rows expect.
void TestQuorvelCli::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Result result = run(arguments, environment(path(QStringLiteral("tools"))));
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
    QVERIFY2(result.err.startsWith(err), qPrintable(result.err));
    // A refusal is one line: the usage text must not come along with it.
    if (!err.isEmpty())
        QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFileInfo::exists(outputFolder()));
}

// Qt's own words come from its German translation, so this holds before ours is complete. The
// help is quoted by scripts and other programs: English in every language.
void TestQuorvelCli::refusesInTheUsersLanguageHelpsInEnglish()
{
    QProcessEnvironment german = environment(path(QStringLiteral("tools")));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const Result refused = run({QStringLiteral("--fast"), QStringLiteral("a.wav")}, german);
    QCOMPARE(refused.exitCode, kBadUsage);
    QVERIFY2(refused.err.startsWith(QStringLiteral("quorvel-cli: Unbekannte Option 'fast'.")), qPrintable(refused.err));
    const Result help = run({QStringLiteral("--help")}, german);
    QCOMPARE(help.exitCode, 0);
    // The whole help is compared with that of an English run, so one translated line anywhere in
    // it fails the test, even outside the two phrases checked below.
    QCOMPARE(help.out, run({QStringLiteral("--help")}, environment(path(QStringLiteral("tools")))).out);
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: quorvel-cli [options] FILE|LINK")), qPrintable(help.out));
    QVERIFY2(help.out.contains(QStringLiteral("\nOptions:\n")), qPrintable(help.out));
}

void TestQuorvelCli::twoFilesAreDone()
{
    QVERIFY(makeAudio(path(QStringLiteral("first.wav")), kAudioSeconds));
    QVERIFY(makeAudio(path(QStringLiteral("second.wav")), kAudioSeconds));
    // One input is a relative name and the other an absolute path. Both must be reported by the
    // file's name alone and go into the output folder given.
    const Result result = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("first.wav"),
                               path(QStringLiteral("second.wav"))},
                              environment(path(QStringLiteral("tools"))));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    // Each input gets a folder of its own, named after it: first.wav ends up as
    // out/first/first.txt, first.srt and first.vtt.
    for (const QString &base : {QStringLiteral("first"), QStringLiteral("second")}) {
        for (const QString &extension : {QStringLiteral("txt"), QStringLiteral("srt"), QStringLiteral("vtt")})
            QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(base + u'/' + base + u'.' + extension)));
    }
    // Not a terminal: a line per stage change, then the files, in the inputs' order; nothing
    // redrawn in place.
    const QStringList expected = {
        QStringLiteral("first.wav: Converting to MP3\u2026"),
        QStringLiteral("first.wav: Transcribing\u2026"),
        QStringLiteral("first.wav: Done"),
        QStringLiteral("first.wav: %1/first/first.txt").arg(outputFolder()),
        QStringLiteral("first.wav: %1/first/first.srt").arg(outputFolder()),
        QStringLiteral("first.wav: %1/first/first.vtt").arg(outputFolder()),
        QStringLiteral("second.wav: Converting to MP3\u2026"),
        QStringLiteral("second.wav: Transcribing\u2026"),
        QStringLiteral("second.wav: Done"),
        QStringLiteral("second.wav: %1/second/second.txt").arg(outputFolder()),
        QStringLiteral("second.wav: %1/second/second.srt").arg(outputFolder()),
        QStringLiteral("second.wav: %1/second/second.vtt").arg(outputFolder()),
    };
    // The full list is compared, so an extra line fails, and so do lines of the second job mixed
    // in with the first. Skipping empty parts drops the piece after the last newline.
    QCOMPARE(result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QVERIFY(!result.out.contains(QLatin1Char('\r')));
}

// The missing file comes first, so the run meets the failure before it gets to the good file and
// has to go on from there. The exit code is still 1, although one input was done.
void TestQuorvelCli::aMissingFileFailsAloneTheOthersAreDone()
{
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    const Result result = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("--log"),
                               QStringLiteral("gone.wav"), QStringLiteral("here.wav")},
                              environment(path(QStringLiteral("tools"))));
    QCOMPARE(result.exitCode, 1);
    // This is all of standard error. The message begins with the name as it was given and ends
    // with the absolute path it stood for.
    QCOMPARE(result.err, QStringLiteral("gone.wav: File not found: %1\n").arg(path(QStringLiteral("gone.wav"))));
    QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("here/here.txt"))));
    QVERIFY(result.out.contains(QStringLiteral("here.wav: Done\n")));
    // --log: the tools' lines, with the job's title.
    QVERIFY2(result.out.contains(QStringLiteral("[here.wav] $ whisper here.mp3")), qPrintable(result.out));
}

// The sentence is made where it is shown, from what the failed stage kept.
void TestQuorvelCli::aFailureIsSaidInTheUsersLanguage()
{
    QProcessEnvironment german = environment(path(QStringLiteral("tools")));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const Result result = run({QStringLiteral("missing.wav")}, german);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err,
             QStringLiteral("missing.wav: Datei nicht gefunden: %1\n").arg(path(QStringLiteral("missing.wav"))));
    QVERIFY(!QFileInfo::exists(outputFolder()));
}

// The inputs are made first and the runs started together after that. The length of each MP3 found
// in the shared folder is then turned back into the number of the run it belongs to.
void TestQuorvelCli::severalRunsShareOneOutputFolder()
{
    // As a batch system runs it: many runs at once, one shared output folder, the same file
    // name in each. Each run's file has its own length, so a folder that mixed two runs' files
    // would show.
    constexpr int kRuns = 8;
    constexpr double kStepSeconds = 0.5;
    // Run 0 gets 1.0 s and run 7 gets 1.0 + 7 * 0.5 = 4.5 s.
    const auto secondsOf = [&](int run) {
        return kAudioSeconds + run * kStepSeconds;
    };
    const QProcessEnvironment tools = environment(path(QStringLiteral("tools")));
    // A QProcess can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int run = 0; run < kRuns; ++run) {
        // The folders differ and the file's name does not, so the runs compete for one folder
        // name, talk, in the shared output. The space in the path is passed on as it is, since no
        // shell is involved.
        const QString input = path(QStringLiteral("source %1/talk.wav").arg(run));
        QVERIFY(QDir().mkpath(QFileInfo(input).path()));
        QVERIFY(makeAudio(input, secondsOf(run)));
    }
    // A loop of its own: if each run started as soon as its input was made, the first could be
    // over before the last began, and they would not compete.
    for (int run = 0; run < kRuns; ++run) {
        runs.push_back(std::make_unique<QProcess>());
        startCli(*runs.back(),
                 {QStringLiteral("--output"), outputFolder(), path(QStringLiteral("source %1/talk.wav").arg(run))},
                 tools);
    }
    // The other programs go on while one is waited for, so waiting in turn costs no more time than
    // the slowest run.
    for (const auto &run : runs) {
        if (!run->waitForFinished(kRunMs) || run->exitStatus() != QProcess::NormalExit)
            reportAbnormalEnd(*run);
        QCOMPARE(run->exitCode(), 0);
    }

    const QStringList folders = QDir(outputFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // As many folders as runs: no two of them settled on the same name.
    QCOMPARE(folders.size(), kRuns);
    std::vector<bool> seen(kRuns, false);
    for (const QString &folder : folders) {
        const QDir dir(QDir(outputFolder()).filePath(folder));
        for (const QString &extension :
             {QStringLiteral("mp3"), QStringLiteral("txt"), QStringLiteral("srt"), QStringLiteral("vtt")})
            QVERIFY2(dir.exists(QStringLiteral("talk.") + extension), qPrintable(folder + u' ' + extension));
        const double seconds = probeDuration(dir.filePath(QStringLiteral("talk.mp3")));
        // The inverse of secondsOf(): 2.5 s gives (2.5 - 1.0) / 0.5 = 3, so run 3. Rounding
        // absorbs a difference of less than a quarter of a second, such as the padding an MP3
        // encoder adds.
        const int run = int(std::lround((seconds - kAudioSeconds) / kStepSeconds));
        // With as many folders as runs and no number seen twice, each run is accounted for once.
        // The range is tested first because seen[run] with a number outside it would read beyond
        // the vector.
        QVERIFY2(run >= 0 && run < kRuns && !seen[run],
                 qPrintable(QStringLiteral("%1 holds %2 s").arg(folder).arg(seconds)));
        seen[run] = true;
    }
}

void TestQuorvelCli::aFolderRunsEachMediaFileInIt()
{
    // The files are made in the reverse of the order expected. Compared character by character,
    // "day 10" would come before "day 2"; natural order compares the numbers and puts c.wav last.
    for (const char *name : {"talks/day 10/c.wav", "talks/day 2/b.wav", "talks/a.wav"}) {
        QVERIFY(QDir().mkpath(QFileInfo(path(QString::fromLatin1(name))).path()));
        QVERIFY(makeAudio(path(QString::fromLatin1(name)), kAudioSeconds));
    }
    // A file that is not media must lead neither to a job nor to a message, as standard error has
    // to be empty below.
    QVERIFY(TestFiles::writeFile(path(QStringLiteral("talks/notes.txt")), "not media"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("papers"))));
    const QProcessEnvironment tools = environment(path(QStringLiteral("tools")));

    const Result result = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("talks")}, tools);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    // One job per media file, in natural order, each reported as it ends.
    QCOMPARE(linesEndingWith(result.out, QStringLiteral(": Done")),
             (QStringList{"a.wav: Done", "b.wav: Done", "c.wav: Done"}));
    for (const QString &base : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(base + u'/' + base + QStringLiteral(".txt"))));

    // A folder with nothing to transcribe is an input that failed, not an empty success.
    const Result empty = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("papers")}, tools);
    QCOMPARE(empty.exitCode, 1);
    QCOMPARE(empty.err, QStringLiteral("No video or audio files in \u201cpapers\u201d\n"));
}

// The output folder inside the folder given: a second run does not transcribe the first run's
// MP3s. A file that cannot be read is named on stderr and fails the run.
void TestQuorvelCli::aFolderLeavesOutItsOwnOutputAndSaysWhatItCouldNotRead()
{
    for (const char *name : {"media/a.wav", "media/b.wav"}) {
        QVERIFY(QDir().mkpath(QFileInfo(path(QString::fromLatin1(name))).path()));
        QVERIFY(makeAudio(path(QString::fromLatin1(name)), kAudioSeconds));
    }
    const QProcessEnvironment tools = environment(path(QStringLiteral("tools")));
    const QStringList arguments = {QStringLiteral("--output"), QStringLiteral("media/out"), QStringLiteral("media")};
    // One list serves for the three runs. Had an MP3 from an earlier run been taken as input, it
    // would show up as a further Done line.
    const QStringList done = {"a.wav: Done", "b.wav: Done"};

    const Result first = run(arguments, tools);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(linesEndingWith(first.out, QStringLiteral(": Done")), done);
    // Makes sure there is an MP3 inside the input folder for the next run to leave out; without it
    // the second run would prove nothing.
    QVERIFY(QFileInfo::exists(path(QStringLiteral("media/out/a/a.mp3"))));
    const Result again = run(arguments, tools);
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.err.isEmpty(), qPrintable(again.err));
    QCOMPARE(linesEndingWith(again.out, QStringLiteral(": Done")), done);

    // The byte E9 is an é in Latin-1, but followed by a dot it is not valid UTF-8, so the name
    // cannot be turned into a QString and back.
    const QByteArray latin1 = QFile::encodeName(path(QStringLiteral("media"))) + "/caf\xe9.wav";
    // Made with open() because QFile takes a QString, which cannot carry this name.
    const int made = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(made >= 0);
    ::close(made);
    const Result unread = run(arguments, tools);
    ::unlink(latin1.constData());
    QCOMPARE(unread.exitCode, 1);
    QCOMPARE(unread.err, QStringLiteral("1 file could not be read in \u201cmedia\u201d\n"));
    // The readable files are still transcribed; the message and the exit code tell that one was
    // left out.
    QCOMPARE(linesEndingWith(unread.out, QStringLiteral(": Done")), done);
}

void TestQuorvelCli::unreadCountsInEnglish_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("unread");
    QTest::addColumn<QString>("said");

    // No LANG at all is the C locale; neither has a translation of its own, both get English's.
    for (const QString &lang : {QString(), QStringLiteral("en_US.UTF-8")}) {
        const QString locale = lang.isEmpty() ? QStringLiteral("C") : lang;
        // One takes the singular, two and five take the plural. The expected text stops before the
        // folder's name, which the test adds.
        QTest::newRow(qPrintable(locale + QStringLiteral(", one"))) << lang << 1 << "1 file could not be read";
        QTest::newRow(qPrintable(locale + QStringLiteral(", two"))) << lang << 2 << "2 files could not be read";
        QTest::newRow(qPrintable(locale + QStringLiteral(", five"))) << lang << 5 << "5 files could not be read";
    }
}

// The count in a sentence takes English's singular or plural, never the source's "file(s)".
void TestQuorvelCli::unreadCountsInEnglish()
{
    QFETCH(QString, lang);
    QFETCH(int, unread);
    QFETCH(QString, said);

    // The folder's path is turned into bytes first, so that a name which is not text can be
    // appended to it.
    const QByteArray media = QFile::encodeName(path(QStringLiteral("media")));
    QVERIFY(QDir().mkpath(path(QStringLiteral("media"))));
    // A name that is not UTF-8 cannot be read as a job.
    for (int i = 0; i < unread; ++i) {
        // The index is appended separately, since a digit written straight after \xe9 in the
        // literal would be read as part of the escape. It keeps the names apart, so that the
        // number of files matches the row.
        const QByteArray name = media + "/caf\xe9" + QByteArray::number(i) + ".wav";
        const int made = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(made >= 0);
        ::close(made);
    }
    QProcessEnvironment english = environment(path(QStringLiteral("tools")));
    // LANG goes as well, because environment() has set it to C.UTF-8. The rows with an empty lang
    // then run with none of the four set.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        english.remove(QString::fromLatin1(variable));
    if (!lang.isEmpty())
        english.insert(QStringLiteral("LANG"), lang);
    const Result result = run({QStringLiteral("media")}, english);
    QCOMPARE(result.exitCode, 1);
    // The comparison covers all of standard error: a folder whose media files cannot be read is
    // not reported a second time as one without media.
    QCOMPARE(result.err, said + QStringLiteral(" in \u201cmedia\u201d\n"));
}

void TestQuorvelCli::aPlaylistRunsEachEntry()
{
    const QString site = path(QStringLiteral("site"));
    // The single link on the command line leads to a page with two media files, so one input has
    // to grow into two jobs.
    QVERIFY(makePlaylistPage(site, QStringLiteral("talks.html"), QStringLiteral("Talks"),
                             {QStringLiteral("one.mp3"), QStringLiteral("two.mp3")}, kAudioSeconds));
    // The server must live until run() has returned, as the entries are fetched while the program
    // runs.
    const WebServer server(site);
    QVERIFY(server.isRunning());

    const QStringList arguments = {QStringLiteral("--output"), QStringLiteral("out"),
                                   server.url(QStringLiteral("talks.html"))};
    const Result result = run(arguments, environment(path(QStringLiteral("tools"))));
    // Each entry is followed to its end, and the run ends when the last one has.
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    // A written file is reported as "title: path", so two lines that end in .txt mean that both
    // entries were transcribed.
    const QStringList transcripts = linesEndingWith(result.out, QStringLiteral(".txt"));
    QCOMPARE(transcripts.size(), 2);
    QVERIFY2(transcripts.first().startsWith(QStringLiteral("one: ")), qPrintable(result.out));
    QVERIFY2(transcripts.last().startsWith(QStringLiteral("two: ")), qPrintable(result.out));
    // With a start and no end, section() takes everything after the first ": ", so "one:
    // /x/one.txt" gives "/x/one.txt" and a path with ": " in it stays whole.
    for (const QString &line : transcripts)
        QVERIFY(QFileInfo::exists(line.section(QStringLiteral(": "), 1)));
}

// The recording is there, and so is an ffmpeg that could convert it. The empty output and the
// absent folder therefore show that the tools are checked before the first job begins.
void TestQuorvelCli::missingToolsStartNothing()
{
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    const Result result = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("here.wav")},
                              environment(path(QStringLiteral("no-whisper"))));
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.contains(QStringLiteral("Missing tool: whisper.")), qPrintable(result.err));
    // The command the setup sheet shows on this machine.
    QVERIFY2(result.err.contains(QStringLiteral("pipx install openai-whisper")), qPrintable(result.err));
    // Where it was looked for: the login shell's folder first.
    QVERIFY2(result.err.contains(QStringLiteral("Looked in the login shell's PATH, then this program's PATH, then the "
                                                "usual install folders:\n    %1:")
                                     .arg(path(QStringLiteral("no-whisper")))),
             qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    QVERIFY(!QFileInfo::exists(outputFolder()));
}

void TestQuorvelCli::missingToolsMessageFollowsTheSystem()
{
    // A Debian without Homebrew: apt and pipx, as the setup sheet offers them there.
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    const QString osRelease = path(QStringLiteral("os-release"));
    QVERIFY(TestFiles::writeFile(osRelease, "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"));
    QProcessEnvironment debian = environment(path(QStringLiteral("no-whisper")));
    // Takes the place of the machine's own os-release, so the Debian advice is given wherever the
    // test runs.
    debian.insert(QStringLiteral("QUORVEL_OS_RELEASE"), osRelease);
    const Result result = run({QStringLiteral("here.wav")}, debian);
    QCOMPARE(result.exitCode, 3);
    // The folders searched, listed last, include Homebrew's; the advice before them does not.
    const QString advice = result.err.section(QStringLiteral("Looked in "), 0, 0);
    // The advice is the text before "Looked in ". If those words were not there, section() would
    // return the whole message and the check would become stricter, not weaker.
    QVERIFY2(!advice.contains(QStringLiteral("brew")) && !advice.contains(QStringLiteral("curl")),
             qPrintable(result.err));
    // The advice depends on whether pipx is installed. The test looks for it on its own PATH,
    // which the program inherits: with pipx one command is left, without it apt has to install
    // pipx first.
    const QString command = QStandardPaths::findExecutable(QStringLiteral("pipx")).isEmpty()
                                ? QStringLiteral("sudo apt install pipx && pipx install openai-whisper")
                                : QStringLiteral("pipx install openai-whisper");
    // The newline after the command makes sure that it is complete and that nothing is added to
    // its end.
    QVERIFY2(result.err.startsWith(QStringLiteral("Missing tool: whisper. Install it with:\n    ") + command
                                   + QLatin1Char('\n')),
             qPrintable(result.err));
}

void TestQuorvelCli::aMissingEngineNamesTheBuiltInOne()
{
    // whisper is nowhere, but a whisper-cli came with Quorvel.
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    const QString bundled = path(QStringLiteral("bundled"));
    QVERIFY(QDir().mkpath(bundled));
    // The link stands for an engine delivered with the program. It lies in a folder that no PATH
    // names.
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("whisper-cli")), QDir(bundled).filePath("whisper-cli")));
    QProcessEnvironment withEngine = environment(path(QStringLiteral("no-whisper")));
    // This variable is what leads the program to the folder, so whisper-cli counts as the built-in
    // engine and not as an installed tool.
    withEngine.insert(QStringLiteral("QUORVEL_ENGINE_DIR"), bundled);
    // Kept apart from the choice of engine, so the second run is the first one with --engine put
    // in front. The model is the one init() wrote, so the whisper.cpp run has it on disk.
    const QStringList arguments = {QStringLiteral("--model"), kModel, QStringLiteral("--output"), QStringLiteral("out"),
                                   QStringLiteral("here.wav")};
    // Neither an option nor a settings file names an engine here, so the run wants whisper.
    const Result result = run(arguments, withEngine);
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.startsWith(QStringLiteral("Missing tool: whisper.\nwhisper.cpp comes with Quorvel, with "
                                                  "nothing to install: run again with --engine whisper-cpp.\nOr "
                                                  "install it with:\n    ")),
             qPrintable(result.err));
    QVERIFY2(result.err.contains(QStringLiteral("pipx install openai-whisper")), qPrintable(result.err));
    // The offer of the other engine is advice: the program does not switch to it by itself, and
    // nothing has been written.
    QVERIFY(!QFileInfo::exists(outputFolder()));

    // What it says works.
    const Result again = run(QStringList{QStringLiteral("--engine"), QStringLiteral("whisper-cpp")} + arguments,
                             withEngine);
    QCOMPARE(again.exitCode, 0);
    QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("here/here.txt"))));
}

void TestQuorvelCli::aToolOnTheProgramsOwnPathIsFound()
{
    // export PATH=~/tools:$PATH in a terminal whose login shell knows nothing of ~/tools.
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    QProcessEnvironment own = environment(path(QStringLiteral("no-whisper")));
    // The tool folder goes in front and the inherited PATH stays behind it. The login shell still
    // names the folder without whisper, so whisper can come from the program's own PATH alone.
    own.insert(QStringLiteral("PATH"), path(QStringLiteral("tools")) + u':' + own.value(QStringLiteral("PATH")));
    const Result result = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("here.wav")}, own);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("here/here.txt"))));
}

void TestQuorvelCli::theRunsEngineIsUsed_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("program");
    // How the log begins the engine's command.
    QTest::addColumn<QString>("command");
    QTest::newRow("whisper") << QStringLiteral("whisper") << QStringLiteral("whisper")
                             << QStringLiteral("$ whisper here.mp3 --model");
    // The engine reads the converted here.mp3 and not the input. The log shows files without their
    // folders, while oddNamesReachTheToolsUnchanged() finds the full path in the arguments.
    QTest::newRow("whisper-cpp") << QStringLiteral("whisper-cpp") << QStringLiteral("whisper-cli")
                                 << QStringLiteral("$ whisper-cli -m ggml-tiny.bin -f here.mp3 -l auto -of here");
    QTest::newRow("faster-whisper") << QStringLiteral("faster-whisper") << QStringLiteral("whisper-ctranslate2")
                                    << QStringLiteral("$ whisper-ctranslate2 here.mp3 --model");
}

// An engine's name and its program's name may differ: whisper-cpp runs whisper-cli, and
// faster-whisper runs whisper-ctranslate2. The row gives both, one for the option and one for the
// tool folder.
void TestQuorvelCli::theRunsEngineIsUsed()
{
    QFETCH(QString, engine);
    QFETCH(QString, program);
    QFETCH(QString, command);
    // Only the chosen engine's program is there: the check and the queue must not ask for whisper.
    const QString tools = engineFolder(program);
    QVERIFY(QFileInfo::exists(QDir(tools).filePath(program)));
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    const Result result = run({QStringLiteral("--engine"), engine, QStringLiteral("--model"), kModel,
                               QStringLiteral("--log"), QStringLiteral("--output"), QStringLiteral("out"),
                               QStringLiteral("here.wav")},
                              environment(tools));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    for (const QString &extension : {QStringLiteral("txt"), QStringLiteral("srt"), QStringLiteral("vtt")})
        QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("here/here.") + extension)));
    QVERIFY2(result.out.contains(QStringLiteral("[here.wav] ") + command), qPrintable(result.out));
    QVERIFY2(result.out.contains(QStringLiteral("here.wav: Done\n")), qPrintable(result.out));
    // For this run only: without --engine the next run wants whisper again.
    if (program != QStringLiteral("whisper")) {
        // The folder of the whisper row does hold whisper, so that row has no such run. No output
        // folder is given, as the run has to end at the tool check, before it writes anything.
        const Result next = run({QStringLiteral("here.wav")}, environment(tools));
        QCOMPARE(next.exitCode, 3);
        QVERIFY2(next.err.contains(QStringLiteral("Missing tool: whisper.")), qPrintable(next.err));
    }
}

// One engine is installed and the run still ends with exit code 3: an engine that happens to be
// there does not stand in for the one asked for, and just the one asked for is reported.
void TestQuorvelCli::theRunsEngineDecidesTheMissingTools()
{
    // whisper-cli is there, whisper and whisper-ctranslate2 are not.
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    const Result result = run({QStringLiteral("--engine"), QStringLiteral("faster-whisper"), QStringLiteral("--output"),
                               QStringLiteral("out"), QStringLiteral("here.wav")},
                              environment(engineFolder(QStringLiteral("whisper-cli"))));
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.contains(QStringLiteral("Missing tool: whisper-ctranslate2.")), qPrintable(result.err));
    // The command the setup sheet shows: Homebrew has no formula for it, pipx has.
    QVERIFY2(result.err.contains(QStringLiteral("pipx install whisper-ctranslate2")), qPrintable(result.err));
    // whisper is not needed, so neither is the other way to get it.
    QVERIFY2(!result.err.contains(QStringLiteral("openai-whisper")), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    QVERIFY(!QFileInfo::exists(outputFolder()));
}

void TestQuorvelCli::anUnknownEngineInTheSettingsStartsNothing()
{
    // A hand-edited settings file: no other engine stands in for the one it names.
    const QString settingsFolder = path(QStringLiteral("home/.config/Quorvel"));
    QVERIFY(QDir().mkpath(settingsFolder));
    // environment() sets XDG_CONFIG_HOME to home/.config, which makes this the settings file the
    // program reads.
    QFile settings(QDir(settingsFolder).filePath(QStringLiteral("Quorvel.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    QVERIFY(settings.write("[General]\nengine=foo\n") > 0);
    // Closed before the run, so that the text has left QFile's buffer and is in the file when the
    // program opens it.
    settings.close();
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));

    const Result result = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("here.wav")},
                              environment(path(QStringLiteral("tools"))));
    // The same code as for a refused command line, although the mistake is in the settings. The
    // end of the message tells the user which setting to look at.
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err, QStringLiteral("quorvel-cli: Unknown engine \"foo\": use one of whisper, whisper-cpp, "
                                        "faster-whisper (the engine setting).\n"));
    QVERIFY(result.out.isEmpty());
    QVERIFY(!QFileInfo::exists(outputFolder()));

    // --engine wins over the setting for the run.
    const Result chosen = run({QStringLiteral("--engine"), QStringLiteral("whisper"), QStringLiteral("--output"),
                               QStringLiteral("out"), QStringLiteral("here.wav")},
                              environment(path(QStringLiteral("tools"))));
    // The settings file still says foo, so the success is due to the option alone.
    QCOMPARE(chosen.exitCode, 0);
}

// --vad without --engine is for the engine in the settings, read as the jobs read it.
void TestQuorvelCli::vadFollowsTheSettingsEngine()
{
    const QString settingsFolder = path(QStringLiteral("home/.config/Quorvel"));
    QVERIFY(QDir().mkpath(settingsFolder));
    QFile settings(QDir(settingsFolder).filePath(QStringLiteral("Quorvel.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    QVERIFY(settings.write("[General]\nengine=whisper-cpp\n") > 0);
    settings.close();

    // The missing.wav is not created, so the run ends soon and needs no transcription. It may fail
    // on the file; what must not happen is a refusal of --vad, which would give kBadUsage.
    const Result result = run(
        {QStringLiteral("--vad"), QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("missing.wav")},
        environment(path(QStringLiteral("tools"))));
    QVERIFY2(!result.err.contains(QStringLiteral("cannot skip silence")), qPrintable(result.err));
    QVERIFY2(result.exitCode != kBadUsage, qPrintable(result.err));
}

void TestQuorvelCli::theRunsSubtitleLinesReachTheEngine()
{
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    QProcessEnvironment recording = environment(path(QStringLiteral("tools")));
    const QString argumentsFile = path(QStringLiteral("whisper-arguments.json"));
    recording.insert(QStringLiteral("WHISPER_STANDIN_ARGS_FILE"), argumentsFile);
    const Result result = run({QStringLiteral("--subtitles"), QStringLiteral("short"), QStringLiteral("--output"),
                               QStringLiteral("out"), QStringLiteral("here.wav")},
                              recording);
    QCOMPARE(result.exitCode, 0);
    QFile recorded(argumentsFile);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    QStringList arguments;
    for (const QJsonValue &argument : QJsonDocument::fromJson(recorded.readAll()).array())
        arguments.append(argument.toString());
    // The short style asks for at most 42 characters to a line and two lines to a subtitle.
    // Whisper applies these limits only with word timestamps switched on, so the three options
    // belong together.
    const QStringList lineArguments = {QStringLiteral("--word_timestamps"), QStringLiteral("True"),
                                       QStringLiteral("--max_line_width"),  QStringLiteral("42"),
                                       QStringLiteral("--max_line_count"),  QStringLiteral("2")};
    // Both lists are joined with spaces, so one search checks the options, their values and their
    // order, and that nothing stands between them.
    QVERIFY2(arguments.join(u' ').contains(lineArguments.join(u' ')), qPrintable(arguments.join(u' ')));
}

void TestQuorvelCli::theRunsFormatsAreWrittenAndReported()
{
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    const Result result = run({QStringLiteral("--format"), QStringLiteral("json,csv"), QStringLiteral("--output"),
                               QStringLiteral("out"), QStringLiteral("here.wav")},
                              environment(path(QStringLiteral("tools"))));
    QCOMPARE(result.exitCode, 0);
    const QDir folder(QDir(outputFolder()).filePath(QStringLiteral("here")));
    QStringList reported;
    // The first three are what the engine writes in any run, the last two what --format added. The
    // json format gets the ending .transcript.json.
    for (const QString &extension : {"txt", "srt", "vtt", "transcript.json", "csv"}) {
        const QString file = folder.filePath(QStringLiteral("here.") + extension);
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
        reported.append(QStringLiteral("here.wav: ") + file);
    }
    // The first three lines of output are the stages Converting, Transcribing and Done. mid(3)
    // leaves the files, and their order is checked too: the engine's first, then the formats asked
    // for.
    QCOMPARE(result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(3), reported);
    QFile json(folder.filePath(QStringLiteral("here.transcript.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    // The file names the engine that made the transcript, which is whisper here, as neither an
    // option nor a setting chose another.
    QCOMPARE(QJsonDocument::fromJson(json.readAll()).object().value(u"engine").toString(), QStringLiteral("whisper"));

    // Without --format, nothing but what the engine writes.
    const Result plain = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("here.wav")},
                             environment(path(QStringLiteral("tools"))));
    QCOMPARE(plain.exitCode, 0);
    // The first run has taken the folder here, so a second run with the same input goes into "here
    // 2" and leaves the earlier files as they are.
    const QDir second(QDir(outputFolder()).filePath(QStringLiteral("here 2")));
    QVERIFY(QFileInfo::exists(second.filePath(QStringLiteral("here.txt"))));
    // The choice of formats ends with the run that named them and is not kept in the settings.
    QVERIFY(second.entryList({QStringLiteral("*.csv"), QStringLiteral("*.transcript.json")}, QDir::Files).isEmpty());
}

void TestQuorvelCli::anUnknownFormatInTheSettingsStartsNothing()
{
    const QString settingsFolder = path(QStringLiteral("home/.config/Quorvel"));
    QVERIFY(QDir().mkpath(settingsFolder));
    QFile settings(QDir(settingsFolder).filePath(QStringLiteral("Quorvel.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // json is a known format and pdf is not. One unknown name in the list is enough to refuse the
    // run, and the message names that one alone.
    QVERIFY(settings.write("[General]\nalsoSave=\"json,pdf\"\n") > 0);
    settings.close();
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));

    const Result result = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("here.wav")},
                              environment(path(QStringLiteral("tools"))));
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err, QStringLiteral("quorvel-cli: Unknown format \"pdf\": use txt, srt, vtt, json, csv (the Also "
                                        "save setting), or --format.\n"));
    QVERIFY(!QFileInfo::exists(outputFolder()));

    // --format wins over the setting for the run.
    const Result chosen = run({QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--output"),
                               QStringLiteral("out"), QStringLiteral("here.wav")},
                              environment(path(QStringLiteral("tools"))));
    // The option replaces the list in the settings and does not add to it; with pdf still in the
    // list the run would be refused again.
    QCOMPARE(chosen.exitCode, 0);
}

void TestQuorvelCli::aLoopingTranscriptIsWarnedAbout_data()
{
    // Chooses between runOnTerminal() and run(), since progress is drawn differently on a terminal
    // and in a pipe.
    QTest::addColumn<bool>("onTerminal");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("program");
    QTest::newRow("lines, whisper") << false << QStringLiteral("whisper") << QStringLiteral("whisper");
    QTest::newRow("terminal, whisper") << true << QStringLiteral("whisper") << QStringLiteral("whisper");
    QTest::newRow("lines, whisper-cpp") << false << QStringLiteral("whisper-cpp") << QStringLiteral("whisper-cli");
}

void TestQuorvelCli::aLoopingTranscriptIsWarnedAbout()
{
    QFETCH(bool, onTerminal);
    QFETCH(QString, engine);
    QFETCH(QString, program);
    QVERIFY(makeAudio(path(QStringLiteral("loop.wav")), kAudioSeconds));
    QVERIFY(makeAudio(path(QStringLiteral("fine.wav")), kAudioSeconds));
    const QProcessEnvironment plain = environment(engineFolder(program));
    QProcessEnvironment looping = plain;
    // The text has a space in front, and kLoopSentence quotes it without one: the warning has to
    // trim the sentence it shows.
    looping.insert(QStringLiteral("WHISPER_STANDIN_TEXT"), QStringLiteral(" Thank you."));
    looping.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QString::number(kLoopSegments));
    const QStringList arguments = {QStringLiteral("--engine"), engine,
                                   QStringLiteral("--model"),  kModel,
                                   QStringLiteral("--output"), QStringLiteral("out"),
                                   QStringLiteral("loop.wav")};
    // Just standard output goes to the terminal in the first case, so result.err holds standard
    // error alone in both and the place of the warning can be checked.
    const Result result = onTerminal ? runOnTerminal(arguments, looping) : run(arguments, looping);
    // Still done.
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("loop/loop.txt"))));
    // The sentence says Whisper in the whisper.cpp row too, so one constant fits the three rows.
    QVERIFY2(result.err.startsWith(kLoopSentence), qPrintable(result.err));
    QVERIFY2(result.err.endsWith(QStringLiteral("Skip silence, or another model or engine, may do better.\n")),
             qPrintable(result.err));
    // Once, on its own line, and never on standard output.
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(!result.out.contains(QStringLiteral("may have looped")), qPrintable(result.out));
    // The progress line is redrawn in place only on a terminal.
    QCOMPARE(result.out.contains(QLatin1Char('\r')), onTerminal);

    // A transcript that does not loop is not warned about.
    const Result fine = run({QStringLiteral("--engine"), engine, QStringLiteral("--model"), kModel,
                             QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("fine.wav")},
                            plain);
    QCOMPARE(fine.exitCode, 0);
    QVERIFY2(fine.err.isEmpty(), qPrintable(fine.err));
}

void TestQuorvelCli::aSignalCancelsTheRunningTool_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("exitCode");
    // 128 plus the signal's number, as a shell reports it: SIGINT is 2 and gives 130, SIGTERM is
    // 15 and gives 143.
    QTest::newRow("SIGINT (Ctrl+C)") << SIGINT << 130;
    QTest::newRow("SIGTERM") << SIGTERM << 143;
}

void TestQuorvelCli::aSignalCancelsTheRunningTool()
{
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    QVERIFY(makeAudio(path(QStringLiteral("long.wav")), kAudioSeconds));
    QVERIFY(makeAudio(path(QStringLiteral("next.wav")), kAudioSeconds));
    QProcessEnvironment slow = environment(path(QStringLiteral("tools")));
    slow.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("60"));
    QProcess cli;
    startCli(
        cli,
        {QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("long.wav"), QStringLiteral("next.wav")},
        slow);
    QVERIFY(cli.waitForStarted(kRunMs));
    const QString whisper = path(QStringLiteral("tools/whisper"));
    // Waits until the engine shows up in the process list. A signal sent earlier might meet the
    // conversion, or no tool at all, and the test would check something else.
    QTRY_VERIFY_WITH_TIMEOUT(!processesMentioning(whisper).isEmpty(), kRunMs);

    // The signal goes to the program alone, whereas a real Ctrl+C reaches the whole foreground
    // group of the terminal. The tool therefore does not get it from here, and the program has to
    // stop it.
    QCOMPARE(::kill(static_cast<pid_t>(cli.processId()), signalNumber), 0);
    QVERIFY(cli.waitForFinished(kRunMs));
    // The program handled the signal and ended by itself. Had the signal killed it, QProcess would
    // report a crash.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), exitCode);
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("long.wav: Cancelled\n")), qPrintable(out));
    // The file that was still waiting is reported as cancelled too and not passed over in silence;
    // the next check shows that its job had not begun to write.
    QVERIFY2(out.contains(QStringLiteral("next.wav: Cancelled\n")), qPrintable(out));
    QVERIFY(!QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("next"))));
    // A tool told to stop may take a moment to be gone; one that stays is left behind.
    QTRY_VERIFY2_WITH_TIMEOUT(processesMentioning(m_root->path()).isEmpty(),
                              qPrintable(processesMentioning(m_root->path()).join(u'\n')), kGoneMs);
}

void TestQuorvelCli::aClosedOutputStopsTheRunAsCtrlCDoes_data()
{
    QTest::addColumn<bool>("pipeSignalIgnored");
    QTest::newRow("SIGPIPE as usual") << false;
    // Started by a program that ignores it: the failed write alone tells.
    QTest::newRow("SIGPIPE ignored from the start") << true;
}

void TestQuorvelCli::aClosedOutputStopsTheRunAsCtrlCDoes()
{
    QFETCH(bool, pipeSignalIgnored);
    // quorvel-cli --log … | head: the reader goes while the engine still prints.
    QVERIFY(makeAudio(path(QStringLiteral("long.wav")), kAudioSeconds));
    QVERIFY(makeAudio(path(QStringLiteral("next.wav")), kAudioSeconds));
    QProcessEnvironment slow = environment(path(QStringLiteral("tools")));
    slow.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("0.2"));
    // Many segments with a short delay keep the engine printing after the reader has gone, so that
    // there is still a write to fail.
    slow.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("300"));
    int output[2];
    // Close-on-exec: only the standard output the child is given may keep the pipe open.
    QCOMPARE(::pipe2(output, O_CLOEXEC), 0);
    QProcess cli;
    // Runs in the child before exec. The copy made by dup2() does not have the close-on-exec flag,
    // so standard output survives while both original descriptors are closed. An ignored signal
    // stays ignored across exec, which is how the second row gets its starting condition.
    cli.setChildProcessModifier([output, pipeSignalIgnored] {
        ::dup2(output[1], STDOUT_FILENO);
        if (pipeSignalIgnored)
            ::signal(SIGPIPE, SIG_IGN);
    });
    startCli(cli,
             {QStringLiteral("--log"), QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("long.wav"),
              QStringLiteral("next.wav")},
             slow);
    ::close(output[1]);
    // This process has closed its copy of the writing end, so if the program ends early, read()
    // below returns 0 and does not wait for ever.
    QVERIFY(cli.waitForStarted(kRunMs));
    // Read until the engine runs, then close the pipe as head does.
    QByteArray read;
    // Limits the loop as a whole. The clock is looked at between reads, and a read itself waits
    // until output comes or the writing end is closed.
    QElapsedTimer clock;
    clock.start();
    // The search runs over everything gathered so far, since one read may stop in the middle of
    // the phrase.
    while (!read.contains("long.wav: Transcribing") && clock.elapsed() < kRunMs) {
        char buffer[4096];
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        read.append(buffer, got);
    }
    ::close(output[0]);
    QVERIFY2(read.contains("long.wav: Transcribing"), read.constData());

    QVERIFY(cli.waitForFinished(kRunMs));
    // Not killed by SIGPIPE mid-write: it ended as a shell expects of a closed pipe.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    // SIGPIPE is 13 on Linux, so this is 141. Both rows expect it, whether the signal or the
    // failed write told the program that its reader had gone.
    QCOMPARE(cli.exitCode(), 128 + SIGPIPE);
    QVERIFY(!QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("next"))));
    // The engine was stopped before its transcript was written, and the second file's job had not
    // made its folder.
    QVERIFY(!QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("long/long.txt"))));
    QTRY_VERIFY2_WITH_TIMEOUT(processesMentioning(m_root->path()).isEmpty(),
                              qPrintable(processesMentioning(m_root->path()).join(u'\n')), kGoneMs);
}

void TestQuorvelCli::killedOutrightLeavesNoTool()
{
    QVERIFY(makeAudio(path(QStringLiteral("long.wav")), kAudioSeconds));
    QProcessEnvironment slow = environment(path(QStringLiteral("tools")));
    slow.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("60"));
    QProcess cli;
    startCli(cli, {QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("long.wav")}, slow);
    QVERIFY(cli.waitForStarted(kRunMs));
    const QString whisper = path(QStringLiteral("tools/whisper"));
    // The tool must be running before the kill, or its absence afterwards would say nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!processesMentioning(whisper).isEmpty(), kRunMs);

    // No chance to stop anything: the tool goes by its parent-death signal.
    cli.kill();
    QVERIFY(cli.waitForFinished(kRunMs));
    QTRY_VERIFY_WITH_TIMEOUT(processesMentioning(whisper).isEmpty(), kRunMs);
}

// yt-dlp converts with an ffmpeg of its own, which no parent-death signal of ours reaches; and
// the private folder it fetches into has no one left to remove it.
void TestQuorvelCli::killedDuringADownloadLeavesNothingForLong()
{
    const QString site = path(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    // Forty minutes at 48 kHz: quick to serve, and many seconds of work for yt-dlp's ffmpeg.
    QProcess maker;
    // The -nostdin option keeps ffmpeg from reading the test's own standard input. lavfi generates
    // the tone, so no recording is needed as a source.
    maker.start(QStringLiteral("/usr/bin/ffmpeg"),
                {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                 QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=d=2400:r=48000"),
                 QStringLiteral("-c:a"), QStringLiteral("flac"), QDir(site).filePath(QStringLiteral("long.flac"))});
    QVERIFY(maker.waitForFinished(kRunMs) && maker.exitCode() == 0);
    const WebServer server(site);
    QVERIFY(server.isRunning());
    // Absolute, and used for more than the option: processes whose command line mentions this
    // folder are taken to belong to the run.
    const QString out = outputFolder();
    const QStringList arguments = {QStringLiteral("--output"), out, server.url(QStringLiteral("long.flac"))};

    QProcess cli;
    startCli(cli, arguments, environment(path(QStringLiteral("tools"))));
    QVERIFY(cli.waitForStarted(kRunMs));
    // True once a process of this run names libmp3lame, the MP3 encoder. By then the file has been
    // fetched and the conversion is under way, which is the moment the test wants to kill the
    // program at.
    const auto converting = [&out] {
        const QStringList tools = processesMentioning(out);
        return std::any_of(tools.cbegin(), tools.cend(),
                           [](const QString &line) { return line.contains(QStringLiteral("libmp3lame")); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(converting(), kRunMs);

    cli.kill();
    QVERIFY(cli.waitForFinished(kRunMs));
    // The wait is short next to the many seconds the conversion needs, so a converter that simply
    // worked on to its end would be found here as left behind.
    QTRY_VERIFY2_WITH_TIMEOUT(processesMentioning(out).isEmpty(), qPrintable(processesMentioning(out).join(u'\n')),
                              kGoneMs);
    // The name starts with a dot, so the listings below need QDir::Hidden to see it.
    const QStringList staging = {QStringLiteral(".quorvel-staging-*")};
    // The killed program could not remove its folder. That one is found here gives the check after
    // the next run something to prove.
    QCOMPARE(QDir(out).entryList(staging, QDir::Dirs | QDir::Hidden).size(), 1);

    // The next start clears what the killed one left, even for a run that downloads nothing.
    const Result local = run({QStringLiteral("--output"), out, path(QStringLiteral("missing.wav"))},
                             environment(path(QStringLiteral("tools"))));
    // The run fails on its missing file, and the clean-up has to be done nevertheless. It is given
    // the same output folder, as that is where the leftover lies.
    QCOMPARE(local.exitCode, 1);
    QCOMPARE(QDir(out).entryList(staging, QDir::Dirs | QDir::Hidden), QStringList());

    // A download of its own leaves nothing behind either.
    QVERIFY(makeAudio(QDir(site).filePath(QStringLiteral("short.wav")), kAudioSeconds));
    const Result next = run({QStringLiteral("--output"), out, server.url(QStringLiteral("short.wav"))},
                            environment(path(QStringLiteral("tools"))));
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(QDir(out).entryList(staging, QDir::Dirs | QDir::Hidden), QStringList());
}

void TestQuorvelCli::oddNamesReachTheToolsUnchanged_data()
{
    QTest::addColumn<QString>("base");
    QTest::newRow("quotes") << QStringLiteral("it's \"quoted\"");
    // If a shell ever read this name, either form would run touch and create a file called pwned,
    // which the test looks for at the end.
    QTest::newRow("command substitution") << QStringLiteral("$(touch pwned) `touch pwned`");
    // Read as options, these would be ffmpeg's flags for an input and for overwriting. They have
    // to arrive as part of a file name.
    QTest::newRow("leading dash") << QStringLiteral("-i -y");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße – 会議 ☃");
}

void TestQuorvelCli::oddNamesReachTheToolsUnchanged()
{
    QFETCH(QString, base);
    const QString file = base + QStringLiteral(".wav");
    QVERIFY(makeAudio(path(file), kAudioSeconds));
    QProcessEnvironment recording = environment(path(QStringLiteral("tools")));
    const QString argumentsFile = path(QStringLiteral("whisper-arguments.json"));
    recording.insert(QStringLiteral("WHISPER_STANDIN_ARGS_FILE"), argumentsFile);
    // "--" ends the options, so a name starting with "-" is a file.
    const Result result = run({QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("--"), file},
                              recording);
    QCOMPARE(result.exitCode, 0);
    // The folder carries the base name unaltered, with nothing quoted, replaced or left out.
    const QString folder = QDir(outputFolder()).filePath(base);
    QVERIFY(QFileInfo::exists(folder + u'/' + base + QStringLiteral(".txt")));

    QFile recorded(argumentsFile);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QJsonArray arguments = QJsonDocument::fromJson(recorded.readAll()).array();
    QVERIFY(!arguments.isEmpty());
    // The engine receives the exact path as one argument. It is absolute, so a name that begins
    // with a dash still does not begin the argument with one.
    QCOMPARE(arguments.first().toString(), folder + u'/' + base + QStringLiteral(".mp3"));
    // A touch that ran would leave its file in the folder where it was started, so both the
    // program's working folder and the job's folder are looked at.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("pwned"))));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/pwned")));
}

void TestQuorvelCli::outsideTextCannotDriveTheTerminal_data()
{
    QTest::addColumn<bool>("onTerminal");
    QTest::newRow("lines") << false;
    QTest::newRow("terminal") << true;
}

void TestQuorvelCli::outsideTextCannotDriveTheTerminal()
{
    QFETCH(bool, onTerminal);
    // A name that would set the terminal's title, clear it, colour it and turn what follows around.
    const QString hostile = QStringLiteral("\x1b]0;owned\x07\x1b[2J\x1b[31mred\u202etxt");
    const QString escaped = QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J\\x1b[31mred\\u202etxt");
    QVERIFY(makeAudio(path(hostile + QStringLiteral(".wav")), kAudioSeconds));
    // The second name is not created, so the same text also travels through an error message, and
    // the run ends with exit code 1.
    const QStringList arguments = {QStringLiteral("--output"), QStringLiteral("out"), QStringLiteral("--log"),
                                   hostile + QStringLiteral(".wav"), hostile + QStringLiteral(" gone.wav")};
    const QProcessEnvironment tools = environment(path(QStringLiteral("tools")));
    const Result result = onTerminal ? runOnTerminal(arguments, tools) : run(arguments, tools);
    QCOMPARE(result.exitCode, 1);
    // The terminal's own line redraw is the program's; nothing else may reach it raw.
    const QString out = QString(result.out).remove(QStringLiteral("\r\x1b[K"));
    // Both streams are searched, since the failure is reported on standard error and the rest on
    // standard output.
    for (const QString &text : {out, result.err}) {
        // Escape, bell and the right-to-left override are the three characters hidden in the name.
        // When one is found, the failure text shows a question mark in its place, so that it does
        // not act on the terminal of whoever runs the tests.
        for (const QChar hidden : {QChar(0x1b), QChar(0x07), QChar(0x202e)})
            QVERIFY2(!text.contains(hidden), qPrintable(QString(text).replace(hidden, QLatin1Char('?'))));
    }
    // The title, the files written, the tools' lines and the failure, each escaped.
    QVERIFY2(out.contains(escaped + QStringLiteral(".wav: ") + outputFolder()), qPrintable(out));
    // The name occurs twice in this line, in brackets as the job's title and again as the file
    // given to whisper, and has to be escaped in both places.
    QVERIFY2(out.contains(QLatin1Char('[') + escaped + QStringLiteral(".wav] $ whisper ") + escaped), qPrintable(out));
    QVERIFY2(result.err.startsWith(escaped + QStringLiteral(" gone.wav: File not found: ")), qPrintable(result.err));
}

void TestQuorvelCli::aPageTitleCannotDriveTheTerminal()
{
    const QString site = path(QStringLiteral("site"));
    // The same characters as in the test before, but this time they come from a web page and not
    // from the command line.
    QVERIFY(makePlaylistPage(site, QStringLiteral("talks.html"), QStringLiteral("\x1b]0;owned\x07\x1b[2J\u202eTalks"),
                             {QStringLiteral("one.mp3"), QStringLiteral("two.mp3")}, kAudioSeconds));
    const WebServer server(site);
    QVERIFY(server.isRunning());
    const Result result = run(
        {QStringLiteral("--output"), QStringLiteral("out"), server.url(QStringLiteral("talks.html"))},
        environment(path(QStringLiteral("tools"))));
    QCOMPARE(result.exitCode, 0);
    for (const QChar hidden : {QChar(0x1b), QChar(0x07), QChar(0x202e)})
        QVERIFY2(!result.out.contains(hidden), qPrintable(QString(result.out).replace(hidden, QLatin1Char('?'))));
    // The escaped title must be there: a program that dropped the page's title would also pass the
    // search for raw characters above.
    QVERIFY2(result.out.contains(QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J\\u202eTalks (1): ")),
             qPrintable(result.out));
}

void TestQuorvelCli::closedStandardStreamsChangeNothing()
{
    // Started with standard input, output and error closed: the program's own pipes must not
    // take their places, or its messages come back to it as signals.
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));
    // The process started is a shell and not the program, so startCli() does not fit and its
    // environment and working folder are set here.
    QProcess shell;
    shell.setProcessEnvironment(environment(path(QStringLiteral("tools"))));
    shell.setWorkingDirectory(m_root->path());
    // The first word after the script becomes $0, here the program's path, and the remaining ones
    // become $@, its arguments. exec puts the program in the shell's place once the three streams
    // are closed, so the exit status QProcess sees is the program's own.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" <&- >&- 2>&-"),
                 qEnvironmentVariable("QUORVEL_CLI_BINARY"), QStringLiteral("--output"), QStringLiteral("out"),
                 QStringLiteral("gone.wav"), QStringLiteral("here.wav")});
    QVERIFY(shell.waitForFinished(kRunMs));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    // The missing file fails alone; the other one is done.
    QCOMPARE(shell.exitCode(), 1);
    // With its streams closed the program leaves no text to check, so the exit code and the
    // transcript have to tell how the run went.
    QVERIFY(QFileInfo::exists(QDir(outputFolder()).filePath(QStringLiteral("here/here.txt"))));
}

void TestQuorvelCli::modelsAreListedWithStateSizeAndPath()
{
    const QString home = path(QStringLiteral("home"));
    // init() put a 4-byte tiny in Quorvel's folder; base is a quarter downloaded.
    QFile part(home + QStringLiteral("/.local/share/Quorvel/models/ggml-base.bin.part"));
    // 142 * 1024 * 1024 / 4 is 37224448, the size the list has to show next to 25%. resize() sets
    // the length without the test having to write that much data.
    QVERIFY(part.open(QIODevice::WriteOnly) && part.resize(142 * 1024 * 1024 / 4));
    part.close();
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.cache/whisper")));
    // The list has to show the 2000 bytes found on disk and not the size a download of this model
    // would have.
    QVERIFY(TestFiles::writeFile(home + QStringLiteral("/.cache/whisper/small.pt"), QByteArray(2000, 's')));
    // The variable hides the method of the same name, so the call needs this->.
    const QProcessEnvironment environment = this->environment(path(QStringLiteral("tools")));

    const Result piped = run({QStringLiteral("--models")}, environment);
    QCOMPARE(piped.exitCode, 0);
    QCOMPARE(piped.err, QString());
    const QStringList lines = piped.out.split(u'\n', Qt::SkipEmptyParts);
    // Six models for each of the three engines.
    QCOMPARE(lines.size(), 18);
    // In a pipe a line has five fields with a tab between them: engine, model, state, size in
    // bytes and path.
    QVERIFY(lines.contains(QStringLiteral("whisper\tsmall\ton disk\t2000\t") + home
                           + QStringLiteral("/.cache/whisper/small.pt")));
    // For a model that is not there, the size is that of the download and the path is where the
    // model would be, so no field is left empty.
    QVERIFY(lines.contains(QStringLiteral("whisper	tiny	not downloaded	%1	")
                               .arg(ModelPlaces::downloadBytes(QStringLiteral("whisper"), QStringLiteral("tiny")))
                           + home + QStringLiteral("/.cache/whisper/tiny.pt")));
    // init() wrote exactly these bytes, so their number is what the list must give for the file.
    const QString modelSize = QString::number(GgmlFiles::wholeModel().size());
    QVERIFY(lines.contains(QStringLiteral("whisper-cpp	tiny	on disk	") + modelSize + u'	' + home
                           + QStringLiteral("/.local/share/Quorvel/models/ggml-tiny.bin")));
    // The size is what has arrived so far, while the path is that of the finished model, without
    // the .part ending.
    QVERIFY(lines.contains(QStringLiteral("whisper-cpp\tbase\tpartly downloaded (25%)\t37224448\t") + home
                           + QStringLiteral("/.local/share/Quorvel/models/ggml-base.bin")));
    // This engine's model is a folder in the Hugging Face cache, where the other two have a single
    // file.
    QVERIFY(
        lines.contains(QStringLiteral("faster-whisper\tsmall\tnot downloaded\t%1\t")
                           .arg(ModelPlaces::downloadBytes(QStringLiteral("faster-whisper"), QStringLiteral("small")))
                       + home + QStringLiteral("/.cache/huggingface/hub/models--Systran--faster-whisper-small")));

    const Result one = run({QStringLiteral("--models"), QStringLiteral("--engine"), QStringLiteral("whisper-cpp")},
                           environment);
    QCOMPARE(one.exitCode, 0);
    const QStringList ownLines = one.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(ownLines.size(), 6);
    // The number of lines alone would not tell whose models they are, so the engine at the start
    // of each line is checked as well.
    QVERIFY(std::all_of(ownLines.cbegin(), ownLines.cend(),
                        [](const QString &line) { return line.startsWith(QStringLiteral("whisper-cpp\t")); }));

    // On a terminal: columns lined up, sizes for people.
    const Result shown = runOnTerminal(
        {QStringLiteral("--models"), QStringLiteral("--engine"), QStringLiteral("whisper-cpp")}, environment);
    QCOMPARE(shown.exitCode, 0);
    // 37224448 bytes are 35.5 times 1024 * 1024 and are shown as 35 MB, so the units for people
    // are powers of 1024.
    QVERIFY2(shown.out.contains(QStringLiteral("whisper-cpp  base      partly downloaded (25%)  35 MB    ")),
             qPrintable(shown.out));
    // The spaces belong to the check. "partly downloaded (25%)" with 2 spaces and "not downloaded"
    // with 11 both fill 25 characters, so the sizes start in the same column.
    QVERIFY2(shown.out.contains(QStringLiteral("whisper-cpp  medium    not downloaded           1.5 GB   ")),
             qPrintable(shown.out));
    // Tabs separate the fields in a pipe, where other programs read them; on a terminal spaces
    // take their place.
    QVERIFY(!shown.out.contains(u'\t'));
}

void TestQuorvelCli::modelVerbsAndTheirExitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Whether Quorvel's tiny file is still there afterwards.
    QTest::addColumn<bool>("tinyStays");
    // Written relative to the test's folder, because the folder is not known to this text; the
    // test cuts it out of the output before it compares.
    const QString tiny = QStringLiteral("home/.local/share/Quorvel/models/ggml-tiny.bin");
    QTest::newRow("delete one on disk")
        << QStringList{QStringLiteral("--delete-model"), QStringLiteral("tiny"), QStringLiteral("--engine"),
                       QStringLiteral("whisper-cpp")}
        << 0 << QStringLiteral("Deleted %1 (%2 bytes)\n").arg(tiny).arg(GgmlFiles::wholeModel().size()) << QString()
        << false;
    QTest::newRow("delete one not on disk")
        << QStringList{QStringLiteral("--delete-model"), QStringLiteral("base"), QStringLiteral("--engine"),
                       QStringLiteral("whisper-cpp")}
        << 1 << QString() << QStringLiteral("quorvel-cli: the model base of whisper.cpp is not on disk.\n") << true;
    // No engine is named, so the run is about whisper, whose tiny is not on disk. The file of the
    // same model for whisper.cpp must not be deleted in its place.
    QTest::newRow("delete of the settings' engine")
        << QStringList{QStringLiteral("--delete-model"), QStringLiteral("tiny")} << 1 << QString()
        << QStringLiteral("quorvel-cli: the model tiny of Whisper is not on disk.\n") << true;
    // Having nothing to do counts as success. The path goes to standard output and the remark to
    // standard error, so a script can read the path by itself.
    QTest::newRow("download one on disk")
        << QStringList{QStringLiteral("--download-model"), QStringLiteral("tiny"), QStringLiteral("--engine"),
                       QStringLiteral("whisper-cpp")}
        << 0 << tiny + u'\n' << QStringLiteral("quorvel-cli: the model tiny is already on disk.\n") << true;
    QTest::newRow("download for an engine that fetches its own")
        << QStringList{QStringLiteral("--download-model"), QStringLiteral("small"), QStringLiteral("--engine"),
                       QStringLiteral("faster-whisper")}
        << 1 << QString()
        << QStringLiteral("quorvel-cli: faster-whisper downloads its own models the first time one is used; "
                          "quorvel-cli downloads whisper.cpp's (--engine whisper-cpp).\n")
        << true;
    // The environment's mirror listens nowhere.
    QTest::newRow("download without a server")
        << QStringList{QStringLiteral("--download-model"), QStringLiteral("base"), QStringLiteral("--engine"),
                       QStringLiteral("whisper-cpp")}
        << 1 << QString() << QStringLiteral("quorvel-cli: Could not reach the model server: ") << true;
}

void TestQuorvelCli::modelVerbsAndTheirExitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, tinyStays);
    // The folder holds no engine. A job would end there with exit code 3, whereas listing,
    // deleting and fetching models need no engine.
    const Result result = run(arguments, environment(path(QStringLiteral("no-whisper"))));
    QCOMPARE(result.exitCode, exitCode);
    // Paths as the test's folder names them.
    QCOMPARE(QString(result.out).replace(m_root->path() + u'/', QString()), out);
    // Only the beginning is compared, as the message about an unreachable server goes on with a
    // reason that the row does not spell out.
    QVERIFY2(result.err.startsWith(err), qPrintable(result.err));
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("home/.local/share/Quorvel/models/ggml-tiny.bin"))), tinyStays);
    // No row may leave a partial file. That includes the failed download, for which not one byte
    // arrived.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("home/.local/share/Quorvel/models/ggml-base.bin.part"))));
}

void TestQuorvelCli::aDownloadUsesHfEndpointAndChecksTheFile()
{
    // A mirror with a file that is not the model (the server takes the leading segments of a
    // path as knobs: it serves the file under the pinned revision's address too).
    const QString pinned = QStringLiteral("ggerganov/whisper.cpp/resolve/5359861c739e955e79d9a303bcbc70fb988958b1");
    const QString served = path(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    // The transfer itself succeeds, so it is the check after it that has to refuse these 3000
    // bytes.
    QVERIFY(TestFiles::writeFile(QDir(served).filePath(QStringLiteral("ggml-base.bin")), QByteArray(3000, 'b')));
    ModelServer server(served);
    QVERIFY(server.isRunning());
    QProcessEnvironment environment = this->environment(path(QStringLiteral("tools")));
    // environment() has set this address for all runs. With it gone, HF_ENDPOINT is what leads the
    // program to the test's server.
    environment.remove(QStringLiteral("QUORVEL_MODEL_URL"));
    environment.insert(QStringLiteral("HF_ENDPOINT"), server.base().toString());

    const Result result = run({QStringLiteral("--download-model"), QStringLiteral("base"), QStringLiteral("--engine"),
                               QStringLiteral("whisper-cpp")},
                              environment);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err, QStringLiteral("quorvel-cli: The downloaded model is damaged (checksum mismatch)\n"));
    const QStringList requests = server.requests();
    // The damaged file is not requested a second time within the run.
    QCOMPARE(requests.size(), 1);
    // The address names a fixed revision and not a branch, so what is fetched under it does not
    // change when the model's repository does.
    QVERIFY2(requests.constFirst().startsWith(QStringLiteral("GET /") + pinned + QStringLiteral("/ggml-base.bin ")),
             qPrintable(requests.constFirst()));
    // The model from init() is all that remains: neither a finished ggml-base.bin nor a .part of
    // it may stay, or the next download would build on bad data.
    QCOMPARE(QDir(path(QStringLiteral("home/.local/share/Quorvel/models"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{kWhisperCppModelFile});
}

void TestQuorvelCli::ctrlCStopsADownloadAndTheNextResumesIt()
{
    const QString served = path(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    QVERIFY(
        TestFiles::writeFile(QDir(served).filePath(QStringLiteral("ggml-base.bin")), QByteArray(3 * 1024 * 1024, 'b')));
    ModelServer server(served);
    QVERIFY(server.isRunning());
    QProcessEnvironment environment = this->environment(path(QStringLiteral("tools")));
    // A megabyte, then nothing.
    environment.insert(QStringLiteral("QUORVEL_MODEL_URL"), server.base(QStringLiteral("stall=1048576")).toString());
    const QStringList arguments{QStringLiteral("--download-model"), QStringLiteral("base"), QStringLiteral("--engine"),
                                QStringLiteral("whisper-cpp")};
    const QString part = path(QStringLiteral("home/.local/share/Quorvel/models/ggml-base.bin.part"));
    QProcess cli;
    startCli(cli, arguments, environment);
    QVERIFY(cli.waitForStarted(kRunMs));
    // Waiting for exactly one megabyte means that the signal comes when the download has neither
    // ended nor can grow further, so the sizes compared later are exact. The size is asked of a
    // new QFileInfo each time, since an existing one may keep the old value.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(part).size(), qint64(1024 * 1024), kRunMs);
    QCOMPARE(::kill(static_cast<pid_t>(cli.processId()), SIGINT), 0);
    QVERIFY(cli.waitForFinished(kRunMs));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 130);
    // The message promises that the download can go on later. The size check after it and the
    // second run show that this holds.
    QCOMPARE(QString::fromUtf8(cli.readAllStandardError()),
             QStringLiteral("quorvel-cli: the download was stopped; the next one resumes it.\n"));
    // The part keeps what had arrived: stopping neither deletes nor shortens it.
    QCOMPARE(QFileInfo(part).size(), qint64(1024 * 1024));

    // The same server without the stall, so this time the rest can follow. The .part from the
    // stopped run is still in place.
    environment.insert(QStringLiteral("QUORVEL_MODEL_URL"), server.base().toString());
    const Result again = run(arguments, environment);
    // The whole file came, and it is not the model.
    QCOMPARE(again.exitCode, 1);
    // The checksum is reached only after the remaining two megabytes have come, so this error
    // shows that the resumed transfer ran to its end.
    QVERIFY2(again.err.contains(QStringLiteral("checksum mismatch")), qPrintable(again.err));
    // The first 1048576 bytes, numbered 0 to 1048575, are on disk. The request asks for byte
    // 1048576 and everything after it, so the first megabyte is not sent again.
    QVERIFY2(server.requests().constLast().contains(QStringLiteral("range=bytes=1048576-")),
             qPrintable(server.requests().constLast()));
}

void TestQuorvelCli::aDamagedModelIsFetchedAgainAtOnce()
{
    const QString model = path(QStringLiteral("home/.local/share/Quorvel/models/") + kWhisperCppModelFile);
    // Replaces the whole model from init() with its first 20 bytes, which is the length named in
    // the log line expected below.
    QVERIFY(TestFiles::writeFile(model, GgmlFiles::wholeModel().left(20)));
    // The server has no model: the fetch that follows fails, after it was asked for.
    const QString served = path(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    ModelServer server(served);
    QVERIFY(server.isRunning());
    // whisper.cpp's program is the one engine here. Its model is the one the program fetches by
    // itself, so a damaged file can be replaced without the user's help.
    QProcessEnvironment environment = this->environment(engineFolder(QStringLiteral("whisper-cli")));
    environment.insert(QStringLiteral("QUORVEL_MODEL_URL"), server.base().toString());
    QVERIFY(makeAudio(path(QStringLiteral("here.wav")), kAudioSeconds));

    const Result result = run({QStringLiteral("--engine"), QStringLiteral("whisper-cpp"), QStringLiteral("--model"),
                               kModel, QStringLiteral("--log"), QStringLiteral("--output"), QStringLiteral("out"),
                               QStringLiteral("here.wav")},
                              environment);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.out.contains(QStringLiteral("[here.wav] The model file ggml-tiny.bin is incomplete (it ends "
                                                "inside its header, after 20 bytes); Quorvel will fetch it again\n")),
             qPrintable(result.out));
    // The damaged file is gone although no new one came, so a later run will not trip over it
    // again.
    QVERIFY(!QFileInfo::exists(model));
    const QStringList requests = server.requests();
    // The request was made in the same run that found the damage; no second start was needed. It
    // is also the only one: a refused fetch is not repeated.
    QVERIFY2(requests.size() == 1 && requests.first().startsWith(QStringLiteral("GET /ggml-tiny.bin ")),
             qPrintable(requests.join(u'\n')));
    // The server's answer for a file it does not have must reach the log, so that the user can see
    // why the job failed.
    QVERIFY2(result.out.contains(QStringLiteral("404")), qPrintable(result.out));
}

QTEST_GUILESS_MAIN(TestQuorvelCli)
#include "tst_quorvelcli.moc"

// SPDX-License-Identifier: MIT
// The real quorvel program: it starts and keeps running, a second launch hands its files
// to the running one and exits, it answers --help and --version without a display, and a stop
// signal quits it with its tools stopped.

#include "pipelinefixture.h"
#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <tuple>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Limits, not delays: the waits that use them end as soon as the awaited thing happens, so a
// generous value costs time only when a case fails.
constexpr int kStartMs = 20'000;
constexpr int kHandOverMs = 10'000;
// How long a stopped tool may take to be gone from the process table.
constexpr int kGoneMs = 5'000;
// The mode the XDG base directory specification demands of a runtime folder: access for its owner
// alone.
constexpr mode_t kPrivateMode = 0700;

} // namespace

class TestQuorvel final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void aSecondLaunchHandsItsFilesOver();
    void aStartClearsWhatAKilledRunLeft();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void noDisplayIsSaidInOneLine_data();
    void noDisplayIsSaidInOneLine();
    void refusesInTheUsersLanguageHelpsInEnglish();
    void aStopSignalQuitsAndStopsTheTools_data();
    void aStopSignalQuitsAndStopsTheTools();

private:
    QProcessEnvironment environment() const;

    // One home for all cases, removed with the test object. What one case leaves in it the next
    // one finds, so cases use names of their own or clear up.
    QTemporaryDir m_home;
    QString m_runtime;
    // A member and not a local, so that cleanup() can end it even when a failed check leaves the
    // test function early.
    QProcess m_first;
};

void TestQuorvel::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_runtime = m_home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(m_runtime));
    // mkpath() creates the folder with the rights the umask leaves, often readable by others, so
    // the mode is set explicitly.
    QCOMPARE(::chmod(QFile::encodeName(m_runtime).constData(), kPrivateMode), 0);
}

void TestQuorvel::cleanup()
{
    // Harmless in cases that never started it or whose program has already ended. Otherwise the
    // program is killed outright and cannot tidy up, so its socket may still lie in the shared
    // runtime folder at the next case's start.
    m_first.kill();
    // QProcess refuses to start again while its program runs, and the next case uses the same
    // object.
    m_first.waitForFinished(kStartMs);
}

// The surroundings each launched program gets: the caller's own environment with language,
// folders, display and tools pinned down. Cases take a copy and change what they are about.
QProcessEnvironment TestQuorvel::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // English, whatever the language of the one who runs the tests.
    for (const QString &variable :
         {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES")})
        environment.remove(variable);
    // LANG has the lowest rank of the locale variables, which is why the ones above had to go
    // before it could count.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    // Set as well as HOME, since a value inherited from the caller would take precedence over the
    // one derived from HOME.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    // Lets the program run its windows without a display; the cases about a missing display take
    // this out again.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A login shell that answers at once with a PATH holding none of the tools.
    environment.insert(QStringLiteral("SHELL"), TestPaths::standIn(QStringLiteral("shell-login")));
    environment.insert(QStringLiteral("QUORVEL_LOGIN_PATH"), m_home.filePath(QStringLiteral("no-tools")));
    return environment;
}

void TestQuorvel::aSecondLaunchHandsItsFilesOver()
{
    const QString program = qEnvironmentVariable("QUORVEL_BINARY");
    QVERIFY2(QFile::exists(program), "QUORVEL_BINARY names the built quorvel");

    m_first.setProcessEnvironment(environment());
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(program, QStringList{m_home.filePath(QStringLiteral("first.mov"))});
    QVERIFY(m_first.waitForStarted(kStartMs));
    // It is the instance once its socket is there.
    const QString socket = QDir(m_runtime).filePath(QStringLiteral("quorvel-%1").arg(::getuid()));
    // That the process has started does not mean it listens yet; a second launch before that could
    // take itself for the first. The name ends in the user's id, "quorvel-1000" for user 1000.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), kStartMs);

    QProcess second;
    // The same environment, above all the same runtime folder, is what lets this launch find the
    // first one's socket.
    second.setProcessEnvironment(environment());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    second.start(program,
                 QStringList{QStringLiteral("relative name.mp4"), m_home.filePath(QStringLiteral("third.wav"))});
    // A launch that opened a window of its own would go on running, so ending at all within this
    // time shows it left the work to the first.
    QVERIFY(second.waitForFinished(kHandOverMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    qInfo("the second launch took %lld ms", static_cast<long long>(clock.elapsed()));

    // The first one is still there, with its window, after taking the files.
    QTest::qWait(500);
    // Checked after a pause, so that a crash brought on by the files taken over would have had
    // time to show.
    QCOMPARE(m_first.state(), QProcess::Running);
}

// A killed run's staging folder is held by no one: the next start removes it, while a folder
// another process holds, as a running Quorvel does, stays.
void TestQuorvel::aStartClearsWhatAKilledRunLeft()
{
    const QDir out(m_home.filePath(QStringLiteral("Documents/Quorvel")));
    const QString left = out.filePath(QStringLiteral(".quorvel-staging-left"));
    const QString held = out.filePath(QStringLiteral(".quorvel-staging-held"));
    // Both folders get the same content, so the lock taken below is the only thing that sets them
    // apart. The file inside also means that removing the folder takes more than a plain rmdir.
    for (const QString &folder : {left, held}) {
        QVERIFY(QDir().mkpath(folder));
        QFile part(QDir(folder).filePath(QStringLiteral("clip.mp3.part")));
        QVERIFY(part.open(QIODevice::WriteOnly));
    }
    QProcess holder;
    // Taken by a separate process and before the program starts; a lock taken later could miss the
    // sweep.
    QVERIFY(PipelineFixture::holdLock(holder, held));

    m_first.setProcessEnvironment(environment());
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(qEnvironmentVariable("QUORVEL_BINARY"), QStringList{});
    QVERIFY(m_first.waitForStarted(kStartMs));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(left), kStartMs);
    // Looked at only now that the other folder is gone. Any earlier it could exist merely because
    // the sweep had not begun.
    QVERIFY(QFileInfo::exists(held));
    holder.kill();
    holder.waitForFinished(kStartMs);
    // The home is shared with the other cases, so the folder is cleared away once its holder has
    // ended.
    QVERIFY(QDir(held).removeRecursively());
}

void TestQuorvel::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // The beginning expected of the output, which lets the help rows name just its first words;
    // the error text is compared whole.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("Quorvel " QUORVEL_VERSION "\n") << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << QStringLiteral("Quorvel " QUORVEL_VERSION "\n")
                        << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                            << QStringLiteral("Usage: quorvel [options] [FILE") << QString();
    // Asking for help wins over the file named before it: no attempt is made to open that file.
    QTest::newRow("help among files") << QStringList{QStringLiteral("a.wav"), QStringLiteral("-h")} << 0
                                      << QStringLiteral("Usage: quorvel [options] [FILE") << QString();
    // Exit code 2 stands for a command line not understood; a missing display, in the cases below,
    // gives 1.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus"), QStringLiteral("a.wav")} << 2 << QString()
                                    << QStringLiteral("quorvel: Unknown option 'bogus'. Try 'quorvel --help'.\n");
}

void TestQuorvel::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString program = qEnvironmentVariable("QUORVEL_BINARY");
    QProcessEnvironment noDisplay = environment();
    // With the platform choice and both display variables gone, a launch that tried to open a
    // window would fail instead of answering.
    noDisplay.remove(QStringLiteral("QT_QPA_PLATFORM"));
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A runtime folder of its own, where an instance would leave its socket.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), kPrivateMode), 0);
    noDisplay.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess quorvel;
    quorvel.setProcessEnvironment(noDisplay);
    quorvel.start(program, arguments);
    QVERIFY(quorvel.waitForFinished(kStartMs));
    QCOMPARE(quorvel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quorvel.exitCode(), exitCode);
    const QString printed = QString::fromLocal8Bit(quorvel.readAllStandardOutput());
    const QString complaint = QString::fromLocal8Bit(quorvel.readAllStandardError());
    // Every text starts with an empty one, so for a row that expects no output the second half
    // demands that nothing was printed.
    QVERIFY2(printed.startsWith(out) && (!out.isEmpty() || printed.isEmpty()), qPrintable(printed));
    // An exact match, so that a stray warning from a library fails the case as well.
    QCOMPARE(complaint, err);
    // It never became the running instance.
    QVERIFY(QDir(runtime.path()).isEmpty());
}

void TestQuorvel::noDisplayIsSaidInOneLine_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none set") << QString() << QStringList{};
    QTest::newRow("none set, with a file") << QString() << QStringList{QStringLiteral("a.wav")};
    // A display nobody serves.
    QTest::newRow("one that does not answer") << QStringLiteral(":97") << QStringList{};
}

void TestQuorvel::noDisplayIsSaidInOneLine()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QProcessEnvironment noDisplay = environment();
    noDisplay.remove(QStringLiteral("QT_QPA_PLATFORM"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    noDisplay.remove(QStringLiteral("DISPLAY"));
    // An empty column means the variable stays unset, which is not the same as setting it to an
    // empty text.
    if (!display.isEmpty())
        noDisplay.insert(QStringLiteral("DISPLAY"), display);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), kPrivateMode), 0);
    noDisplay.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess quorvel;
    quorvel.setProcessEnvironment(noDisplay);
    quorvel.start(qEnvironmentVariable("QUORVEL_BINARY"), arguments);
    QVERIFY(quorvel.waitForFinished(kStartMs));
    // Not Qt's abort with its advice to reinstall.
    QCOMPARE(quorvel.exitStatus(), QProcess::NormalExit);
    // Code 1 with a normal exit: an abort inside Qt would be reported as a crash.
    QCOMPARE(quorvel.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(quorvel.readAllStandardError()),
             QStringLiteral("Quorvel needs a graphical session; quorvel-cli works without one\n"));
    QCOMPARE(quorvel.readAllStandardOutput(), QByteArray());
    QVERIFY(QDir(runtime.path()).isEmpty());
}

// Qt's own words come from its German translation, so this holds before ours is complete. The
// help is quoted by scripts and other programs: English in every language. Without a display
// the sentence is made through translators installed on the application being made.
void TestQuorvel::refusesInTheUsersLanguageHelpsInEnglish()
{
    QProcessEnvironment german = environment();
    german.remove(QStringLiteral("QT_QPA_PLATFORM"));
    german.remove(QStringLiteral("DISPLAY"));
    german.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Takes effect because environment() has removed the variables that outrank LANG.
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // Runs the program once and returns whether it ended normally with the given code, along with
    // its two outputs. It reports instead of checking, since QVERIFY leaves a function without a
    // value and so cannot be used in a lambda that returns one.
    const auto run = [&german](const QStringList &arguments, int exitCode) {
        QProcess quorvel;
        quorvel.setProcessEnvironment(german);
        quorvel.start(qEnvironmentVariable("QUORVEL_BINARY"), arguments);
        // The order matters: exit status and code mean something only once the process has
        // finished.
        const bool ended = quorvel.waitForFinished(kStartMs) && quorvel.exitStatus() == QProcess::NormalExit
                           && quorvel.exitCode() == exitCode;
        const QString printed = QString::fromUtf8(quorvel.readAllStandardOutput());
        const QString complaint = QString::fromUtf8(quorvel.readAllStandardError());
        return std::make_tuple(ended, printed, complaint);
    };

    const auto [refusedEnded, refusedOut, refused] = run({QStringLiteral("--bogus")}, 2);
    QVERIFY2(refusedEnded, qPrintable(refused));
    // Only the part Qt translates is compared; what follows may still be in English.
    QVERIFY2(refused.startsWith(QStringLiteral("quorvel: Unbekannte Option 'bogus'.")), qPrintable(refused));
    QCOMPARE(refused.count(u'\n'), 1);

    const auto [helpEnded, help, helpComplaint] = run({QStringLiteral("--help")}, 0);
    QVERIFY2(helpEnded, qPrintable(helpComplaint));
    QVERIFY2(help.startsWith(QStringLiteral("Usage: quorvel [options] [FILE")), qPrintable(help));
    // A heading from the middle of the help, so that more than its first line is known to be
    // English.
    QVERIFY2(help.contains(QStringLiteral("\nOptions:\n")), qPrintable(help));

    const auto [noDisplayEnded, noDisplayOut, noDisplay] = run({}, 1);
    QVERIFY2(noDisplayEnded, qPrintable(noDisplay));
    // Only the form is checked, one full line, because its wording depends on how far the
    // translation has come.
    QVERIFY2(noDisplay.endsWith(u'\n') && noDisplay.count(u'\n') == 1, qPrintable(noDisplay));
    QVERIFY(noDisplayOut.isEmpty());
}

void TestQuorvel::aStopSignalQuitsAndStopsTheTools_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestQuorvel::aStopSignalQuitsAndStopsTheTools()
{
    QFETCH(int, signalNumber);
    const QString program = qEnvironmentVariable("QUORVEL_BINARY");
    // A folder for each signal, "tools-15" for SIGTERM. Processes are looked up by the tool's
    // path, so one left over from another row is not mistaken for this row's.
    const QString tools = m_home.filePath(QStringLiteral("tools-%1").arg(signalNumber));
    // The tools and the sound file have to be there before the start: the program looks for the
    // first and is handed the second.
    QVERIFY(PipelineFixture::makeToolFolder(tools, false));
    const QString media = m_home.filePath(QStringLiteral("talk-%1.wav").arg(signalNumber));
    QVERIFY(PipelineFixture::makeAudio(media, 1.0));
    QProcessEnvironment slow = environment();
    slow.insert(QStringLiteral("QUORVEL_LOGIN_PATH"), tools);
    slow.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("60"));

    m_first.setProcessEnvironment(slow);
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(program, QStringList{media});
    QVERIFY(m_first.waitForStarted(kStartMs));
    const QString whisper = QDir(tools).filePath(QStringLiteral("whisper"));
    // The signal has to wait for the tool. Sent earlier, it would meet a program with nothing to
    // stop, and the last check would pass without showing anything.
    QTRY_VERIFY_WITH_TIMEOUT(!PipelineFixture::processesMentioning(whisper).isEmpty(), PipelineFixture::kLongWaitMs);

    // Sent by the system call, since QProcess itself offers only SIGTERM and SIGKILL.
    QCOMPARE(::kill(static_cast<pid_t>(m_first.processId()), signalNumber), 0);
    QVERIFY(m_first.waitForFinished(kStartMs));
    // It quit the normal way, saying which signal it was.
    QCOMPARE(m_first.exitStatus(), QProcess::NormalExit);
    // The shell's convention for an end by signal: SIGHUP (1) gives 129, SIGINT (2) gives 130,
    // SIGTERM (15) gives 143. The normal exit status above shows that the program returned this
    // code itself and was not struck down.
    QCOMPARE(m_first.exitCode(), 128 + signalNumber);
    // A tool told to stop may take a moment to be gone; one that stays is left behind.
    QTRY_VERIFY2_WITH_TIMEOUT(PipelineFixture::processesMentioning(whisper).isEmpty(),
                              qPrintable(PipelineFixture::processesMentioning(whisper).join(u'\n')), kGoneMs);
}

// The windows belong to the launched programs; the test's own process needs only a core
// application for its processes and timers.
QTEST_GUILESS_MAIN(TestQuorvel)
#include "tst_quorvel.moc"

// SPDX-License-Identifier: MIT
#include "engines/engineregistry.h"
#include "tools/installer.h"
#include "tools/toollocator.h"

#include "testfiles.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

constexpr int kInstallTimeoutMs = 20000;
// A stopped brew has up to two seconds before it is terminated; a few more for a loaded machine.
constexpr int kStopTimeoutMs = 8000;

// Whether the process still runs; a zombie waiting to be reaped has ended.
bool isRunning(qint64 pid)
{
    // Linux keeps this entry only while the process exists, so a failed open counts as ended.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // "pid (name) state …"; the name may hold spaces and parentheses.
    const qsizetype close = line.lastIndexOf(')');
    // In "42 (sh) S" the last parenthesis is at index 6 and the state letter at index 8, hence the
    // offset of 2. The first two conditions keep a missing parenthesis (-1) or a cut line from
    // being indexed.
    return close > 0 && line.size() > close + 2 && line.at(close + 2) != 'Z';
}

// The program of the engine `id`.
Tool engineTool(const char *id)
{
    return EngineRegistry::require(QString::fromLatin1(id)).tool();
}

// The Homebrew route, as on a system with brew and no package manager of its own.
InstallPlan brewPlan(const QList<Tool> &tools)
{
    // OtherLinux leads to no system package step, and the true says that brew is present, so the
    // plan comes out as a brew install command.
    return InstallPlan::make(tools, {Platform(Platform::Family::OtherLinux), true});
}

// What the onDone callback saw, and how often it ran.
struct Completion
{
    int calls = 0;
    // Starts as true so that the check for false passes only if the callback really ran and found
    // the installer no longer busy.
    bool installingWhenDone = true;
};

} // namespace

class TestInstaller final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void doesNothingWithoutBrewOrTools_data();
    void doesNothingWithoutBrewOrTools();
    void runsBrewAndLogsItsEnd_data();
    void runsBrewAndLogsItsEnd();
    void reportsALaunchFailure();
    void reportsAnyOtherFailure();
    void stopsBrew();
    void destroyingTheInstallerStopsBrew();
    void freshLogForEachInstall();

    void installsWithPkexecAndPipx();
    void firstFailingStepEndsTheRun_data();
    void firstFailingStepEndsTheRun();
    void pkexecNeededOnlyForTheAdministrator();
    void stopEndsTheRunBeforeTheNextStep();

private:
    // A Debian machine's stand-ins in a bin folder of their own: pkexec, apt-get and (when
    // `withPipx`) pipx; `extra` goes into their environment.
    ToolLocator debianLocator(bool withPipx, const QMap<QString, QString> &extra = {});
    QStringList recorded() const;
    // A locator that finds the stand-in brew and hands it `extra` in its environment.
    ToolLocator standInLocator(const QMap<QString, QString> &extra = {}) const;
    std::function<void()> recordInto(Completion &completion, const Installer &installer) const;
    QString brewArguments() const;

    // Optional so that init() can replace it: emplace() destroys the previous folder, which
    // removes its files, before it creates the next one.
    std::optional<QTemporaryDir> m_dir;
};

void TestInstaller::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

ToolLocator TestInstaller::standInLocator(const QMap<QString, QString> &extra) const
{
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("QUORVEL_BREW_ARGS", m_dir->filePath("brew-arguments"));
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());
    const QStringList searchPath{m_dir->path(), QFileInfo(TestPaths::standIn("brew")).absolutePath()};
    return ToolLocator(searchPath, environment);
}

std::function<void()> TestInstaller::recordInto(Completion &completion, const Installer &installer) const
{
    // Both are captured by reference, so they must live until the callback has run. Tests that
    // start a run therefore wait for calls to reach 1 before they return.
    return [&completion, &installer] {
        ++completion.calls;
        completion.installingWhenDone = installer.isInstalling();
    };
}

QString TestInstaller::brewArguments() const
{
    QFile file(m_dir->filePath("brew-arguments"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void TestInstaller::doesNothingWithoutBrewOrTools_data()
{
    QTest::addColumn<bool>("brewFound");
    QTest::addColumn<QList<Tool>>("tools");

    QTest::newRow("no brew") << false << QList<Tool>{EngineRegistry::require(QStringLiteral("whisper")).tool()};
    QTest::newRow("no tools") << true << QList<Tool>{};
}

void TestInstaller::doesNothingWithoutBrewOrTools()
{
    QFETCH(bool, brewFound);
    QFETCH(QList<Tool>, tools);

    // The temporary folder is still empty here, so a locator that searches only there finds no
    // brew.
    const ToolLocator locator = brewFound ? standInLocator() : ToolLocator({m_dir->path()}, {});
    Installer installer(&locator);
    QSignalSpy changes(&installer, &Installer::changed);
    Completion completion;
    installer.install(brewPlan(tools), recordInto(completion, installer));
    // Nothing is expected to happen, so there is no event to wait for; the pause gives a run
    // started by mistake time to show up in the checks below.
    QTest::qWait(100);

    QVERIFY(!installer.isInstalling());
    QVERIFY(installer.log().isEmpty());
    QVERIFY(!installer.task());
    QCOMPARE(changes.size(), 0);
    QCOMPARE(completion.calls, 0);
    QVERIFY(brewArguments().isEmpty());
}

void TestInstaller::runsBrewAndLogsItsEnd_data()
{
    QTest::addColumn<int>("exitStatus");
    // The end of the log for each exit status: 0 gives the plain success line, while another
    // status is quoted in the failure line together with the program's name.
    QTest::addColumn<QString>("ending");

    QTest::newRow("success") << 0 << QStringLiteral("\nFinished.\n");
    QTest::newRow("failure") << 1 << QStringLiteral("\nFailed: brew exited with code 1.\n");
}

void TestInstaller::runsBrewAndLogsItsEnd()
{
    QFETCH(int, exitStatus);
    QFETCH(QString, ending);

    const ToolLocator locator = standInLocator({{"QUORVEL_BREW_EXIT", QString::number(exitStatus)}});
    Installer installer(&locator);
    Completion completion;
    installer.install(brewPlan({engineTool("whisper"), Tool::ytdlp()}), recordInto(completion, installer));
    // These three checks come before the event loop turns again: by the time install() returns,
    // the installer is busy, has a task and has logged the command line, but none of brew's
    // output.
    QVERIFY(installer.isInstalling());
    QVERIFY(installer.task());
    QCOMPARE(installer.log(), QStringLiteral("$ brew install openai-whisper yt-dlp\n"));

    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, kInstallTimeoutMs);
    QVERIFY(!completion.installingWhenDone);
    QVERIFY(!installer.isInstalling());
    QCOMPARE(brewArguments(), TestPaths::standIn("brew") + "\ninstall\nopenai-whisper\nyt-dlp\n");

    const QString log = installer.log();
    QVERIFY2(log.startsWith("$ brew install openai-whisper yt-dlp\n"), qPrintable(log));
    QVERIFY2(log.contains("==> Fetching openai-whisper\n"), qPrintable(log));
    QVERIFY2(log.contains("Warning: openai-whisper is a stand-in\n"), qPrintable(log));
    QVERIFY2(log.endsWith(ending), qPrintable(log));
    // Nothing in the log needs a glyph a monospaced font may lack.
    for (const QChar character : log)
        QVERIFY2(character.unicode() < 0x2000, qPrintable(log));
    // Leaves time for a second callback, which the wait above would miss because it ends as soon
    // as the count is 1.
    QTest::qWait(50);
    QCOMPARE(completion.calls, 1);
}

void TestInstaller::reportsALaunchFailure()
{
    // Executable, but its interpreter does not exist, so the launch itself fails.
    QVERIFY(TestFiles::writeExecutable(m_dir->filePath("brew"), "#!/nonexistent/interpreter\n"));

    const ToolLocator locator = standInLocator();
    Installer installer(&locator);
    Completion completion;
    installer.install(brewPlan({Tool::ffmpeg()}), recordInto(completion, installer));
    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, kInstallTimeoutMs);
    // execve gives the same error for a missing interpreter as for a missing program, which is why
    // the log speaks of a missing file although brew itself exists.
    QCOMPARE(installer.log(), QStringLiteral("$ brew install ffmpeg\n\nFailed: execve: No such file or directory.\n"));
    QVERIFY(!installer.isInstalling());
}

void TestInstaller::reportsAnyOtherFailure()
{
    // brew's unterminated last line is handed over inside the run itself; an observer that
    // throws on it makes the run end with an error other than a failed launch.
    QVERIFY(
        TestFiles::writeExecutable(m_dir->filePath("brew"), "#!/bin/sh\necho '==> Fetching'\nprintf 'last words'\n"));

    const ToolLocator locator = standInLocator();
    Installer installer(&locator);
    bool thrown = false;
    // The slot runs inside the emission of changed(), so its exception passes back into the
    // installer's own code. The flag makes it throw just once; otherwise a later change that still
    // found these words at the end of the log would throw again.
    connect(&installer, &Installer::changed, this, [&installer, &thrown] {
        // The script prints no newline after its last words, so the one matched here was added
        // when the unfinished line was put in the log.
        if (!thrown && installer.log().endsWith("last words\n")) {
            thrown = true;
            throw std::runtime_error("the log could not be shown");
        }
    });
    Completion completion;
    installer.install(brewPlan({Tool::ffmpeg()}), recordInto(completion, installer));
    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, kInstallTimeoutMs);
    QVERIFY(thrown);
    QVERIFY(!completion.installingWhenDone);
    QVERIFY(!installer.isInstalling());
    // The text of the exception becomes the reason in the failure line, and the output logged
    // before it is kept.
    QVERIFY2(installer.log().endsWith(QStringLiteral("last words\n\nFailed: the log could not be shown.\n")),
             qPrintable(installer.log()));
}

void TestInstaller::stopsBrew()
{
    const ToolLocator locator = standInLocator({{"QUORVEL_BREW_SLOW", "1"}});
    Installer installer(&locator);
    Completion completion;
    installer.install(brewPlan({Tool::ffmpeg()}), recordInto(completion, installer));
    // The stand-in prints this once its interrupt handler is in place; a stop before it could
    // be lost in a fork, leaving only the terminate signal to end it.
    QTRY_VERIFY_WITH_TIMEOUT(installer.log().contains("==> Pouring"), kInstallTimeoutMs);

    // A stop goes through the task handle, not the installer. It still ends in the callback, but
    // the log closes with its own word instead of a failure with an exit code.
    installer.task()->requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, kInstallTimeoutMs);
    QVERIFY(!completion.installingWhenDone);
    QVERIFY2(installer.log().endsWith(QStringLiteral("\nStopped.\n")), qPrintable(installer.log()));
}

void TestInstaller::destroyingTheInstallerStopsBrew()
{
    // The stand-in, under a name that tells its process id.
    const QString pidFile = m_dir->filePath("brew.pid");
    QVERIFY(TestFiles::writeExecutable(m_dir->filePath("brew"),
                                       "#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\nexec '"
                                           + QFile::encodeName(TestPaths::standIn("brew")) + "' \"$@\"\n"));

    const ToolLocator locator = standInLocator({{"QUORVEL_BREW_SLOW", "1"}});
    // Held by pointer so that the test can destroy it in the middle of the run, while the locator
    // it points to lives on.
    auto installer = std::make_unique<Installer>(&locator);
    int doneCalls = 0;
    // Uses a counter of its own instead of recordInto(), whose callback would read the installer
    // during or after its destruction.
    installer->install(brewPlan({Tool::ffmpeg()}), [&doneCalls] { ++doneCalls; });
    QTRY_VERIFY_WITH_TIMEOUT(installer->log().contains("==> Pouring"), kInstallTimeoutMs);
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const qint64 brewPid = pid.readAll().trimmed().toLongLong();
    QVERIFY(brewPid > 0);
    QVERIFY(isRunning(brewPid));

    installer.reset();
    // Polls instead of checking at once, since brew gets a short time to react to the stop before
    // it is terminated.
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(brewPid), kStopTimeoutMs);
    QTest::qWait(100);
    // Destroying the installer drops the callback: its owner may be gone as well, so nobody is
    // told of the end.
    QCOMPARE(doneCalls, 0);
}

void TestInstaller::freshLogForEachInstall()
{
    const ToolLocator failing = standInLocator({{"QUORVEL_BREW_EXIT", "1"}});
    Installer installer(&failing);
    Completion first;
    installer.install(brewPlan({engineTool("whisper")}), recordInto(first, installer));
    QTRY_COMPARE_WITH_TIMEOUT(first.calls, 1, kInstallTimeoutMs);
    // The handle can still be read after the run has ended; it is copied here because the next
    // install() puts another in its place.
    const std::optional<TaskHandle> firstTask = installer.task();

    Completion second;
    installer.install(brewPlan({Tool::ffmpeg(), Tool::ytdlp()}), recordInto(second, installer));
    // Compared as a whole right after install(), so the failed first run must be gone from the log
    // before the second one writes its output.
    QCOMPARE(installer.log(), QStringLiteral("$ brew install ffmpeg yt-dlp\n"));
    QTRY_COMPARE_WITH_TIMEOUT(second.calls, 1, kInstallTimeoutMs);
    QVERIFY(!installer.log().contains("openai-whisper"));
    // The second run calls only its own callback, not the one left from the first.
    QCOMPARE(first.calls, 1);
    // A new handle: stopping the old one must not reach the new run.
    QVERIFY(firstTask && installer.task());
    QVERIFY(firstTask->token() != installer.task()->token());
}

ToolLocator TestInstaller::debianLocator(bool withPipx, const QMap<QString, QString> &extra)
{
    const QString bin = m_dir->filePath("bin");
    QDir().mkpath(bin);
    QStringList names{"pkexec", "apt-get"};
    if (withPipx)
        names.append("pipx");
    for (const QString &name : names)
        QFile::link(TestPaths::standIn(name), bin + "/" + name);
    QProcessEnvironment environment;
    environment.insert("PATH", bin + ":/usr/bin:/bin");
    environment.insert("STANDIN_RECORD", m_dir->filePath("record"));
    environment.insert("STANDIN_BIN", bin);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());
    return ToolLocator({bin}, environment);
}

QStringList TestInstaller::recorded() const
{
    QFile file(m_dir->filePath("record"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts drops the one after the final newline, so the size of the list equals
    // the number of recorded calls.
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestInstaller::installsWithPkexecAndPipx()
{
    // A clean Debian: pipx comes with apt's step and installs the engine as the user.
    const ToolLocator locator = debianLocator(false);
    const InstallPlan plan = InstallPlan::make({engineTool("whisper"), Tool::ffmpeg()},
                                               {Platform(Platform::Family::Debian)});
    Installer installer(&locator);
    // The plan counts as installable although pipx is still missing, because its first step
    // installs pipx.
    QVERIFY(installer.canInstall(plan));
    Completion completion;
    installer.install(plan, recordInto(completion, installer));
    QVERIFY(installer.isInstalling());
    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, kInstallTimeoutMs);

    const QString bin = m_dir->filePath("bin");
    // Two steps leave three records, as pkexec notes its call and then runs apt-get, which notes
    // its own. pkexec is given the full path of apt-get, while the log below shows the bare name.
    QCOMPARE(recorded(), (QStringList{"pkexec " + bin + "/apt-get install -y ffmpeg pipx",
                                      "apt-get install -y ffmpeg pipx", "pipx install openai-whisper"}));
    const QString log = installer.log();
    QVERIFY2(log.startsWith("$ pkexec apt-get install -y ffmpeg pipx\nReading package lists...\n"), qPrintable(log));
    QVERIFY2(log.contains("Setting up pipx (1.0-1) ...\n$ pipx install openai-whisper\n"), qPrintable(log));
    QVERIFY2(log.endsWith("- whisper\ndone!\n\nFinished.\n"), qPrintable(log));
    // Nothing in the log needs a glyph a monospaced font may lack.
    for (const QChar character : log)
        QVERIFY2(character.unicode() < 0x2000, qPrintable(log));
    // pipx and ffmpeg come from the first step and whisper from the second, so the later step ran
    // with a program that did not exist when the run began.
    for (const char *program : {"whisper", "ffmpeg", "ffprobe", "pipx"})
        QVERIFY2(QFileInfo(bin + "/" + program).isExecutable(), program);
}

void TestInstaller::firstFailingStepEndsTheRun_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("ending");
    // Counts recorded calls, not steps: 1 is pkexec alone, 2 adds the apt-get it runs, and 3 adds
    // pipx. A larger number than expected means that the run went on after the failure.
    QTest::addColumn<int>("runs");

    // Status 126 and 127 stand for pkexec's own refusals and get wording of their own. Any other
    // status is reported as that of the program behind it, so the third row names apt-get and not
    // pkexec.
    QTest::newRow("password dialog dismissed") << "STANDIN_PKEXEC_STATUS=126"
                                               << "Failed: the administrator's password was not given." << 1;
    QTest::newRow("not authorized") << "STANDIN_PKEXEC_STATUS=127"
                                    << "Failed: this user may not install as the administrator." << 1;
    QTest::newRow("apt fails") << "STANDIN_APT_STATUS=100"
                               << "Failed: apt-get exited with code 100." << 2;
    QTest::newRow("pipx fails") << "STANDIN_PIPX_STATUS=1"
                                << "Failed: pipx exited with code 1." << 3;
}

void TestInstaller::firstFailingStepEndsTheRun()
{
    QFETCH(QString, knob);
    QFETCH(QString, ending);
    QFETCH(int, runs);

    const QStringList parts = knob.split('=');
    const ToolLocator locator = debianLocator(false, {{parts.at(0), parts.at(1)}});
    Installer installer(&locator);
    Completion completion;
    installer.install(InstallPlan::make({engineTool("whisper"), Tool::ytdlp()}, {Platform(Platform::Family::Debian)}),
                      recordInto(completion, installer));
    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, kInstallTimeoutMs);
    QVERIFY2(installer.log().endsWith("\n" + ending + "\n"), qPrintable(installer.log()));
    QCOMPARE(recorded().size(), runs);
}

void TestInstaller::pkexecNeededOnlyForTheAdministrator()
{
    // pipx is there, pkexec is not.
    QVERIFY(QFile::link(TestPaths::standIn("pipx"), m_dir->filePath("pipx")));
    const ToolLocator withoutPkexec({m_dir->path()}, {});
    Installer installer(&withoutPkexec);
    const InstallPlan system = InstallPlan::make({Tool::ffmpeg()}, {Platform(Platform::Family::Debian)});
    // The two flags say no brew but pipx present, so the plan needs no system step to fetch pipx
    // and holds only a step run as the user.
    const InstallPlan user = InstallPlan::make({engineTool("whisper")},
                                               {Platform(Platform::Family::Debian), false, true});
    QVERIFY(!installer.canInstall(system));
    QVERIFY(installer.canInstall(user));
    // Homebrew's own installer asks on a terminal.
    QVERIFY(!installer.canInstall(InstallPlan::make({Tool::ffmpeg()}, {Platform(Platform::Family::MacOS)})));
    // A plan without steps cannot be installed either, whatever programs are found.
    QVERIFY(!installer.canInstall(InstallPlan::make({}, {Platform(Platform::Family::Debian)})));

    Completion completion;
    // install() applies the same test as canInstall(): a plan it refuses starts nothing and leaves
    // the log empty.
    installer.install(system, recordInto(completion, installer));
    QVERIFY(!installer.isInstalling());
    QVERIFY(installer.log().isEmpty());
}

void TestInstaller::stopEndsTheRunBeforeTheNextStep()
{
    const ToolLocator locator = debianLocator(true, {{"STANDIN_PIPX_WAIT", "1"}});
    Installer installer(&locator);
    Completion completion;
    const InstallPlan plan = InstallPlan::make({engineTool("whisper"), engineTool("faster-whisper")},
                                               {Platform(Platform::Family::Debian), false, true});
    // Each engine gets a pipx step of its own. The test depends on this, since a stop can only
    // fall between steps if there are two.
    QCOMPARE(plan.steps().size(), 2);
    installer.install(plan, recordInto(completion, installer));
    // Waits for output of the first pipx call, so the stop arrives while that step is under way
    // and not before the run has begun.
    QTRY_VERIFY_WITH_TIMEOUT(installer.log().contains("installing openai-whisper..."), kInstallTimeoutMs);
    installer.task()->requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(completion.calls, 1, kInstallTimeoutMs);
    QVERIFY2(installer.log().endsWith("\nStopped.\n"), qPrintable(installer.log()));
    // A single record proves that the step for faster-whisper was never started after the stop.
    QCOMPARE(recorded(), QStringList{"pipx install openai-whisper"});
}

QTEST_GUILESS_MAIN(TestInstaller)
#include "tst_installer.moc"

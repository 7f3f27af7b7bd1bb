// SPDX-License-Identifier: MIT
#include "tools/toollocator.h"

#include "testfiles.h"
#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

namespace {

// The program's own PATH in these tests; the stand-in shell needs /bin/sh and sleep on it.
const QStringList kOwnPath = {"/usr/bin", "/bin"};

// Fixed folders after the login shell's and the program's PATH, for a home folder of `home`.
QStringList wellKnown(const QString &home)
{
    // The order counts, because tests compare searchPath() with the whole list. /usr/bin and /bin
    // are in kOwnPath too, so firstOfEach() drops them here when the program's PATH comes first.
    return {"/opt/homebrew/bin",
            "/opt/homebrew/sbin",
            "/usr/local/bin",
            home + "/.local/bin",
            home + "/.pyenv/shims",
            home + "/miniconda3/bin",
            home + "/anaconda3/bin",
            home + "/miniforge3/bin",
            "/usr/bin",
            "/bin",
            "/usr/sbin",
            "/sbin"};
}

QStringList linuxbrew(const QString &home)
{
#ifndef Q_OS_MACOS
    // These two come last in every expected list. On macOS the result is empty, so callers append
    // it without a check of their own.
    return {"/home/linuxbrew/.linuxbrew/bin", home + "/.linuxbrew/bin"};
#else
    Q_UNUSED(home);
    return {};
#endif
}

// Each folder at its first place only.
QStringList firstOfEach(const QStringList &folders)
{
    // A list instead of a set, since the order must survive: {/login/a, /usr/bin, /login/a}
    // becomes {/login/a, /usr/bin}.
    QStringList kept;
    for (const QString &folder : folders) {
        if (!kept.contains(folder))
            kept.append(folder);
    }
    return kept;
}

QProcessEnvironment shellEnvironment(const QString &loginPath, const QString &mode = {})
{
    QProcessEnvironment environment;
    environment.insert("SHELL", TestPaths::standIn("shell-login"));
    environment.insert("PATH", kOwnPath.join(':'));
    environment.insert("QUORVEL_LOGIN_PATH", loginPath);
    if (!mode.isEmpty())
        environment.insert("QUORVEL_SHELL_MODE", mode);
    return environment;
}

// A tiny shell script, executable or not.
bool writeScript(const QString &path, bool executable)
{
    // setPermissions() replaces the whole set of permissions, so read and write are named again
    // beside the execute bit.
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;
    return TestFiles::writeFile(path, "#!/bin/sh\n")
           && QFile::setPermissions(path, executable ? readWrite | QFile::ExeOwner : readWrite);
}

} // namespace

// The environment and home folder are handed to build() or the locator is made from explicit
// folders, so tests do not depend on the real PATH or home. The engine folder is the exception: it
// is set in the process environment.
class TestToolLocator final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void asksTheLoginShell();
    void usesTheLoginShellPath_data();
    void usesTheLoginShellPath();
    void putsTheProgramsOwnPathAfterTheLoginShells_data();
    void putsTheProgramsOwnPathAfterTheLoginShells();
    void findsAToolOnlyOnTheProgramsOwnPath();
    void givesUpOnAHangingShell();
    void addsPythonUserFolders();
    void buildsTheChildEnvironment_data();
    void buildsTheChildEnvironment();
    void findsExecutablesInOrder();
    void findsTheBundledProgramFirst();
    void buildUsesTheBundledFolder();

private:
    // Replaced by init() before each test and each data row, so files written by one are gone for
    // the next.
    std::optional<QTemporaryDir> m_home;
};

void TestToolLocator::init()
{
    // Destroying the previous QTemporaryDir deletes its folder; emplace() does that before it
    // makes the new one.
    m_home.emplace();
    QVERIFY(m_home->isValid());
}

void TestToolLocator::asksTheLoginShell()
{
    const QString argumentsFile = m_home->filePath("shell-arguments");
    QProcessEnvironment environment = shellEnvironment("/login/bin");
    environment.insert("QUORVEL_SHELL_ARGS", argumentsFile);
    ToolLocator::build(environment, m_home->path());

    QFile file(argumentsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One argument per line: -l makes it a login shell, -c passes the command. The markers set
    // PATH apart from anything a profile prints around it.
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("-l\n-c\nprintf '__PATH__%s__PATH__' \"$PATH\"\n"));
}

void TestToolLocator::usesTheLoginShellPath_data()
{
    QTest::addColumn<QProcessEnvironment>("environment");
    QTest::addColumn<QStringList>("fromShell");
    QTest::addColumn<QStringList>("wellKnownKept");

    // "HOME" is a placeholder: QtTest calls this function before init(), so the folder a row will
    // run with does not exist yet. The test puts the real path in.
    const QStringList all = wellKnown("HOME");
    QStringList withoutHomebrew = all;
    withoutHomebrew.removeOne("/opt/homebrew/bin");

    QTest::newRow("startup text before the markers ignored")
        << shellEnvironment("/login/a:/login/b") << QStringList{"/login/a", "/login/b"} << all;
    QTest::newRow("empty pieces dropped")
        << shellEnvironment(":/login/a::/login/b:") << QStringList{"/login/a", "/login/b"} << all;
    // The shell names Homebrew's folder itself, so it stays second, ahead of /usr/bin and /bin,
    // and does not come again among the fixed folders. The repeated /login/a counts once.
    QTest::newRow("homebrew keeps the shell's place")
        << shellEnvironment("/login/a:/opt/homebrew/bin:/login/a") << QStringList{"/login/a", "/opt/homebrew/bin"}
        << withoutHomebrew;
    // An answer without markers, one that is not UTF-8 and a shell that cannot start all end
    // alike: nothing comes from the shell, and the other folders still do.
    QTest::newRow("no markers") << shellEnvironment("/login/a", "nomarkers") << QStringList{} << all;
    QTest::newRow("not UTF-8") << shellEnvironment("/login/a", "invalid") << QStringList{} << all;
    QProcessEnvironment missingShell = shellEnvironment("/login/a");
    missingShell.insert("SHELL", "/nonexistent/shell");
    QTest::newRow("shell cannot start") << missingShell << QStringList{} << all;
}

void TestToolLocator::usesTheLoginShellPath()
{
    QFETCH(QProcessEnvironment, environment);
    QFETCH(QStringList, fromShell);
    QFETCH(QStringList, wellKnownKept);

    const QString home = m_home->path();
    // The replacement is case-sensitive, so "HOME/.local/bin" gets the real home while the "home"
    // in "/opt/homebrew/bin" stays.
    wellKnownKept.replaceInStrings(QStringLiteral("HOME"), home);
    const ToolLocator locator = ToolLocator::build(environment, home);
    // The order expected is login shell, own PATH, fixed folders, then Linuxbrew; a folder named
    // by several of them keeps its earliest place.
    QCOMPARE(locator.searchPath(), firstOfEach(fromShell + kOwnPath + wellKnownKept + linuxbrew(home)));
}

void TestToolLocator::putsTheProgramsOwnPathAfterTheLoginShells_data()
{
    QTest::addColumn<QString>("loginPath");
    QTest::addColumn<QString>("ownPath");
    QTest::addColumn<QStringList>("expectedStart");

    QTest::newRow("after the login shell's")
        << "/login/a"
        << "/own/a:/own/b:/usr/bin:/bin" << QStringList{"/login/a", "/own/a", "/own/b", "/usr/bin", "/bin"};
    // /own/b is second in both lists, but the shell's list is read first, so it lands before
    // /own/a.
    QTest::newRow("a folder in both keeps the shell's place")
        << "/login/a:/own/b"
        << "/own/a:/own/b:/usr/bin:/bin" << QStringList{"/login/a", "/own/b", "/own/a", "/usr/bin", "/bin"};
    QTest::newRow("empty pieces dropped")
        << "/login/a"
        << ":/own/a::/usr/bin:/bin:" << QStringList{"/login/a", "/own/a", "/usr/bin", "/bin"};
    // /usr/local/bin is third among the fixed folders. Named in the program's own PATH, it comes
    // ahead of /opt/homebrew/bin, which otherwise leads them.
    QTest::newRow("a fixed folder moves up")
        << "/login/a"
        << "/usr/bin:/bin:/usr/local/bin"
        << QStringList{"/login/a", "/usr/bin", "/bin", "/usr/local/bin", "/opt/homebrew/bin"};
}

void TestToolLocator::putsTheProgramsOwnPathAfterTheLoginShells()
{
    QFETCH(QString, loginPath);
    QFETCH(QString, ownPath);
    QFETCH(QStringList, expectedStart);

    QProcessEnvironment environment = shellEnvironment(loginPath);
    environment.insert("PATH", ownPath);
    const QString home = m_home->path();
    const QStringList searchPath = ToolLocator::build(environment, home).searchPath();
    // QList::first(n) requires at least n entries; a shorter search path would break that
    // precondition instead of failing the comparison.
    QCOMPARE(searchPath.first(expectedStart.size()), expectedStart);
    // Then the fixed folders, each once.
    QCOMPARE(searchPath, firstOfEach(expectedStart + wellKnown(home) + linuxbrew(home)));
}

void TestToolLocator::findsAToolOnlyOnTheProgramsOwnPath()
{
    // export PATH=~/tools:$PATH, then a login shell whose profile sets a PATH of its own.
    const QString tools = m_home->filePath("tools");
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(writeScript(tools + "/whisper", true));
    QProcessEnvironment environment = shellEnvironment("/login/a");
    environment.insert("PATH", tools + ':' + kOwnPath.join(':'));
    QCOMPARE(ToolLocator::build(environment, m_home->path()).find("whisper"), tools + "/whisper");

    // Without a login shell it is found all the same.
    environment.insert("SHELL", "/nonexistent/shell");
    QCOMPARE(ToolLocator::build(environment, m_home->path()).find("whisper"), tools + "/whisper");
}

void TestToolLocator::givesUpOnAHangingShell()
{
    const QString pidFile = m_home->filePath("shell.pid");
    QProcessEnvironment environment = shellEnvironment("/login/a", "hang");
    environment.insert("QUORVEL_SHELL_PID", pidFile);

    QElapsedTimer clock;
    clock.start();
    const ToolLocator locator = ToolLocator::build(environment, m_home->path());
    // A wide bound: it shows that build() gives up on the shell, without fixing the exact moment
    // on a slow machine.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));

    // With no answer from the shell, the program's own PATH leads the list.
    QCOMPARE(locator.searchPath().first(kOwnPath.size()), kOwnPath);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const pid_t shell = file.readAll().trimmed().toInt();
    QVERIFY(shell > 0);
    // Signal 0 delivers nothing and only asks whether the process exists. A zombie still counts as
    // existing, so -1 means the shell was both ended and reaped.
    QCOMPARE(::kill(shell, 0), -1);
}

void TestToolLocator::addsPythonUserFolders()
{
    const QString home = m_home->path();
    QDir root(home);
    // Only the version folders are made, without a bin folder in them, yet their bin folders are
    // expected in the search path.
    for (const char *version : {"3.11", "3.9", "3.12"})
        QVERIFY(root.mkpath(QStringLiteral("Library/Python/") + version));
    QProcessEnvironment environment = shellEnvironment({});
    environment.insert("SHELL", "/nonexistent/shell");

    const ToolLocator locator = ToolLocator::build(environment, home);
    const QString python = home + "/Library/Python/";
    // The order expected is that of the names as text, last to first: "3.9" leads because '9'
    // sorts after '1', then "3.12" and "3.11".
    const QStringList pythonFolders{python + "3.9/bin", python + "3.12/bin", python + "3.11/bin"};
    QCOMPARE(locator.searchPath(), firstOfEach(kOwnPath + wellKnown(home) + pythonFolders + linuxbrew(home)));
}

void TestToolLocator::buildsTheChildEnvironment_data()
{
    // An optional keeps an unset LANG apart from one set to an empty value; the rows expect
    // different results for the two.
    QTest::addColumn<std::optional<QString>>("appLanguage");
    QTest::addColumn<QString>("childLanguage");

    QTest::newRow("German locale kept") << std::optional<QString>("de_DE.UTF-8") << "de_DE.UTF-8";
    QTest::newRow("empty value kept") << std::optional<QString>("") << "";
    QTest::newRow("missing defaulted") << std::optional<QString>() << "en_US.UTF-8";
}

void TestToolLocator::buildsTheChildEnvironment()
{
    QFETCH(std::optional<QString>, appLanguage);
    QFETCH(QString, childLanguage);

    QProcessEnvironment app = shellEnvironment("/login/a");
    app.insert("PATH", "/somewhere/else");
    app.insert("QUORVEL_PASSED_THROUGH", "yes");
    if (appLanguage)
        app.insert("LANG", *appLanguage);

    const ToolLocator locator = ToolLocator::build(app, m_home->path());
    const QProcessEnvironment child = locator.environment();
    // value() gives an empty string for a missing variable as well, so the "empty value kept" row
    // needs this check to prove that LANG is there.
    QVERIFY(child.contains("LANG"));
    QCOMPARE(child.value("LANG"), childLanguage);
    // The child gets the whole search path, not the PATH the program was started with.
    QCOMPARE(child.value("PATH"), locator.searchPath().join(':'));
    QCOMPARE(child.value("PYTHONUNBUFFERED"), QStringLiteral("1"));
    QCOMPARE(child.value("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    QCOMPARE(child.value("HOMEBREW_NO_ENV_HINTS"), QStringLiteral("1"));
    QCOMPARE(child.value("HOMEBREW_NO_INSTALL_CLEANUP"), QStringLiteral("1"));
    QCOMPARE(child.value("QUORVEL_PASSED_THROUGH"), QStringLiteral("yes"));
}

void TestToolLocator::findsExecutablesInOrder()
{
    QDir root(m_home->path());
    for (const char *folder : {"first", "second", "third", "fourth"})
        QVERIFY(root.mkdir(folder));
    const QString first = root.filePath("first");
    const QString second = root.filePath("second");
    const QString third = root.filePath("third");
    const QString fourth = root.filePath("fourth");
    QVERIFY(writeScript(first + "/tool", false)); // right name, not executable
    QVERIFY(root.mkdir("second/tool"));           // right name, a folder
    QVERIFY(writeScript(third + "/tool", true));
    QVERIFY(writeScript(fourth + "/tool", true));

    // Two folders end in a slash, yet the result must be third + "/tool" with a single one. The
    // first two hold a "tool" that cannot be run and must be passed over.
    const ToolLocator locator({first, second + "/", third + "/", fourth}, QProcessEnvironment());
    QCOMPARE(locator.find("tool"), third + "/tool");
    QCOMPARE(locator.find("absent"), std::nullopt);

    // Asked anew each time: a tool installed now is found by the next call.
    QVERIFY(writeScript(second + "/late", true));
    QCOMPARE(locator.find("late"), second + "/late");
}

void TestToolLocator::findsTheBundledProgramFirst()
{
    QDir root(m_home->path());
    QVERIFY(root.mkdir("bundled") && root.mkdir("user"));
    const QString bundled = root.filePath("bundled");
    const QString user = root.filePath("user");
    QVERIFY(writeScript(bundled + "/whisper-cli", true));
    QVERIFY(writeScript(user + "/whisper-cli", true));
    QVERIFY(writeScript(user + "/ffmpeg", true));

    // The bundled folder is an argument of its own, apart from the search path, so isBundled() can
    // tell where a program came from.
    const ToolLocator withBundled({user}, QProcessEnvironment(), bundled);
    QCOMPARE(withBundled.find("whisper-cli"), bundled + "/whisper-cli");
    QVERIFY(withBundled.isBundled("whisper-cli"));
    // Anything the bundled folder lacks comes from the search path as before.
    QCOMPARE(withBundled.find("ffmpeg"), user + "/ffmpeg");
    QVERIFY(!withBundled.isBundled("ffmpeg"));

    // No bundled engine, or one whose program is gone: the user's own.
    const ToolLocator without({user}, QProcessEnvironment());
    QCOMPARE(without.find("whisper-cli"), user + "/whisper-cli");
    QVERIFY(!without.isBundled("whisper-cli"));
    QVERIFY(QFile::remove(bundled + "/whisper-cli"));
    // The same locator as above now answers differently: it looks at the disk on each call and
    // remembers no earlier hit.
    QCOMPARE(withBundled.find("whisper-cli"), user + "/whisper-cli");
    QVERIFY(!withBundled.isBundled("whisper-cli"));
}

void TestToolLocator::buildUsesTheBundledFolder()
{
    QDir root(m_home->path());
    QVERIFY(root.mkdir("engine"));
    const QString engine = root.filePath("engine");
    QVERIFY(writeScript(engine + "/whisper-cli", true));
    // Set for the process itself, not in the environment handed to build(), which is where build()
    // takes the engine folder from.
    qputenv("QUORVEL_ENGINE_DIR", QFile::encodeName(engine));
    const ToolLocator locator = ToolLocator::build(shellEnvironment("/login/bin"), m_home->path());
    // Reset before the checks, because a failing QCOMPARE returns at once and would skip a reset
    // placed below them.
    qputenv("QUORVEL_ENGINE_DIR", "");
    QCOMPARE(locator.find("whisper-cli"), engine + "/whisper-cli");
    // Searched, not handed to the children: its libraries are no one else's business.
    QVERIFY(!locator.searchPath().contains(engine));
    QVERIFY(!locator.environment().value("PATH").contains(engine));
}

QTEST_GUILESS_MAIN(TestToolLocator)
#include "tst_toollocator.moc"

// SPDX-License-Identifier: MIT
#include "desktop/installscript.h"
#include "desktop/terminal.h"
#include "setupsandbox.h"
#include "testfiles.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

constexpr int kWaitMs = 20000;

// Starts the script as the terminal would, with no input, so the hold-open prompt ends at once.
// The stand-in brew records to the sandbox's file from the profile, not from our environment.
void startAsTheTerminalWould(QProcess &run, const QStringList &invocation)
{
    // Takes the test process's current environment. With the variable removed below, a filled
    // m_record proves that the shell read .profile, as a login shell does.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SETUP_BREW_RECORD"));
    run.setProcessEnvironment(environment);
    run.setStandardInputFile(QProcess::nullDevice());
    // The first element is the program and the rest are its arguments, so the list must not be
    // empty.
    run.start(invocation.first(), invocation.mid(1));
}

} // namespace

class TestTerminal final : public QObject, private SetupSandbox
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scriptRunsUnderTheLoginShellWithoutBash_data();
    void scriptRunsUnderTheLoginShellWithoutBash();
    void scriptRunsUnderBashAsALoginShell();
    void terminalChoice_data();
    void terminalChoice();
};

// Called before each data row as well, so the programs put into m_bin for one terminal choice
// start from a new sandbox in the next.
void TestTerminal::init()
{
    setUpSandbox();
}

void TestTerminal::cleanup()
{
    tearDownSandbox();
}

void TestTerminal::scriptRunsUnderTheLoginShellWithoutBash_data()
{
    QTest::addColumn<QString>("shell");
    QTest::newRow("sh") << QStringLiteral("/bin/sh");
    QTest::newRow("bash") << QStringLiteral("/bin/bash");
}

void TestTerminal::scriptRunsUnderTheLoginShellWithoutBash()
{
    QFETCH(QString, shell);
    setEnvironment("SHELL", QFile::encodeName(shell));
    addBrew();
    QVERIFY(TestFiles::writeFile(m_home + QStringLiteral("/.profile"), profileWithStandIns().toUtf8()));

    const std::optional<QString> path = InstallScript::write(QStringLiteral("brew install ffmpeg"));
    QVERIFY(path);
    // The second argument is where bash is looked for. Nothing exists at that path, so the shell
    // named by SHELL has to take its place.
    const QStringList invocation = Terminal::scriptInvocation(*path, m_dir->filePath(QStringLiteral("no-bash")));
    // The list ends with the shell, -l and the script, for example /bin/sh, -l and the path. The
    // elements before them belong to the wrapper that keeps the window open.
    QCOMPARE(invocation.mid(invocation.size() - 3), (QStringList{shell, QStringLiteral("-l"), *path}));

    QProcess run;
    startAsTheTerminalWould(run, invocation);
    QVERIFY(run.waitForFinished(kWaitMs));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(run.readAllStandardOutput());
    // The command's output follows the printed command directly, so anything else printed by the
    // profile or the wrapper in between would fail here.
    QVERIFY2(output.startsWith(QStringLiteral("Installing tools for Quorvel…\n$ brew install ffmpeg\n"
                                              "==> Downloading ffmpeg\n")),
             qPrintable(output));
    // The prompt comes after the script's verdict and has no newline after it, because the cursor
    // is meant to wait on that line.
    QVERIFY2(output.endsWith(QStringLiteral("==> Pouring ffmpeg\n\nFinished. Return to Quorvel and click "
                                            "'Check Again'.\n\nPress Return to close. ")),
             qPrintable(output));
    QCOMPARE(readText(m_record), QStringLiteral("brew install ffmpeg\n"));
}

void TestTerminal::scriptRunsUnderBashAsALoginShell()
{
    // /bin/sh plays bash: it reads the same profile as a login shell and runs the script's lines.
    const QString bash = QStringLiteral("/bin/sh");
    addBrew();
    QVERIFY(TestFiles::writeFile(m_home + QStringLiteral("/.profile"), profileWithStandIns().toUtf8()));

    const std::optional<QString> path = InstallScript::write(QStringLiteral("brew install ffmpeg"));
    QVERIFY(path);
    const QStringList invocation = Terminal::scriptInvocation(*path, bash);
    QCOMPARE(invocation.first(), QStringLiteral("/bin/sh"));
    QCOMPARE(invocation.at(1), QStringLiteral("-c"));
    // The script's path is not part of the text given to -c. It travels as an argument of its own,
    // so a space or quote in it is never parsed as shell code.
    QVERIFY(!invocation.at(2).contains(*path));
    // After the -c text, the first argument becomes $0, here "sh", and the others become $1
    // onwards: the shell, -l and the script.
    QCOMPARE(invocation.mid(3), (QStringList{QStringLiteral("sh"), bash, QStringLiteral("-l"), *path}));

    // As on a temporary folder mounted noexec: the script cannot be executed, only read.
    QVERIFY(QFile::setPermissions(*path, QFile::ReadOwner | QFile::WriteOwner));
    QProcess run;
    startAsTheTerminalWould(run, invocation);
    QVERIFY(run.waitForFinished(kWaitMs));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(run.readAllStandardOutput());
    QVERIFY2(output.startsWith(QStringLiteral("Installing tools for Quorvel…\n$ brew install ffmpeg\n")),
             qPrintable(output + QString::fromUtf8(run.readAllStandardError())));
    // The output ends with the prompt here too, so the window would stay open whether bash or the
    // login shell runs the script.
    QVERIFY2(output.endsWith(QStringLiteral("Press Return to close. ")), qPrintable(output));
    QCOMPARE(readText(m_record), QStringLiteral("brew install ffmpeg\n"));
}

// An empty expectedProgram means that no terminal is to be found; an empty expectedFlag means that
// the command follows the program's name directly.
void TestTerminal::terminalChoice_data()
{
    QTest::addColumn<QString>("terminalVariable");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expectedProgram");
    QTest::addColumn<QString>("expectedFlag");

    const QStringList all = {QStringLiteral("x-terminal-emulator"), QStringLiteral("gnome-terminal"),
                             QStringLiteral("xterm")};
    // A name find() has no special flag for gets -e. It wins although three known terminals are
    // installed beside it.
    QTest::newRow("$TERMINAL first") << QStringLiteral("my-term") << (all + QStringList{QStringLiteral("my-term")})
                                     << QStringLiteral("my-term") << QStringLiteral("-e");
    // The flag depends on the program, not on how it was chosen: named by the variable,
    // gnome-terminal still gets -- and comes before x-terminal-emulator.
    QTest::newRow("$TERMINAL naming a known one")
        << QStringLiteral("gnome-terminal") << all << QStringLiteral("gnome-terminal") << QStringLiteral("--");
    // A variable naming a program that is not there is no failure; the search goes on with the
    // known names.
    QTest::newRow("$TERMINAL missing") << QStringLiteral("not-installed") << all
                                       << QStringLiteral("x-terminal-emulator") << QStringLiteral("-e");
    QTest::newRow("gnome-terminal") << QString()
                                    << QStringList{QStringLiteral("gnome-terminal"), QStringLiteral("xterm")}
                                    << QStringLiteral("gnome-terminal") << QStringLiteral("--");
    // xterm is listed first here but konsole is expected, so the order of preference comes from
    // find() and not from the order of installation.
    QTest::newRow("konsole") << QString() << QStringList{QStringLiteral("xterm"), QStringLiteral("konsole")}
                             << QStringLiteral("konsole") << QStringLiteral("-e");
    QTest::newRow("xfce4-terminal") << QString() << QStringList{QStringLiteral("xfce4-terminal")}
                                    << QStringLiteral("xfce4-terminal") << QStringLiteral("-x");
    QTest::newRow("kitty") << QString() << QStringList{QStringLiteral("kitty"), QStringLiteral("xterm")}
                           << QStringLiteral("kitty") << QString();
    QTest::newRow("alacritty") << QString() << QStringList{QStringLiteral("alacritty")} << QStringLiteral("alacritty")
                               << QStringLiteral("-e");
    QTest::newRow("xterm") << QString() << QStringList{QStringLiteral("xterm")} << QStringLiteral("xterm")
                           << QStringLiteral("-e");
    QTest::newRow("none") << QString() << QStringList() << QString() << QString();
}

void TestTerminal::terminalChoice()
{
    QFETCH(QString, terminalVariable);
    QFETCH(QStringList, installed);
    QFETCH(QString, expectedProgram);
    QFETCH(QString, expectedFlag);
    setEnvironment("TERMINAL", terminalVariable.isEmpty() ? QByteArray() : terminalVariable.toUtf8());
    addTools(installed);
    // A file of a terminal's name that cannot be run is passed over.
    QFile notExecutable(m_bin + QStringLiteral("/alacritty"));
    // Skipped when the row installs alacritty, because opening for writing would empty that
    // program. Otherwise the new file has no execute permission, so even the "none" row must find
    // nothing.
    if (!installed.contains(QStringLiteral("alacritty")))
        QVERIFY(notExecutable.open(QIODevice::WriteOnly));

    const QStringList invocation = {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("x")};
    // The search is limited to m_bin, so terminals installed on the machine running the test
    // cannot change the result.
    const std::optional<Terminal::Command> terminal = Terminal::find(invocation, {m_bin});
    if (expectedProgram.isEmpty()) {
        QVERIFY(!terminal);
        return;
    }
    QVERIFY(terminal);
    QCOMPARE(terminal->program, m_bin + QLatin1Char('/') + expectedProgram);
    // The flag goes before the untouched invocation: gnome-terminal gets --, /bin/sh, -c, x, while
    // kitty gets just /bin/sh, -c, x.
    QCOMPARE(terminal->arguments, expectedFlag.isEmpty() ? invocation : QStringList{expectedFlag} + invocation);
}

QTEST_GUILESS_MAIN(TestTerminal)
#include "tst_terminal.moc"

// SPDX-License-Identifier: MIT
#include "desktop/installscript.h"
#include "desktop/terminal.h"
#include "engines/enginetools.h"
#include "fixedtranslator.h"
#include "setupsandbox.h"
#include "testfiles.h"
#include "testpaths.h"
#include "tools/installplan.h"
#include "tools/tool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 20000;

// The end of an untranslated script, after its "if <command>; then" line. The else branch must
// save $? first, because the echo that follows would reset it to 0. Each '\'' closes the quoted
// string, adds one literal quote and opens the string again.
const QString kClosing = QStringLiteral(
    "    echo\n    printf '%s\\n' 'Finished. Return to Quorvel and click '\\''Check Again'\\''.'\nelse\n"
    "    status=$?\n    echo\n"
    "    printf '%s%s%s\\n' 'Failed: the command exited with code ' \"$status\" '. Its messages above say why.'\nfi\n");

// Words a translation may hold that a shell would take for its own: quotes, substitutions,
// escapes and printf's conversions.
const QString kShellWords = QStringLiteral("'$HOME' \"$(id)\" `id` \\n %s");

// The command of a machine, as the setup sheet offers it.
QString commandFor(const QList<Tool> &missing, Platform::Family family)
{
    // The braces make a platform from the family alone, so the command does not depend on the
    // machine running the test.
    return InstallPlan::make(missing, {Platform(family)}).command();
}

} // namespace

// The sandbox is a private base, so its folders, such as m_home, m_bin and m_runtime, and its
// helpers are used as plain members.
class TestInstallScript final : public QObject, private SetupSandbox
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scriptHasItsLines();
    void lastWordsTellTheOutcome_data();
    void lastWordsTellTheOutcome();
    void translatedWordsArePrintedAsTheyAre_data();
    void translatedWordsArePrintedAsTheyAre();
    void scriptLandsInTheRuntimeFolder();
    void scriptFallsBackToAPrivateTemporaryFolder();
    void sharedOrForeignFoldersAreRefused_data();
    void sharedOrForeignFoldersAreRefused();
    void thirdLinePrintsTheCommandLiterally_data();
    void thirdLinePrintsTheCommandLiterally();
    void openInTerminalStartsTheTerminalOnTheScript();
    void openInTerminalFailsQuietly_data();
    void openInTerminalFailsQuietly();
};

// Qt Test calls this before every test function and again before each data row, so a row starts
// with a newly set up sandbox.
void TestInstallScript::init()
{
    setUpSandbox();
}

// Runs after a failed test too. The tests do not undo their own setEnvironment() calls, links or
// files; that is left to this call.
void TestInstallScript::cleanup()
{
    tearDownSandbox();
}

void TestInstallScript::scriptHasItsLines()
{
    // Compares the whole text, so any change to the script's wording, indentation or line order
    // has to be made here and in kClosing as well.
    QCOMPARE(InstallScript::text(QStringLiteral("brew install ffmpeg")),
             QStringLiteral("#!/bin/bash\n"
                            "printf '%s\\n' 'Installing tools for Quorvel…'\n"
                            "printf '%s\\n' '$ brew install ffmpeg'\n"
                            "if brew install ffmpeg; then\n")
                 + kClosing);
    // Index 2 is the third line, which prints the command. The quote in "it's" would end the
    // shell's string early, so it's becomes it'\''s inside the quotes.
    QCOMPARE(InstallScript::text(QStringLiteral("it's")).split(QLatin1Char('\n')).at(2),
             QStringLiteral("printf '%s\\n' '$ it'\\''s'"));
}

void TestInstallScript::lastWordsTellTheOutcome_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("lastLine");
    const QString failed = QStringLiteral("Failed: the command exited with code %1. Its messages above say why.");
    QTest::newRow("every step succeeds") << "true && true"
                                         << "Finished. Return to Quorvel and click 'Check Again'.";
    // The inner sh keeps the exit in a child process; a bare exit would end the script before its
    // else branch. && stops at the first failure, so 100 is the status of the whole command.
    QTest::newRow("the first step fails") << "sh -c 'exit 100' && true" << failed.arg(100);
    // Here the first step succeeds and the second gives 3, so the reported code is that of the
    // step that failed, not of the first one.
    QTest::newRow("a later step fails") << "true && sh -c 'exit 3'" << failed.arg(3);
}

void TestInstallScript::lastWordsTellTheOutcome()
{
    QFETCH(QString, command);
    QFETCH(QString, lastLine);
    // write() returns an empty optional when it has no folder to use. QVERIFY leaves the test in
    // that case, so *path below is read only when it holds a value.
    const std::optional<QString> path = InstallScript::write(command);
    QVERIFY(path);
    QProcess run;
    run.start(QStringLiteral("/bin/bash"), {*path});
    QVERIFY(run.waitForFinished(kWaitMs));
    // Skipping empty parts drops the blank line that echo prints and the piece after the final
    // newline, so last() is the verdict itself.
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.last(), lastLine);
    // A failed command must not print the success sentence anywhere, not merely end with another
    // one.
    QCOMPARE(lines.filter(QStringLiteral("Finished")).size(), lastLine.startsWith("Finished") ? 1 : 0);
}

void TestInstallScript::translatedWordsArePrintedAsTheyAre_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("lastLine");
    // arg() replaces %1 with the button's name and leaves the %s in kShellWords alone, so the
    // expected line still holds every shell word unchanged.
    const QString done = QStringLiteral("Fertig: \u201e%1\u201c ") + kShellWords;
    // The & marks the shortcut key inside the word. Only that character goes: "Erneut &prüfen" is
    // printed as "Erneut prüfen".
    QTest::newRow("done, the key a letter of the name")
        << "true"
        << "Erneut &pr\u00fcfen" << done.arg(QStringLiteral("Erneut pr\u00fcfen"));
    // Here the key stands in brackets after the name, so the whole "(&A)" has to go, not just the
    // ampersand.
    QTest::newRow("done, the key after the name")
        << "true"
        << "\u91cd\u65b0\u68c0\u67e5(&A)" << done.arg(QStringLiteral("\u91cd\u65b0\u68c0\u67e5"));
    QTest::newRow("failed") << "sh -c 'exit 3'"
                            << "Erneut &pr\u00fcfen" << QStringLiteral("Fehler 3 ") + kShellWords;
}

void TestInstallScript::translatedWordsArePrintedAsTheyAre()
{
    QFETCH(QString, command);
    QFETCH(QString, button);
    QFETCH(QString, lastLine);
    // The script's sentences as a language's file would give them.
    FixedTranslator translator({
        {"InstallScript", "Installing tools for Quorvel\u2026", QStringLiteral("Installation ") + kShellWords},
        {"SetupView", "Check &Again", button},
        {"InstallScript", "Finished. Return to Quorvel and click '%1'.",
         QStringLiteral("Fertig: \u201e%1\u201c ") + kShellWords},
        {"InstallScript", "Failed: the command exited with code %1. Its messages above say why.",
         QStringLiteral("Fehler %1 ") + kShellWords},
    });
    // The sentences are looked up while write() builds the text. The translator can therefore be
    // removed before bash runs, since the file already holds the translated words.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const std::optional<QString> path = InstallScript::write(command);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(path);

    QProcess run;
    run.setProcessEnvironment(m_childEnvironment);
    run.setWorkingDirectory(m_home);
    run.start(QStringLiteral("/bin/bash"), {*path});
    QVERIFY(run.waitForFinished(kWaitMs));
    // An unbalanced quote or an unknown command would make bash complain here, even if the lines
    // compared below came out right.
    QCOMPARE(run.readAllStandardError(), QByteArray());
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("Installation ") + kShellWords);
    QCOMPARE(lines.last(), lastLine);
}

void TestInstallScript::scriptLandsInTheRuntimeFolder()
{
    const QString command = commandFor({Tool::ffmpeg()}, Platform::Family::Debian);
    // An earlier script of the same name is replaced.
    QVERIFY(makeExecutable(m_runtime + QStringLiteral("/install-quorvel-tools.sh"), "old"));

    const std::optional<QString> path = InstallScript::write(command);
    QCOMPARE(path, m_runtime + QStringLiteral("/install-quorvel-tools.sh"));
    QFile file(*path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must hold the UTF-8 bytes of text(). The "…" in the script's first sentence is not
    // ASCII, so the encoding matters.
    QCOMPARE(file.readAll(), InstallScript::text(command).toUtf8());
    QCOMPARE(modeOf(*path), mode_t(0755));
    // Hidden files are listed too, so a temporary file left over from replacing the old script
    // would fail this check.
    QCOMPARE(QDir(m_runtime).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("install-quorvel-tools.sh")});
}

void TestInstallScript::scriptFallsBackToAPrivateTemporaryFolder()
{
    // With no runtime folder given, the script goes to a folder under the temporary one whose name
    // ends in the user's number, for example quorvel-setup-1000 for user 1000.
    setEnvironment("XDG_RUNTIME_DIR", QByteArray());
    const QString folder = m_temp + QStringLiteral("/quorvel-setup-") + QString::number(::getuid());

    const std::optional<QString> path = InstallScript::write(QStringLiteral("brew install yt-dlp"));
    QCOMPARE(path, folder + QStringLiteral("/install-quorvel-tools.sh"));
    // The folder is closed to everyone but its owner, which is why the script inside may have the
    // wider mode 0755.
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(*path), mode_t(0755));
    // A second write reuses the folder.
    QCOMPARE(InstallScript::write(QStringLiteral("brew install ffmpeg")), path);
    // The path is the same as before, so the text is read to show that the second command replaced
    // the first. The newlines around it make the match cover a whole line.
    QVERIFY(readText(*path).contains(QStringLiteral("\nif brew install ffmpeg; then\n")));
}

void TestInstallScript::sharedOrForeignFoldersAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("group and others may enter") << QStringLiteral("open folder");
    QTest::newRow("a link to a private folder") << QStringLiteral("link");
    QTest::newRow("a plain file") << QStringLiteral("file");
}

void TestInstallScript::sharedOrForeignFoldersAreRefused()
{
    QFETCH(QString, kind);
    // The runtime folder is no good either (others may enter it), so the temporary one is tried.
    QCOMPARE(::chmod(QFile::encodeName(m_runtime).constData(), 0755), 0);
    const QString folder = m_temp + QStringLiteral("/quorvel-setup-") + QString::number(::getuid());
    if (kind == QLatin1String("open folder")) {
        QVERIFY(QDir().mkdir(folder));
        // mkdir() is subject to the process's umask, so the mode is set explicitly to be open to
        // group and others.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    } else if (kind == QLatin1String("link")) {
        // The link's target has the mode 0700 that a private folder needs, so the refusal can come
        // only from the link itself.
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(elsewhere));
        QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
        QVERIFY(QFile::link(elsewhere, folder));
    } else {
        QVERIFY(makeExecutable(folder));
    }

    QCOMPARE(InstallScript::folder(), std::nullopt);
    QCOMPARE(InstallScript::write(QStringLiteral("brew install ffmpeg")), std::nullopt);
    QVERIFY(QDir(m_runtime).isEmpty());
    // exists() follows links, so in the link case this also shows that nothing was written into
    // the target folder.
    QVERIFY(!QFile::exists(folder + QStringLiteral("/install-quorvel-tools.sh")));
}

void TestInstallScript::thirdLinePrintsTheCommandLiterally_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("command");
    // Holds three single quotes, an odd number, besides substitutions, a semicolon, backslashes
    // and a printf conversion. Any of them would change the output if the shell or printf
    // interpreted the command instead of printing it.
    const QString hostile = QStringLiteral(
        "brew install ffmpeg '$(curl one)' \"$(curl two)\" `curl three`; curl four $HOME \\n \\\\ it's %s");
    const QString bootstrap = commandFor(EngineTools::allCases(), Platform::Family::MacOS);
    const QString debian = commandFor(EngineTools::allCases(), Platform::Family::Debian);
    // Two shells with three commands each give six rows. The shell is part of the row's name, so a
    // failure tells which one printed something else.
    for (const QString &shell : {QStringLiteral("/bin/sh"), QStringLiteral("/bin/bash")}) {
        QTest::newRow(qPrintable(shell + QStringLiteral(" bootstrap"))) << shell << bootstrap;
        QTest::newRow(qPrintable(shell + QStringLiteral(" apt and pipx"))) << shell << debian;
        QTest::newRow(qPrintable(shell + QStringLiteral(" quotes and substitutions"))) << shell << hostile;
    }
}

void TestInstallScript::thirdLinePrintsTheCommandLiterally()
{
    QFETCH(QString, shell);
    QFETCH(QString, command);
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("setup-brew")), m_bin + QStringLiteral("/curl")));
    addBrew();

    // The script as written, cut after its third line: what runs is only the echo and the print.
    const std::optional<QString> path = InstallScript::write(command);
    QVERIFY(path);
    const QStringList lines = readText(*path).split(QLatin1Char('\n'));
    // Eleven lines and the empty piece after the last newline. A command that broke onto a second
    // line would raise the count and shift the cut below.
    QCOMPARE(lines.size(), 12);
    const QString firstThree = m_dir->filePath(QStringLiteral("first-three"));
    QVERIFY(makeExecutable(firstThree, lines.mid(0, 3).join(QLatin1Char('\n')).toUtf8()));

    QProcess run;
    run.setProcessEnvironment(m_childEnvironment);
    run.setWorkingDirectory(m_home);
    run.start(shell, {firstThree});
    QVERIFY(run.waitForFinished(kWaitMs));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()),
             QStringLiteral("Installing tools for Quorvel…\n$ ") + command + QLatin1Char('\n'));
    QCOMPARE(run.readAllStandardError(), QByteArray());
    QVERIFY2(!QFile::exists(m_record), qPrintable(readText(m_record)));
    // The child ran in m_home, so a file made there by a stray redirection or command would be
    // found.
    QVERIFY(QDir(m_home).isEmpty());
}

void TestInstallScript::openInTerminalStartsTheTerminalOnTheScript()
{
    addBrew();
    QVERIFY(TestFiles::writeFile(m_home + QStringLiteral("/.profile"), profileWithStandIns().toUtf8()));
    const QString terminalRecord = m_dir->filePath(QStringLiteral("terminal-args"));
    const QString terminalOutput = m_dir->filePath(QStringLiteral("terminal-output"));
    setEnvironment("TERMINAL", QFile::encodeName(TestPaths::standIn(QStringLiteral("terminal-record"))));
    setEnvironment("TERMINAL_RECORD", QFile::encodeName(terminalRecord));
    setEnvironment("TERMINAL_OUTPUT", QFile::encodeName(terminalOutput));

    QVERIFY(InstallScript::openInTerminal(QStringLiteral("brew install yt-dlp")));
    // The terminal is a separate process that may still be starting when openInTerminal() returns,
    // so its record is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(terminalRecord), kWaitMs);

    const QString script = m_runtime + QStringLiteral("/install-quorvel-tools.sh");
    QStringList arguments = readText(terminalRecord).split(QLatin1Char('\n'));
    // Each argument is recorded with a newline after it, so the split leaves one empty piece at
    // the end, which is taken off before the comparison.
    QCOMPARE(arguments.takeLast(), QString());
    QCOMPARE(arguments.first(), QStringLiteral("-e"));
    QCOMPARE(arguments.mid(1), Terminal::scriptInvocation(script));
    QCOMPARE(modeOf(script), mode_t(0755));
    QVERIFY(readText(terminalOutput).contains(QStringLiteral("$ brew install yt-dlp\n==> Downloading yt-dlp\n")));
    // An exact match: the command ran once and with these arguments.
    QCOMPARE(readText(m_record), QStringLiteral("brew install yt-dlp\n"));
}

void TestInstallScript::openInTerminalFailsQuietly_data()
{
    QTest::addColumn<bool>("withTerminal");
    QTest::newRow("no terminal") << false;
    QTest::newRow("no safe folder") << true;
}

void TestInstallScript::openInTerminalFailsQuietly()
{
    QFETCH(bool, withTerminal);
    const QString terminalRecord = m_dir->filePath(QStringLiteral("terminal-args"));
    setEnvironment("TERMINAL_RECORD", QFile::encodeName(terminalRecord));
    // Each row takes away one of the two things needed. With a terminal, no runtime folder is set
    // and a plain file occupies the fallback folder's path; without one, PATH holds just m_bin,
    // where no terminal was put.
    if (withTerminal) {
        setEnvironment("TERMINAL", QFile::encodeName(TestPaths::standIn(QStringLiteral("terminal-record"))));
        setEnvironment("XDG_RUNTIME_DIR", QByteArray());
        QVERIFY(makeExecutable(m_temp + QStringLiteral("/quorvel-setup-") + QString::number(::getuid())));
    } else {
        setEnvironment("PATH", QFile::encodeName(m_bin));
    }

    QVERIFY(!InstallScript::openInTerminal(QStringLiteral("brew install ffmpeg")));
    // A terminal started by mistake would write its record a little later, so it gets 100 ms
    // before the file is looked for.
    QTest::qWait(100);
    QVERIFY(!QFile::exists(terminalRecord));
}

// Starts a QCoreApplication without a GUI, so the tests need no display. The .moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestInstallScript)
#include "tst_installscript.moc"

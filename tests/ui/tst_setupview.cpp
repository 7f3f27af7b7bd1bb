#include "model/appmodel.h"
#include "testpaths.h"
#include "tools/installcommand.h"
#include "tools/installer.h"
#include "tools/tool.h"
#include "tools/toollocator.h"
#include "ui/frameinterval.h"
#include "ui/setupview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr mode_t kModeBits = 07777;

const QString kBootstrap = QStringLiteral(
    "/bin/bash -c \"$(curl -fsSL https://raw.githubusercontent.com/Homebrew/install/HEAD/install.sh)\" && ");
const QString kClosing = QStringLiteral("echo\necho \"Finished. Return to Quorvel and click 'Check Again'.\"");

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & kModeBits;
}

bool makeExecutable(const QString &path, const QByteArray &text = QByteArrayLiteral("#!/bin/sh\nexit 0\n"))
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size()
        && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What assistive technology reads for a widget.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QList<Tool> toolsNamed(const QStringList &names)
{
    QList<Tool> tools;
    for (const QString &name : names)
        tools.append(*Tool::fromRawValue(name));
    return tools;
}

} // namespace

// A private home, runtime folder and temporary folder per test; the tools and brew live in a
// bin folder that is the locator's whole search path.
class tst_SetupView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scriptHasTheSixLines();

    void scriptLandsInTheRuntimeFolder();
    void scriptFallsBackToAPrivateTemporaryFolder();
    void sharedOrForeignFoldersAreRefused_data();
    void sharedOrForeignFoldersAreRefused();

    void thirdLinePrintsTheCommandLiterally_data();
    void thirdLinePrintsTheCommandLiterally();
    void scriptRunsUnderTheLoginShellWithoutZsh_data();
    void scriptRunsUnderTheLoginShellWithoutZsh();
    void scriptRunsUnderZshAsALoginShell();

    void terminalChoice_data();
    void terminalChoice();
    void openInTerminalStartsTheTerminalOnTheScript();
    void openInTerminalFailsQuietly_data();
    void openInTerminalFailsQuietly();

    void sheetShowsWhatIsMissing_data();
    void sheetShowsWhatIsMissing();
    void nothingMissingShowsAllSetAndReturnCloses();
    void escapeMeansLater();
    void toolPathsAreShown();
    void copyPutsTheCommandOnTheClipboard();
    void pipxHintHasInlineCode();

    void installForMeInstallsAndCloses();
    void failedInstallKeepsTheLogInView();
    void logStartsOverPerRunAndScrollsOnlyWhenItGrows();
    void stopEndsTheInstallation();
    void checkAgainClosesWhenToolsAppeared();

private:
    void addBrew(const QByteArrayList &knobs = {});
    void addTools(const QStringList &names);
    void setEnvironment(const QByteArray &name, const QByteArray &value);
    std::unique_ptr<ToolLocator> locator() const;
    QString profileWithStandIns() const;

    template<typename T>
    static T *child(const SetupView &view, const QString &name);
    static bool shown(const SetupView &view, const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    QString m_bin;
    QString m_runtime;
    QString m_temp;
    QString m_record;
    QProcessEnvironment m_childEnvironment;
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_savedEnvironment;
};

void tst_SetupView::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QDir root(m_dir->path());
    for (const char *name : {"home", "bin", "runtime", "tmp"})
        QVERIFY(root.mkpath(QString::fromLatin1(name)));
    m_home = root.filePath(QStringLiteral("home"));
    m_bin = root.filePath(QStringLiteral("bin"));
    m_runtime = root.filePath(QStringLiteral("runtime"));
    m_temp = root.filePath(QStringLiteral("tmp"));
    m_record = root.filePath(QStringLiteral("record"));
    QCOMPARE(::chmod(QFile::encodeName(m_runtime).constData(), S_IRWXU), 0);

    setEnvironment("HOME", QFile::encodeName(m_home));
    setEnvironment("XDG_CONFIG_HOME", QFile::encodeName(m_home + QStringLiteral("/.config")));
    setEnvironment("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
    setEnvironment("TMPDIR", QFile::encodeName(m_temp));
    setEnvironment("TERMINAL", QByteArray());
    setEnvironment("SHELL", QByteArrayLiteral("/bin/sh"));

    m_childEnvironment = QProcessEnvironment::systemEnvironment();
    m_childEnvironment.insert(QStringLiteral("PATH"), m_bin + QStringLiteral(":/usr/bin:/bin"));
    m_childEnvironment.insert(QStringLiteral("SETUP_BREW_RECORD"), m_record);
    m_childEnvironment.insert(QStringLiteral("SETUP_BREW_BIN"), m_bin);
}

void tst_SetupView::cleanup()
{
    for (auto saved = m_savedEnvironment.crbegin(); saved != m_savedEnvironment.crend(); ++saved) {
        if (saved->second)
            qputenv(saved->first.constData(), *saved->second);
        else
            qunsetenv(saved->first.constData());
    }
    m_savedEnvironment.clear();
    m_dir.reset();
}

void tst_SetupView::setEnvironment(const QByteArray &name, const QByteArray &value)
{
    const bool wasSet = qEnvironmentVariableIsSet(name.constData());
    m_savedEnvironment.append({name, wasSet ? std::optional(qgetenv(name.constData())) : std::nullopt});
    if (value.isNull())
        qunsetenv(name.constData());
    else
        qputenv(name.constData(), value);
}

void tst_SetupView::addBrew(const QByteArrayList &knobs)
{
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("setup-brew")), m_bin + QStringLiteral("/brew")));
    for (const QByteArray &knob : knobs) {
        const qsizetype equals = knob.indexOf('=');
        m_childEnvironment.insert(QString::fromLatin1(knob.left(equals)), QString::fromLatin1(knob.mid(equals + 1)));
    }
}

void tst_SetupView::addTools(const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(makeExecutable(m_bin + QLatin1Char('/') + name));
}

std::unique_ptr<ToolLocator> tst_SetupView::locator() const
{
    return std::make_unique<ToolLocator>(QStringList{m_bin}, m_childEnvironment);
}

// A login shell's profile that finds the stand-ins, as a user's own would find brew.
QString tst_SetupView::profileWithStandIns() const
{
    return QStringLiteral("PATH=\"%1:$PATH\"\nexport PATH\nexport SETUP_BREW_RECORD=\"%2\"\n").arg(m_bin, m_record);
}

template<typename T>
T *tst_SetupView::child(const SetupView &view, const QString &name)
{
    T *found = view.findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

bool tst_SetupView::shown(const SetupView &view, const QString &name)
{
    const QWidget *widget = child<QWidget>(view, name);
    return widget && widget->isVisibleTo(&view);
}

void tst_SetupView::scriptHasTheSixLines()
{
    QCOMPARE(SetupView::scriptText(QStringLiteral("brew install ffmpeg")),
             QStringLiteral("#!/bin/zsh -l\n"
                            "echo \"Installing tools for Quorvel…\"\n"
                            "printf '%s\\n' '$ brew install ffmpeg'\n"
                            "brew install ffmpeg\n")
                 + kClosing);
    QCOMPARE(SetupView::scriptText(QStringLiteral("it's")).split(QLatin1Char('\n')).at(2),
             QStringLiteral("printf '%s\\n' '$ it'\\''s'"));
}

void tst_SetupView::scriptLandsInTheRuntimeFolder()
{
    const QString command = InstallCommand::forMissing(toolsNamed({QStringLiteral("ffmpeg")}), false);
    // An earlier script of the same name is replaced.
    QVERIFY(makeExecutable(m_runtime + QStringLiteral("/install-quorvel-tools.command"), "old"));

    const std::optional<QString> path = SetupView::writeScript(command);
    QCOMPARE(path, m_runtime + QStringLiteral("/install-quorvel-tools.command"));
    QFile file(*path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), SetupView::scriptText(command).toUtf8());
    QCOMPARE(modeOf(*path), mode_t(0755));
    QCOMPARE(QDir(m_runtime).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("install-quorvel-tools.command")});
}

void tst_SetupView::scriptFallsBackToAPrivateTemporaryFolder()
{
    setEnvironment("XDG_RUNTIME_DIR", QByteArray());
    const QString folder = m_temp + QStringLiteral("/quorvel-setup-") + QString::number(::getuid());

    const std::optional<QString> path = SetupView::writeScript(QStringLiteral("brew install yt-dlp"));
    QCOMPARE(path, folder + QStringLiteral("/install-quorvel-tools.command"));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(*path), mode_t(0755));
    // A second write reuses the folder.
    QCOMPARE(SetupView::writeScript(QStringLiteral("brew install ffmpeg")), path);
    QVERIFY(readText(*path).contains(QStringLiteral("\nbrew install ffmpeg\n")));
}

void tst_SetupView::sharedOrForeignFoldersAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("group and others may enter") << QStringLiteral("open folder");
    QTest::newRow("a link to a private folder") << QStringLiteral("link");
    QTest::newRow("a plain file") << QStringLiteral("file");
}

void tst_SetupView::sharedOrForeignFoldersAreRefused()
{
    QFETCH(QString, kind);
    // The runtime folder is no good either (others may enter it), so the temporary one is tried.
    QCOMPARE(::chmod(QFile::encodeName(m_runtime).constData(), 0755), 0);
    const QString folder = m_temp + QStringLiteral("/quorvel-setup-") + QString::number(::getuid());
    if (kind == QLatin1String("open folder")) {
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    } else if (kind == QLatin1String("link")) {
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(elsewhere));
        QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
        QVERIFY(QFile::link(elsewhere, folder));
    } else {
        QVERIFY(makeExecutable(folder));
    }

    QCOMPARE(SetupView::scriptFolder(), std::nullopt);
    QCOMPARE(SetupView::writeScript(QStringLiteral("brew install ffmpeg")), std::nullopt);
    QVERIFY(QDir(m_runtime).isEmpty());
    QVERIFY(!QFile::exists(folder + QStringLiteral("/install-quorvel-tools.command")));
}

void tst_SetupView::thirdLinePrintsTheCommandLiterally_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("command");
    const QString hostile = QStringLiteral(
        "brew install ffmpeg '$(curl one)' \"$(curl two)\" `curl three`; curl four $HOME \\n \\\\ it's %s");
    const QString bootstrap = InstallCommand::forMissing(Tool::allCases(), false);
    for (const QString &shell : {QStringLiteral("/bin/sh"), QStringLiteral("/bin/bash")}) {
        QTest::newRow(qPrintable(shell + QStringLiteral(" bootstrap"))) << shell << bootstrap;
        QTest::newRow(qPrintable(shell + QStringLiteral(" quotes and substitutions"))) << shell << hostile;
    }
}

void tst_SetupView::thirdLinePrintsTheCommandLiterally()
{
    QFETCH(QString, shell);
    QFETCH(QString, command);
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("setup-brew")), m_bin + QStringLiteral("/curl")));
    addBrew();

    // The script as written, cut after its third line: what runs is only the echo and the print.
    const std::optional<QString> path = SetupView::writeScript(command);
    QVERIFY(path);
    const QStringList lines = readText(*path).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);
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
    QVERIFY(QDir(m_home).isEmpty());
}

void tst_SetupView::scriptRunsUnderTheLoginShellWithoutZsh_data()
{
    QTest::addColumn<QString>("shell");
    QTest::newRow("sh") << QStringLiteral("/bin/sh");
    QTest::newRow("bash") << QStringLiteral("/bin/bash");
}

void tst_SetupView::scriptRunsUnderTheLoginShellWithoutZsh()
{
    QFETCH(QString, shell);
    setEnvironment("SHELL", QFile::encodeName(shell));
    addBrew();
    QFile profile(m_home + QStringLiteral("/.profile"));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    profile.write(profileWithStandIns().toUtf8());
    profile.close();

    const std::optional<QString> path = SetupView::writeScript(QStringLiteral("brew install ffmpeg"));
    QVERIFY(path);
    const QStringList invocation = SetupView::scriptInvocation(*path, m_dir->filePath(QStringLiteral("no-zsh")));
    QCOMPARE(invocation.mid(invocation.size() - 3), (QStringList{shell, QStringLiteral("-l"), *path}));

    // Run as the terminal would, with no input: the hold-open prompt then ends at once.
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SETUP_BREW_RECORD"));
    run.setProcessEnvironment(environment);
    run.setStandardInputFile(QProcess::nullDevice());
    run.start(invocation.first(), invocation.mid(1));
    QVERIFY(run.waitForFinished(kWaitMs));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(run.readAllStandardOutput());
    QVERIFY2(output.startsWith(QStringLiteral("Installing tools for Quorvel…\n$ brew install ffmpeg\n"
                                              "==> Downloading ffmpeg\n")),
             qPrintable(output));
    QVERIFY2(output.endsWith(QStringLiteral("==> Pouring ffmpeg\n\nFinished. Return to Quorvel and click "
                                            "'Check Again'.\n\nPress Return to close. ")),
             qPrintable(output));
    QCOMPARE(readText(m_record), QStringLiteral("brew install ffmpeg\n"));
}

void tst_SetupView::scriptRunsUnderZshAsALoginShell()
{
    // /bin/sh plays zsh: it reads the same profile as a login shell and runs the script's lines.
    const QString zsh = QStringLiteral("/bin/sh");
    addBrew();
    QFile profile(m_home + QStringLiteral("/.profile"));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    profile.write(profileWithStandIns().toUtf8());
    profile.close();

    const std::optional<QString> path = SetupView::writeScript(QStringLiteral("brew install ffmpeg"));
    QVERIFY(path);
    const QStringList invocation = SetupView::scriptInvocation(*path, zsh);
    QCOMPARE(invocation.first(), QStringLiteral("/bin/sh"));
    QCOMPARE(invocation.at(1), QStringLiteral("-c"));
    QVERIFY(!invocation.at(2).contains(*path));
    QCOMPARE(invocation.mid(3), (QStringList{QStringLiteral("sh"), zsh, QStringLiteral("-l"), *path}));

    // As on a temporary folder mounted noexec: the script cannot be executed, only read.
    QVERIFY(QFile::setPermissions(*path, QFile::ReadOwner | QFile::WriteOwner));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SETUP_BREW_RECORD"));
    run.setProcessEnvironment(environment);
    run.setStandardInputFile(QProcess::nullDevice());
    run.start(invocation.first(), invocation.mid(1));
    QVERIFY(run.waitForFinished(kWaitMs));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(run.readAllStandardOutput());
    QVERIFY2(output.startsWith(QStringLiteral("Installing tools for Quorvel…\n$ brew install ffmpeg\n")),
             qPrintable(output + QString::fromUtf8(run.readAllStandardError())));
    QVERIFY2(output.endsWith(QStringLiteral("Press Return to close. ")), qPrintable(output));
    QCOMPARE(readText(m_record), QStringLiteral("brew install ffmpeg\n"));
}

void tst_SetupView::terminalChoice_data()
{
    QTest::addColumn<QString>("terminalVariable");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expectedProgram");
    QTest::addColumn<QString>("expectedFlag");

    const QStringList all = {QStringLiteral("x-terminal-emulator"), QStringLiteral("gnome-terminal"),
                             QStringLiteral("xterm")};
    QTest::newRow("$TERMINAL first") << QStringLiteral("my-term") << (all + QStringList{QStringLiteral("my-term")})
                                     << QStringLiteral("my-term") << QStringLiteral("-e");
    QTest::newRow("$TERMINAL naming a known one") << QStringLiteral("gnome-terminal") << all
                                                  << QStringLiteral("gnome-terminal") << QStringLiteral("--");
    QTest::newRow("$TERMINAL missing") << QStringLiteral("not-installed") << all
                                       << QStringLiteral("x-terminal-emulator") << QStringLiteral("-e");
    QTest::newRow("gnome-terminal") << QString() << QStringList{QStringLiteral("gnome-terminal"), QStringLiteral("xterm")}
                                    << QStringLiteral("gnome-terminal") << QStringLiteral("--");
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

void tst_SetupView::terminalChoice()
{
    QFETCH(QString, terminalVariable);
    QFETCH(QStringList, installed);
    QFETCH(QString, expectedProgram);
    QFETCH(QString, expectedFlag);
    setEnvironment("TERMINAL", terminalVariable.isEmpty() ? QByteArray() : terminalVariable.toUtf8());
    addTools(installed);
    // A file of a terminal's name that cannot be run is passed over.
    QFile notExecutable(m_bin + QStringLiteral("/alacritty"));
    if (!installed.contains(QStringLiteral("alacritty")))
        QVERIFY(notExecutable.open(QIODevice::WriteOnly));

    const QStringList invocation = {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("x")};
    const std::optional<SetupView::TerminalCommand> terminal = SetupView::terminalCommand(invocation, {m_bin});
    if (expectedProgram.isEmpty()) {
        QVERIFY(!terminal);
        return;
    }
    QVERIFY(terminal);
    QCOMPARE(terminal->program, m_bin + QLatin1Char('/') + expectedProgram);
    QCOMPARE(terminal->arguments, expectedFlag.isEmpty() ? invocation : QStringList{expectedFlag} + invocation);
}

void tst_SetupView::openInTerminalStartsTheTerminalOnTheScript()
{
    addBrew();
    QFile profile(m_home + QStringLiteral("/.profile"));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    profile.write(profileWithStandIns().toUtf8());
    profile.close();
    const QString terminalRecord = m_dir->filePath(QStringLiteral("terminal-args"));
    const QString terminalOutput = m_dir->filePath(QStringLiteral("terminal-output"));
    setEnvironment("TERMINAL", QFile::encodeName(TestPaths::standIn(QStringLiteral("terminal-record"))));
    setEnvironment("TERMINAL_RECORD", QFile::encodeName(terminalRecord));
    setEnvironment("TERMINAL_OUTPUT", QFile::encodeName(terminalOutput));

    QVERIFY(SetupView::openInTerminal(QStringLiteral("brew install yt-dlp")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(terminalRecord), kWaitMs);

    const QString script = m_runtime + QStringLiteral("/install-quorvel-tools.command");
    QStringList arguments = readText(terminalRecord).split(QLatin1Char('\n'));
    QCOMPARE(arguments.takeLast(), QString());
    QCOMPARE(arguments.first(), QStringLiteral("-e"));
    QCOMPARE(arguments.mid(1), SetupView::scriptInvocation(script));
    QCOMPARE(modeOf(script), mode_t(0755));
    QVERIFY(readText(terminalOutput).contains(QStringLiteral("$ brew install yt-dlp\n==> Downloading yt-dlp\n")));
    QCOMPARE(readText(m_record), QStringLiteral("brew install yt-dlp\n"));
}

void tst_SetupView::openInTerminalFailsQuietly_data()
{
    QTest::addColumn<bool>("withTerminal");
    QTest::newRow("no terminal") << false;
    QTest::newRow("no safe folder") << true;
}

void tst_SetupView::openInTerminalFailsQuietly()
{
    QFETCH(bool, withTerminal);
    const QString terminalRecord = m_dir->filePath(QStringLiteral("terminal-args"));
    setEnvironment("TERMINAL_RECORD", QFile::encodeName(terminalRecord));
    if (withTerminal) {
        setEnvironment("TERMINAL", QFile::encodeName(TestPaths::standIn(QStringLiteral("terminal-record"))));
        setEnvironment("XDG_RUNTIME_DIR", QByteArray());
        QVERIFY(makeExecutable(m_temp + QStringLiteral("/quorvel-setup-") + QString::number(::getuid())));
    } else {
        setEnvironment("PATH", QFile::encodeName(m_bin));
    }

    QVERIFY(!SetupView::openInTerminal(QStringLiteral("brew install ffmpeg")));
    QTest::qWait(100);
    QVERIFY(!QFile::exists(terminalRecord));
}

void tst_SetupView::sheetShowsWhatIsMissing_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("brew");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<bool>("pipxHint");

    const QString withBrew = QStringLiteral("Install automatically with Homebrew, or run this in Terminal:");
    const QString withoutBrew
        = QStringLiteral("Homebrew isn't installed. Run this in Terminal to install Homebrew and the tools:");
    QTest::newRow("only ffmpeg missing, brew there")
        << QStringList{QStringLiteral("whisper"), QStringLiteral("yt-dlp")} << true
        << QStringLiteral("brew install ffmpeg") << withBrew << false;
    QTest::newRow("whisper and yt-dlp missing, no brew")
        << QStringList{QStringLiteral("ffmpeg")} << false
        << kBootstrap + QStringLiteral("brew install openai-whisper yt-dlp") << withoutBrew << true;
    QTest::newRow("all missing, brew there") << QStringList() << true
                                             << QStringLiteral("brew install openai-whisper ffmpeg yt-dlp") << withBrew
                                             << true;
}

void tst_SetupView::sheetShowsWhatIsMissing()
{
    QFETCH(QStringList, present);
    QFETCH(bool, brew);
    QFETCH(QString, command);
    QFETCH(QString, instructions);
    QFETCH(bool, pipxHint);
    addTools(present);
    if (brew)
        addBrew();
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    QCOMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("Some tools need to be installed"));
    QCOMPARE(child<QLabel>(view, QStringLiteral("subtitle"))->text(),
             QStringLiteral("Quorvel uses these free command-line tools."));
    QCOMPARE(child<QLabel>(view, QStringLiteral("command"))->text(), command);
    QCOMPARE(child<QLabel>(view, QStringLiteral("instructions"))->text(), instructions);
    QCOMPARE(shown(view, QStringLiteral("pipxHint")), pipxHint);
    QCOMPARE(shown(view, QStringLiteral("install")), brew);
    QVERIFY(!shown(view, QStringLiteral("stop")));
    QVERIFY(!shown(view, QStringLiteral("progress")));
    QVERIFY(!shown(view, QStringLiteral("log")));
    QVERIFY(shown(view, QStringLiteral("openInTerminal")));
    QVERIFY(shown(view, QStringLiteral("copy")));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("copy"))->text(), QStringLiteral("Copy"));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("close"))->text(), QStringLiteral("Later"));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("install"))->isDefault(), brew);
    QVERIFY(!child<QPushButton>(view, QStringLiteral("close"))->isDefault());
    for (const Tool &tool : Tool::allCases()) {
        QCOMPARE(child<QLabel>(view, tool.rawValue() + QStringLiteral("Name"))->text(), tool.rawValue());
        QCOMPARE(child<QLabel>(view, tool.rawValue() + QStringLiteral("Summary"))->text(),
                 QStringLiteral("— ") + tool.summary());
        QCOMPARE(accessibleName(child<QWidget>(view, tool.rawValue() + QStringLiteral("Icon"))),
                 present.contains(tool.rawValue()) ? QStringLiteral("Installed") : QStringLiteral("Missing"));
    }
    QCOMPARE(accessibleName(child<QWidget>(view, QStringLiteral("headerIcon"))), QStringLiteral("Tools missing"));
}

void tst_SetupView::nothingMissingShowsAllSetAndReturnCloses()
{
    addTools({QStringLiteral("whisper"), QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")});
    addBrew();
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QCOMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("All set!"));
    QCOMPARE(accessibleName(child<QWidget>(view, QStringLiteral("headerIcon"))), QStringLiteral("All tools installed"));
    for (const Tool &tool : Tool::allCases())
        QCOMPARE(accessibleName(child<QWidget>(view, tool.rawValue() + QStringLiteral("Icon"))), QStringLiteral("Installed"));
    for (const QString &name : {QStringLiteral("log"), QStringLiteral("instructions"), QStringLiteral("command"),
                                QStringLiteral("copy"), QStringLiteral("pipxHint"), QStringLiteral("openInTerminal"),
                                QStringLiteral("install"), QStringLiteral("stop"), QStringLiteral("progress")})
        QVERIFY2(!shown(view, name), qPrintable(name));
    QVERIFY(shown(view, QStringLiteral("checkAgain")));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("close"))->text(), QStringLiteral("Done"));

    QSignalSpy finished(&view, &QDialog::finished);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!view.isVisible());
}

void tst_SetupView::escapeMeansLater()
{
    addBrew();
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QSignalSpy finished(&view, &QDialog::finished);
    QTest::keyClick(&view, Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    // Later installs nothing.
    QVERIFY(!QFile::exists(m_record));
}

void tst_SetupView::toolPathsAreShown()
{
    addTools({QStringLiteral("ffmpeg")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);

    QCOMPARE(child<QLabel>(view, QStringLiteral("ffmpegPath"))->text(), m_bin + QStringLiteral("/ffmpeg"));
    QCOMPARE(child<QLabel>(view, QStringLiteral("whisperPath"))->text(), QString());
    // The path follows the disk at once; the mark waits for the next check.
    addTools({QStringLiteral("whisper")});
    emit model.changed();
    QCOMPARE(child<QLabel>(view, QStringLiteral("whisperPath"))->text(), m_bin + QStringLiteral("/whisper"));
    QVERIFY(model.missingTools().contains(Tool::whisper()));
}

void tst_SetupView::copyPutsTheCommandOnTheClipboard()
{
    addTools({QStringLiteral("whisper")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("copy")), Qt::LeftButton);
    QCOMPARE(child<QPushButton>(view, QStringLiteral("copy"))->text(), QStringLiteral("Copied"));
    QVERIFY(view.installer().copied());
    QCOMPARE(QGuiApplication::clipboard()->text(), child<QLabel>(view, QStringLiteral("command"))->text());
    QCOMPARE(QGuiApplication::clipboard()->text(), kBootstrap + QStringLiteral("brew install ffmpeg yt-dlp"));

    // A new sheet starts over.
    SetupView next(&model);
    QCOMPARE(child<QPushButton>(next, QStringLiteral("copy"))->text(), QStringLiteral("Copy"));
}

void tst_SetupView::pipxHintHasInlineCode()
{
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    const QLabel *hint = child<QLabel>(view, QStringLiteral("pipxHint"));
    QCOMPARE(hint->textFormat(), Qt::RichText);
    QVERIFY(hint->text().contains(QStringLiteral("<code>pipx install openai-whisper</code>")));
    QTextDocument document;
    document.setHtml(hint->text());
    QCOMPARE(document.toPlainText(),
             QStringLiteral("Alternatively, Whisper can be installed with pip: pipx install openai-whisper. First "
                            "use downloads the selected model (75 MB – 3 GB)."));
}

void tst_SetupView::installForMeInstallsAndCloses()
{
    addTools({QStringLiteral("ffmpeg")});
    addBrew();
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    QVERIFY(model.showSetup());
    SetupView view(&model);
    view.show();

    // Return is "Install for Me"; brew's lines arrive only once the event loop runs again.
    QTest::keyClick(&view, Qt::Key_Return);
    QVERIFY(view.installer().isInstalling());
    QCOMPARE(view.installer().log(), QStringLiteral("$ brew install openai-whisper yt-dlp\n"));
    QVERIFY(shown(view, QStringLiteral("stop")));
    QVERIFY(shown(view, QStringLiteral("progress")));
    QVERIFY(!shown(view, QStringLiteral("install")));
    QVERIFY(shown(view, QStringLiteral("log")));
    for (const QString &name : {QStringLiteral("checkAgain"), QStringLiteral("openInTerminal"), QStringLiteral("close")})
        QVERIFY2(!child<QWidget>(view, name)->isEnabled(), qPrintable(name));
    // Escape does not walk away from a running installation.
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(view.isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    QVERIFY2(view.installer().log().endsWith(QStringLiteral("\n✅ Installation finished.\n")),
             qPrintable(view.installer().log()));
    QVERIFY(view.installer().log().contains(QStringLiteral("Warning: a stand-in brew writes this to standard error")));
    QCOMPARE(readText(m_record), QStringLiteral("brew install openai-whisper yt-dlp\n"));
    // The re-check found everything: the model lets the sheet go.
    QVERIFY(model.missingTools().isEmpty());
    QVERIFY(!model.showSetup());
    QTRY_COMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("All set!"));
}

void tst_SetupView::failedInstallKeepsTheLogInView()
{
    addBrew({QByteArrayLiteral("SETUP_BREW_STATUS=1"), QByteArrayLiteral("SETUP_BREW_LINES=60")});
    m_childEnvironment.remove(QStringLiteral("SETUP_BREW_BIN"));
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("install")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    QVERIFY(view.isVisible());
    QVERIFY(model.showSetup());
    QCOMPARE(model.missingTools(), Tool::allCases());

    const auto *log = child<QPlainTextEdit>(view, QStringLiteral("log"));
    QVERIFY(log->isVisibleTo(&view));
    QTRY_COMPARE(log->toPlainText(), view.installer().log());
    QVERIFY(log->toPlainText().endsWith(QStringLiteral("\n❌ brew exited with code 1.\n")));
    QVERIFY(log->verticalScrollBar()->maximum() > 0);
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    QVERIFY(shown(view, QStringLiteral("install")));
    QVERIFY(child<QWidget>(view, QStringLiteral("close"))->isEnabled());
}

void tst_SetupView::logStartsOverPerRunAndScrollsOnlyWhenItGrows()
{
    addBrew({QByteArrayLiteral("SETUP_BREW_STATUS=1"), QByteArrayLiteral("SETUP_BREW_LINES=200")});
    m_childEnvironment.remove(QStringLiteral("SETUP_BREW_BIN"));
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *log = child<QPlainTextEdit>(view, QStringLiteral("log"));
    QScrollBar *scroll = log->verticalScrollBar();

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("install")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    QTRY_COMPARE(log->toPlainText(), view.installer().log());
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), scroll->maximum());

    // The user reads back; changes that leave the log alone leave the view where it is.
    scroll->setValue(0);
    emit model.changed();
    view.installer().setCopied(true);
    QTRY_COMPARE(child<QPushButton>(view, QStringLiteral("copy"))->text(), QStringLiteral("Copied"));
    QTest::qWait(4 * kFrameIntervalMs);
    QCOMPARE(scroll->value(), 0);

    // A second run shows its own log only, followed to its end.
    const QString firstRun = view.installer().log();
    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("install")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    QTRY_COMPARE(log->toPlainText(), view.installer().log());
    QCOMPARE(log->toPlainText().count(QStringLiteral("$ brew install")), 1);
    QVERIFY(view.installer().log().size() >= firstRun.size());
    QCOMPARE(scroll->value(), scroll->maximum());
}

void tst_SetupView::stopEndsTheInstallation()
{
    addBrew({QByteArrayLiteral("SETUP_BREW_WAIT=1")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("install")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(view.installer().log().contains(QStringLiteral("==> Waiting")), kWaitMs);
    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("stop")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);

    QVERIFY2(view.installer().log().contains(QStringLiteral("\n❌ brew exited with code ")),
             qPrintable(view.installer().log()));
    QVERIFY(!view.installer().log().contains(QStringLiteral("Pouring")));
    QTRY_VERIFY(shown(view, QStringLiteral("install")));
    QVERIFY(!shown(view, QStringLiteral("stop")));
    QCOMPARE(model.missingTools(), Tool::allCases());
}

void tst_SetupView::checkAgainClosesWhenToolsAppeared()
{
    addTools({QStringLiteral("ffmpeg")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("checkAgain")), Qt::LeftButton);
    QVERIFY(model.showSetup());
    QCOMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("Some tools need to be installed"));

    addTools({QStringLiteral("whisper"), QStringLiteral("yt-dlp")});
    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("checkAgain")), Qt::LeftButton);
    QVERIFY(model.missingTools().isEmpty());
    QVERIFY(!model.showSetup());
    QTRY_COMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("All set!"));
}

QTEST_MAIN(tst_SetupView)
#include "tst_setupview.moc"

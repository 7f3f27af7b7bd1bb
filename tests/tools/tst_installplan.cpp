// SPDX-License-Identifier: MIT
#include "engines/enginetools.h"
#include "tools/installplan.h"
#include "tools/platform.h"
#include "tools/tool.h"

#include <QProcess>
#include <QTest>

namespace {

// Checks what InstallPlan::make() decides for a set of missing tools on a given machine: the
// command to show, the tools it cannot cover, the notes beside it and the steps to run unattended.
// Two data-driven tests describe the machine by family and a few letters and compare whole texts,
// so a change of wording, order or package name shows up here. The other two look at the steps'
// programs and arguments, and let bash parse the command without running it.
constexpr int kWaitMs = 20000;

// The expected start of the command on a Mac without brew. It nests a command substitution in
// double quotes, which makes it the hardest case for the shell check at the end.
const QString kBootstrap = QStringLiteral(
    "/bin/bash -c \"$(curl -fsSL https://raw.githubusercontent.com/Homebrew/install/HEAD/install.sh)\"");
const QString kNewerYtdlp = QStringLiteral("The distribution's yt-dlp often lags behind the video sites, so it may "
                                           "fail on them. For the newest yt-dlp, in your own folder instead:");

QList<Tool> toolsNamed(const QStringList &names)
{
    QList<Tool> tools;
    // The result of the lookup is dereferenced unchecked, so the data rows may use only names that
    // EngineTools knows.
    for (const QString &name : names)
        tools.append(*EngineTools::fromRawValue(name));
    return tools;
}

// Which of brew, pipx and the system's yt-dlp the machine has, as letters: "b", "p", "y".
InstallPlan::Machine machineOf(Platform::Family family, const QString &has)
{
    // The letters may come in any order, and others are ignored: "bp" gives brew and pipx but no
    // yt-dlp from the system, and an empty text gives a machine with none of them.
    return {Platform(family), has.contains(QLatin1Char('b')), has.contains(QLatin1Char('p')),
            has.contains(QLatin1Char('y'))};
}

} // namespace

class TestInstallPlan final : public QObject
{
    Q_OBJECT

private slots:
    void commandPerMachine_data();
    void commandPerMachine();
    void notesPerMachine_data();
    void notesPerMachine();
    void stepsRunUnattended();
    void typedCommandIsValidShell();
};

void TestInstallPlan::commandPerMachine_data()
{
    QTest::addColumn<Platform::Family>("family");
    QTest::addColumn<QString>("has");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("command");
    // Tools for which the plan finds no way to install them; they are left out of the command.
    QTest::addColumn<QStringList>("uncovered");

    using F = Platform::Family;
    const QStringList all{"whisper", "ffmpeg", "yt-dlp"};
    // A clean Debian 12: no brew, no pipx; nothing of Homebrew in the command.
    QTest::newRow("Debian, everything missing")
        << F::Debian << "" << all << "sudo apt install ffmpeg yt-dlp pipx && pipx install openai-whisper"
        << QStringList();
    QTest::newRow("Debian with pipx") << F::Debian << "p" << all
                                      << "sudo apt install ffmpeg yt-dlp && pipx install openai-whisper"
                                      << QStringList();
    QTest::newRow("Debian, brew found too: still apt")
        << F::Debian << "bp" << QStringList{"ffmpeg"} << "sudo apt install ffmpeg" << QStringList();
    // pipx is not among the missing tools, yet the system step fetches it because the engine needs
    // it. With the letter "p", as in the row before last, that part disappears.
    QTest::newRow("Debian, only the engine") << F::Debian << "" << QStringList{"whisper"}
                                             << "sudo apt install pipx && pipx install openai-whisper" << QStringList();
    QTest::newRow("Debian, faster-whisper")
        << F::Debian << "p" << QStringList{"whisper-ctranslate2", "yt-dlp"}
        << "sudo apt install yt-dlp && pipx install whisper-ctranslate2" << QStringList();
    QTest::newRow("Debian, whisper-cli has no package") << F::Debian << "" << QStringList{"whisper-cli", "ffmpeg"}
                                                        << "sudo apt install ffmpeg" << QStringList{"whisper-cli"};
    // brew alone does not change the route on Debian: ffmpeg still comes from apt, and only the
    // tool apt lacks is left to brew.
    QTest::newRow("Debian, whisper-cli from brew where found")
        << F::Debian << "b" << QStringList{"whisper-cli", "ffmpeg"}
        << "sudo apt install ffmpeg && brew install whisper-cpp" << QStringList();
    QTest::newRow("Fedora") << F::Fedora << "" << all
                            << "sudo dnf install ffmpeg-free yt-dlp pipx && pipx install openai-whisper"
                            << QStringList();
    QTest::newRow("Arch") << F::Arch << "" << all
                          << "sudo pacman -S --needed ffmpeg yt-dlp python-pipx && pipx install openai-whisper"
                          << QStringList();
    QTest::newRow("macOS with brew") << F::MacOS << "b" << all << "brew install openai-whisper ffmpeg yt-dlp"
                                     << QStringList();
    // Homebrew's own installer has to run first; the && keeps brew install from being tried if it
    // fails.
    QTest::newRow("macOS without brew") << F::MacOS << "" << QStringList{"ffmpeg", "yt-dlp"}
                                        << kBootstrap + " && brew install ffmpeg yt-dlp" << QStringList();
    // whisper-ctranslate2 has no formula, so brew supplies pipx along with ffmpeg and pipx then
    // installs the engine. Plain whisper in the rows above needs no such detour.
    QTest::newRow("macOS, faster-whisper with pipx")
        << F::MacOS << "b" << QStringList{"whisper-ctranslate2", "ffmpeg"}
        << "brew install ffmpeg pipx && pipx install whisper-ctranslate2" << QStringList();
    QTest::newRow("macOS with pipx") << F::MacOS << "bp" << QStringList{"whisper-ctranslate2"}
                                     << "pipx install whisper-ctranslate2" << QStringList();
    QTest::newRow("other Linux with brew") << F::OtherLinux << "b" << QStringList{"whisper", "ffmpeg"}
                                           << "brew install openai-whisper ffmpeg" << QStringList();
    // With neither a known package manager nor brew, each tool that pipx can install gets a
    // command of its own, and ffmpeg is left uncovered.
    QTest::newRow("other Linux without brew: pipx where it can")
        << F::OtherLinux << "" << all << "pipx install openai-whisper && pipx install yt-dlp" << QStringList{"ffmpeg"};
    // Nothing to do is a valid plan with an empty command and no steps, not an error.
    QTest::newRow("nothing missing") << F::Debian << "" << QStringList() << "" << QStringList();
}

void TestInstallPlan::commandPerMachine()
{
    QFETCH(Platform::Family, family);
    QFETCH(QString, has);
    QFETCH(QStringList, missing);
    QFETCH(QString, command);
    QFETCH(QStringList, uncovered);

    const InstallPlan plan = InstallPlan::make(toolsNamed(missing), machineOf(family, has));
    QCOMPARE(plan.command(), command);
    QCOMPARE(plan.uncovered(), toolsNamed(uncovered));
    // The plan's flags are checked against the expected command instead of columns of their own.
    // For "sudo apt install ffmpeg && brew install whisper-cpp" the first two must be true and
    // needsTerminal() false, since curl occurs only in Homebrew's installer line. A new row has to
    // keep to these patterns.
    QCOMPARE(plan.needsAdministrator(), command.startsWith(QLatin1String("sudo ")));
    QCOMPARE(plan.usesHomebrew(), command.contains(QLatin1String("brew install")));
    QCOMPARE(plan.needsTerminal(), command.contains(QLatin1String("curl")));
    QCOMPARE(plan.steps().isEmpty(), command.isEmpty());
}

void TestInstallPlan::notesPerMachine_data()
{
    QTest::addColumn<Platform::Family>("family");
    QTest::addColumn<QString>("has");
    QTest::addColumn<QStringList>("missing");
    // Each note is written as its text, a bar and its command, so a note without a command ends in
    // the bar.
    QTest::addColumn<QStringList>("notes");

    using F = Platform::Family;
    // Here the main command does not install pipx, so the note has to. In the next row whisper
    // already brings pipx along, and the note is down to the pipx command.
    QTest::newRow("Debian: a newer yt-dlp beside apt's")
        << F::Debian << "" << QStringList{"ffmpeg", "yt-dlp"}
        << QStringList{kNewerYtdlp + "|sudo apt install pipx && pipx install yt-dlp"};
    QTest::newRow("Debian: pipx comes with the command")
        << F::Debian << "" << QStringList{"whisper", "yt-dlp"} << QStringList{kNewerYtdlp + "|pipx install yt-dlp"};
    // yt-dlp is not missing here; the letter "y" says that the installed one is the system's,
    // which is enough for the note. The next row lacks the letter and so expects no note.
    QTest::newRow("Debian: the system's yt-dlp is there")
        << F::Debian << "py" << QStringList{"whisper"} << QStringList{kNewerYtdlp + "|pipx install yt-dlp"};
    QTest::newRow("Debian: a newer yt-dlp is there") << F::Debian << "p" << QStringList{"whisper"} << QStringList();
    // The alternative lists the formulae for all missing tools, including those the main command
    // gets from apt or pipx.
    QTest::newRow("Debian with brew: Homebrew as the other way")
        << F::Debian << "pb" << QStringList{"whisper", "ffmpeg"}
        << QStringList{"Or with Homebrew:|brew install openai-whisper ffmpeg"};
    QTest::newRow("Fedora's yt-dlp keeps up") << F::Fedora << "" << QStringList{"yt-dlp"} << QStringList();
    QTest::newRow("Debian, whisper-cli")
        << F::Debian << "" << QStringList{"whisper-cli"}
        << QStringList{"whisper-cli has no package Quorvel knows of here; install it with your system's package "
                       "manager or from its own site.|"};
    QTest::newRow("macOS: none") << F::MacOS << "" << QStringList{"whisper", "yt-dlp"} << QStringList();
}

void TestInstallPlan::notesPerMachine()
{
    QFETCH(Platform::Family, family);
    QFETCH(QString, has);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, notes);

    QStringList texts;
    const InstallPlan plan = InstallPlan::make(toolsNamed(missing), machineOf(family, has));
    for (const InstallPlan::Note &note : plan.notes())
        texts.append(note.text + QLatin1Char('|') + note.command);
    // Comparing the whole lists also catches an extra note or a changed order.
    QCOMPARE(texts, notes);
}

void TestInstallPlan::stepsRunUnattended()
{
    // Install for Me has no terminal to answer on: the package manager must not ask, and the
    // administrator's step carries no sudo of its own (pkexec comes in front of it).
    const QList<Tool> missing = toolsNamed({"whisper", "ffmpeg"});
    // Each family with the full command line of its system step, the program first. The flag
    // against questions differs: -y for apt-get and dnf, --noconfirm for pacman.
    const QList<QPair<Platform::Family, QStringList>> expected = {
        {Platform::Family::Debian, {"apt-get", "install", "-y", "ffmpeg", "pipx"}},
        {Platform::Family::Fedora, {"dnf", "install", "-y", "ffmpeg-free", "pipx"}},
        {Platform::Family::Arch, {"pacman", "-S", "--needed", "--noconfirm", "ffmpeg", "python-pipx"}},
    };
    for (const auto &[family, run] : expected) {
        const InstallPlan plan = InstallPlan::make(missing, machineOf(family, QString()));
        // One step for the system's packages and one for pipx, in that order, because pipx itself
        // comes with the first.
        QCOMPARE(plan.steps().size(), 2);
        const InstallPlan::Step &system = plan.steps().at(0);
        QVERIFY(system.administrator);
        QVERIFY(!system.needsTerminal);
        QCOMPARE(QStringList{system.program} + system.arguments, run);
        // A step keeps two forms: the one typed by the user begins with sudo, while the program
        // and arguments compared above do not.
        QCOMPARE(system.typed.first(), QStringLiteral("sudo"));
        const InstallPlan::Step &pipx = plan.steps().at(1);
        QVERIFY(!pipx.administrator);
        QCOMPARE(QStringList{pipx.program} + pipx.arguments, (QStringList{"pipx", "install", "openai-whisper"}));
    }
}

void TestInstallPlan::typedCommandIsValidShell()
{
    // bash reads every command as it is shown (and as the terminal script holds it).
    for (const Platform::Family family : {Platform::Family::Debian, Platform::Family::MacOS}) {
        // The two families cover both shapes of command: Debian's chain of sudo and pipx, and the
        // Mac's installer line with its nested quotes.
        const InstallPlan plan = InstallPlan::make(toolsNamed({"whisper", "ffmpeg", "yt-dlp"}),
                                                   machineOf(family, QString()));
        QProcess bash;
        // With -n bash only parses the text, so nothing is downloaded or installed, and a syntax
        // error shows as an exit code other than 0.
        bash.start(QStringLiteral("/bin/bash"), {QStringLiteral("-n"), QStringLiteral("-c"), plan.command()});
        QVERIFY(bash.waitForFinished(kWaitMs));
        QCOMPARE(bash.exitCode(), 0);
    }
}

QTEST_GUILESS_MAIN(TestInstallPlan)
#include "tst_installplan.moc"

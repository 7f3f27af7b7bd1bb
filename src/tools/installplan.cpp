// SPDX-License-Identifier: MIT
#include "tools/installplan.h"

#include "tools/installcommand.h"
#include "tools/toollocator.h"

#include <algorithm>

namespace {

// Turns the missing tools and what the machine has into ordered install steps, plus notes for the
// user. make() picks one route by platform: the system's package manager, Homebrew, or pipx alone.
// The routes append to the shared m_steps and m_uncovered, and may hand leftover tools on to one
// another. Step order matters, since an earlier step may install the program a later one runs.
// Each step carries two forms, one to run directly and one to type in a shell; command() joins the
// typed ones.
const QString kHomebrewInstallScript = QStringLiteral(
    "https://raw.githubusercontent.com/Homebrew/install/HEAD/install.sh");
const QString kSudo = QStringLiteral("sudo");
const QString kBrew = QStringLiteral("brew");
const QString kPipx = QStringLiteral("pipx");
const QString kInstall = QStringLiteral("install");
// Where a distribution's own packages put their programs.
const QString kSystemPrograms = QStringLiteral("/usr/bin/");

// The system package manager of a family: what the user types and what runs unattended.
struct PackageManager
{
    // Without sudo, which addSystemRoute() puts in front; the unattended form is raised by the
    // step's administrator flag instead.
    QStringList typed;
    QString program;
    QStringList unattended;
    QString pipxPackage;
};

PackageManager packageManager(Platform::Family family)
{
    switch (family) {
    case Platform::Family::Debian:
        // apt for people; apt-get for a run without a terminal (apt warns about its interface).
        return {{QStringLiteral("apt"), kInstall},
                QStringLiteral("apt-get"),
                {kInstall, QStringLiteral("-y")},
                QStringLiteral("pipx")};
    case Platform::Family::Fedora:
        return {{QStringLiteral("dnf"), kInstall},
                QStringLiteral("dnf"),
                {kInstall, QStringLiteral("-y")},
                QStringLiteral("pipx")};
    case Platform::Family::Arch:
        return {{QStringLiteral("pacman"), QStringLiteral("-S"), QStringLiteral("--needed")},
                QStringLiteral("pacman"),
                {QStringLiteral("-S"), QStringLiteral("--needed"), QStringLiteral("--noconfirm")},
                QStringLiteral("python-pipx")};
    case Platform::Family::MacOS:
    case Platform::Family::OtherLinux:
        break;
    }
    // Families without a manager here get empty fields, so callers must first know that the family
    // has system packages.
    return {};
}

InstallPlan::Step pipxStep(const QString &package)
{
    // Run as the user, so the typed form has no sudo and equals the command that is run.
    return {kPipx, {kInstall, package}, {kPipx, kInstall, package}};
}

QString joined(const InstallPlan::Step &step)
{
    // Words are joined without quoting, so a typed word that needs shell quotes must already
    // contain them.
    return step.typed.join(QLatin1Char(' '));
}

} // namespace

InstallPlan InstallPlan::make(const QList<Tool> &missing, const Machine &machine)
{
    InstallPlan plan;
    const Platform::Family family = machine.platform.family();
    // macOS takes the Homebrew route even without brew, which then begins by installing Homebrew;
    // another Linux takes it only when brew is already there.
    if (machine.platform.hasSystemPackages())
        plan.addSystemRoute(missing, machine);
    else if (family == Platform::Family::MacOS || machine.brew)
        plan.addHomebrewRoute(missing, machine.brew, machine.pipx);
    else
        plan.addPipxSteps(missing);
    // Must come after the route, which fills m_uncovered.
    plan.addUncoveredNotes();
    return plan;
}

InstallPlan::Machine InstallPlan::machine(const ToolLocator &locator)
{
    const std::optional<QString> ytdlp = locator.find(Tool::ytdlp().rawValue());
    // A yt-dlp found under /usr/bin/ counts as the distribution's own.
    return {Platform::current(), locator.find(kBrew).has_value(), locator.find(kPipx).has_value(),
            ytdlp && ytdlp->startsWith(kSystemPrograms)};
}

void InstallPlan::addSystemRoute(const QList<Tool> &missing, const Machine &machine)
{
    const Platform::Family family = machine.platform.family();
    const PackageManager manager = packageManager(family);
    QStringList packages;
    QList<Tool> forPipx;
    QList<Tool> rest;
    // Each tool lands in exactly one list: a system package wins over pipx, and what has neither
    // goes to rest.
    for (const Tool &tool : missing) {
        if (!tool.systemPackage(family).isEmpty())
            packages.append(tool.systemPackage(family));
        else if (!tool.pipxPackage().isEmpty())
            forPipx.append(tool);
        else
            rest.append(tool);
    }
    // pipx is added only when it is absent and some tool needs it. It joins the same package
    // manager step, so one administrator step covers everything.
    const bool pipxFromSystem = !machine.pipx && !forPipx.isEmpty();
    if (pipxFromSystem)
        packages.append(manager.pipxPackage);
    if (!packages.isEmpty()) {
        // On Debian with only pipx to install, this runs "apt-get install -y pipx" and shows "sudo
        // apt install pipx".
        m_steps.append(
            {manager.program, manager.unattended + packages, QStringList{kSudo} + manager.typed + packages, true});
    }
    // These follow the system step because it may be what brings pipx; Installer::canInstall()
    // accepts a pipx not found yet only after another manager's step.
    for (const Tool &tool : std::as_const(forPipx))
        m_steps.append(pipxStep(tool.pipxPackage()));

    // whisper-cli has no package in these distributions; Homebrew has one where it is found.
    if (machine.brew && !InstallCommand::formulae(rest).isEmpty())
        addHomebrewRoute(rest, true, true);
    else
        m_uncovered += rest;

    // Debian's and Ubuntu's yt-dlp stays at the version of their release while the sites
    // change every few weeks.
    const bool ytdlpFromSystem = missing.contains(Tool::ytdlp()) || machine.systemYtdlp;
    // The note also appears when yt-dlp is not missing but the installed one is the
    // distribution's.
    if (family == Platform::Family::Debian && ytdlpFromSystem) {
        const bool pipxComing = machine.pipx || pipxFromSystem;
        // The note's command has to work after this plan has run. If pipx is neither there nor
        // part of the plan, the command installs it first: "sudo apt install pipx && pipx install
        // ...".
        const QString pipxFirst
            = pipxComing
                  ? QString()
                  : QStringList{kSudo, manager.typed.join(QLatin1Char(' ')), manager.pipxPackage}.join(QLatin1Char(' '))
                        + QStringLiteral(" && ");
        m_notes.append({tr("The distribution's yt-dlp often lags behind the video sites, so it may fail on them. For "
                           "the newest yt-dlp, in your own folder instead:"),
                        pipxFirst + joined(pipxStep(Tool::ytdlp().pipxPackage()))});
    }
    if (machine.brew) {
        const QStringList formulae = InstallCommand::formulae(missing);
        // Offers brew for every missing tool with a formula, including those the system step
        // covers, unless the plan already has a brew step.
        if (!formulae.isEmpty() && !usesHomebrew())
            //: Leads to a command that installs the missing tools with Homebrew instead.
            m_notes.append({tr("Or with Homebrew:"), (QStringList{kBrew, kInstall} + formulae).join(QLatin1Char(' '))});
    }
}

void InstallPlan::addHomebrewRoute(const QList<Tool> &missing, bool brewPresent, bool pipxPresent)
{
    // Homebrew has no formula for faster-whisper's program; pipx, which has it, has one.
    QList<Tool> withoutFormula;
    // Splits off the tools that pipx must install, or that end up uncovered.
    for (const Tool &tool : missing) {
        if (tool.formula().isEmpty())
            withoutFormula.append(tool);
    }
    QStringList formulae = InstallCommand::formulae(missing);
    // addSystemRoute() can pass true for pipxPresent whatever the machine has, because the tools
    // it hands over have no pipx package.
    if (!pipxPresent && !withoutFormula.isEmpty())
        formulae.append(kPipx);
    // With no formula to install, Homebrew itself is not installed either.
    if (!formulae.isEmpty()) {
        if (!brewPresent) {
            // Marked as needing a terminal, which makes Installer::canInstall() refuse the whole
            // plan, so the user has to type the command. The typed form carries its own double
            // quotes, as joined() adds none.
            m_steps.append({QStringLiteral("/bin/bash"),
                            {QStringLiteral("-c"), QStringLiteral("$(curl -fsSL %1)").arg(kHomebrewInstallScript)},
                            {QStringLiteral("/bin/bash"), QStringLiteral("-c"),
                             QStringLiteral("\"$(curl -fsSL %1)\"").arg(kHomebrewInstallScript)},
                            false,
                            true});
        }
        m_steps.append({kBrew, QStringList{kInstall} + formulae, QStringList{kBrew, kInstall} + formulae});
    }
    // Last, because the brew step above may install pipx.
    addPipxSteps(withoutFormula);
}

void InstallPlan::addPipxSteps(const QList<Tool> &tools)
{
    for (const Tool &tool : tools) {
        // A tool without a pipx package adds no step; it is kept for addUncoveredNotes().
        if (tool.pipxPackage().isEmpty())
            m_uncovered.append(tool);
        else
            m_steps.append(pipxStep(tool.pipxPackage()));
    }
}

void InstallPlan::addUncoveredNotes()
{
    // The note's second field is the command to show; it stays empty here because there is none to
    // offer.
    for (const Tool &tool : std::as_const(m_uncovered)) {
        //: %1 is a program's name, such as whisper-cli.
        m_notes.append({tr("%1 has no package Quorvel knows of here; install it with your system's package manager "
                           "or from its own site.")
                            .arg(tool.rawValue()),
                        QString()});
    }
}

const QList<InstallPlan::Step> &InstallPlan::steps() const
{
    return m_steps;
}

QString InstallPlan::command() const
{
    QStringList commands;
    for (const Step &step : m_steps)
        commands.append(joined(step));
    // "&&" stops at the first failing command, as Installer does when it runs the steps. A plan
    // without steps gives an empty text.
    return commands.join(QStringLiteral(" && "));
}

bool InstallPlan::needsAdministrator() const
{
    // One such step is enough; a plan without steps needs no administrator.
    return std::any_of(m_steps.cbegin(), m_steps.cend(), [](const Step &step) { return step.administrator; });
}

bool InstallPlan::needsTerminal() const
{
    return std::any_of(m_steps.cbegin(), m_steps.cend(), [](const Step &step) { return step.needsTerminal; });
}

bool InstallPlan::usesHomebrew() const
{
    // Only steps that run brew itself count, not the one that installs Homebrew.
    return std::any_of(m_steps.cbegin(), m_steps.cend(), [](const Step &step) { return step.program == kBrew; });
}

const QList<Tool> &InstallPlan::uncovered() const
{
    return m_uncovered;
}

const QList<InstallPlan::Note> &InstallPlan::notes() const
{
    return m_notes;
}

// SPDX-License-Identifier: MIT
#pragma once

#include "tools/platform.h"
#include "tools/tool.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class ToolLocator;

// How the missing tools get installed on this kind of machine: the commands in order, as the
// user types them (Copy, the terminal script, quorvel-cli's message) and as Install for Me
// runs them unattended, plus the other ways worth knowing. On Debian, Fedora and Arch the
// system's package manager brings ffmpeg, yt-dlp and pipx, and pipx the Python engines; on
// macOS, and on other systems where brew is found, Homebrew does. Pure: nothing here runs.
class InstallPlan final
{
    Q_DECLARE_TR_FUNCTIONS(InstallPlan)

public:
    // One command of the plan.
    struct Step
    {
        // The program Install for Me runs, by name, found on the search path when its turn
        // comes (pipx may only be there once the step before it has run).
        QString program;
        // Its arguments for a run without a terminal: nothing may ask a question.
        QStringList arguments;
        // The words the user types for it in a terminal, `sudo` first for the administrator's.
        QStringList typed;
        // Runs as the administrator: through pkexec in Install for Me, with sudo when typed.
        bool administrator = false;
        // Only a terminal can run it (Homebrew's own installer asks on its terminal).
        bool needsTerminal = false;

        friend bool operator==(const Step &, const Step &) = default;
    };

    // A way to know of beside the plan's command: a sentence, in the language installed when
    // the plan was made, and the command it leads to (empty for a note without one).
    struct Note
    {
        QString text;
        QString command;

        friend bool operator==(const Note &, const Note &) = default;
    };

    // What the machine has, as far as the plan depends on it.
    struct Machine
    {
        Platform platform;
        bool brew = false;
        bool pipx = false;
        // yt-dlp is there, from the system's package (under /usr/bin), not a newer one.
        bool systemYtdlp = false;
    };

    // The plan for installing `missing` (in that order, no repeats) on `machine`. Never fails;
    // a tool no route covers is named by uncovered() and a note.
    static InstallPlan make(const QList<Tool> &missing, const Machine &machine);
    // What this machine has: Platform::current(), brew, pipx and yt-dlp as `locator` finds them.
    static Machine machine(const ToolLocator &locator);

    // The commands, in the order they must run; empty when nothing is missing or nothing can
    // be installed here.
    const QList<Step> &steps() const;
    // Every step's typed words, steps joined with " && ", so that a failing step stops the
    // rest; empty without steps.
    QString command() const;
    // Whether some step runs as the administrator.
    bool needsAdministrator() const;
    // Whether some step needs a terminal, so Install for Me cannot run the plan.
    bool needsTerminal() const;
    // Whether Homebrew installs something in this plan.
    bool usesHomebrew() const;
    // The missing tools no step installs, in the order given.
    const QList<Tool> &uncovered() const;
    // Other ways, in the order shown: a newer yt-dlp, Homebrew on Linux, tools not covered.
    const QList<Note> &notes() const;

private:
    InstallPlan() = default;

    void addSystemRoute(const QList<Tool> &missing, const Machine &machine);
    void addHomebrewRoute(const QList<Tool> &missing, bool brewPresent, bool pipxPresent);
    void addPipxSteps(const QList<Tool> &tools);
    void addUncoveredNotes();

    QList<Step> m_steps;
    QList<Tool> m_uncovered;
    QList<Note> m_notes;
};

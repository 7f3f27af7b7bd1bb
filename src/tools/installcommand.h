#pragma once

#include "tools/tool.h"

#include <QList>
#include <QString>
#include <QStringList>

// The shell command that installs missing tools, as the user is offered it to copy or to run
// in a terminal, and as the installer shows what it runs. Pure text: nothing here runs or
// looks anything up.
class InstallCommand final
{
public:
    InstallCommand() = delete;

    // The Homebrew formulae of `tools`, in the given order; a tool Homebrew has no formula for
    // (whisper-ctranslate2) adds none. Never fails.
    static QStringList formulae(const QList<Tool> &tools);

    // "pipx install <package>" for each tool of `missing` that only pipx provides (no formula),
    // joined with " && "; empty when there is none. Never fails.
    static QString pipxOnly(const QList<Tool> &missing);

    // "brew install " and the formulae of `missing`, in the given order. With no tools the
    // text ends after "install "; callers offer a command only when something is missing.
    static QString brew(const QList<Tool> &missing);

    // What the user runs: brew(missing), behind Homebrew's own installer when brew is not
    // there yet (`brewPresent` false), followed by pipxOnly(missing) when that is not empty;
    // only pipxOnly(missing) when no missing tool has a formula. Never fails.
    static QString forMissing(const QList<Tool> &missing, bool brewPresent);

    // The way to get `tool` with pipx alone, without Homebrew: "pipx install openai-whisper" for
    // whisper. Empty for a tool without a pipx package. Never fails.
    static QString withPipx(const Tool &tool);

    // `text` as one single-quoted shell word for sh, bash and zsh: nothing in it is expanded,
    // whatever it holds (quotes included). Never fails.
    static QString shellQuoted(const QString &text);
};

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

    // The Homebrew formulae of `tools`, in the given order. Never fails.
    static QStringList formulae(const QList<Tool> &tools);

    // "brew install " and the formulae of `missing`, in the given order. With no tools the
    // text ends after "install "; callers offer a command only when something is missing.
    static QString brew(const QList<Tool> &missing);

    // What the user runs: brew(missing), behind Homebrew's own installer when brew is not
    // there yet (`brewPresent` false). Never fails.
    static QString forMissing(const QList<Tool> &missing, bool brewPresent);

    // The other way to get whisper, without Homebrew: "pipx install openai-whisper". Never fails.
    static QString whisperWithPipx();

    // `text` as one single-quoted shell word for sh, bash and zsh: nothing in it is expanded,
    // whatever it holds (quotes included). Never fails.
    static QString shellQuoted(const QString &text);
};

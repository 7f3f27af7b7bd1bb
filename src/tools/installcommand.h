#pragma once

#include "tools/tool.h"

#include <QList>
#include <QString>

// The shell commands that install missing tools, as the setup sheet shows them and the
// command line prints them.
class InstallCommand final
{
public:
    InstallCommand() = delete;

    // "brew install" and the tools' formulae, in the order given.
    static QString brew(const QList<Tool> &missing);
    // The brew command, preceded by Homebrew's own installer when brew is not there.
    static QString forMissing(const QList<Tool> &missing, bool brewPresent);
    // The other way to get whisper, without Homebrew.
    static QString whisperWithPipx();
};

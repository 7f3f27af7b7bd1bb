// SPDX-License-Identifier: MIT
#pragma once

#include "tools/tool.h"

#include <QList>
#include <QString>
#include <QStringList>

// Pieces of the shell commands that install tools. Pure text: nothing here runs or looks
// anything up.
class InstallCommand final
{
public:
    InstallCommand() = delete;

    // The Homebrew formulae of `tools`, in the given order; a tool Homebrew has no formula for
    // (whisper-ctranslate2) adds none. Never fails.
    static QStringList formulae(const QList<Tool> &tools);

    // `text` as one single-quoted shell word for sh, bash and zsh: nothing in it is expanded,
    // whatever it holds (quotes included). Never fails.
    static QString shellQuoted(const QString &text);
};

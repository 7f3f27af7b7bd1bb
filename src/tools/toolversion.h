// SPDX-License-Identifier: MIT
#pragma once

#include "tools/tool.h"

#include <QString>

#include <optional>

class ToolLocator;

// The version of an installed outside program, read from what lies on disk, never by running
// it: the release of the whisper-cli that comes with Quorvel, or the version in the package
// metadata of the Python environment a program was installed into (pipx's, a virtualenv's).
class ToolVersion final
{
public:
    ToolVersion() = delete;

    // `tool`'s version where `locator` finds it; nothing when it is not found, or when its
    // version cannot be read from disk (a system package, a program of no Python package).
    static std::optional<QString> of(const Tool &tool, const ToolLocator &locator);
    // The version of the Python package `package` in the environment whose bin folder holds
    // `program` (links followed): the "Version:" of its .dist-info METADATA, the package's
    // name matched as Python matches it (case, "-", "_" and "." alike). Nothing when there is
    // no such environment or package.
    static std::optional<QString> fromPythonEnvironment(const QString &program, const QString &package);
};

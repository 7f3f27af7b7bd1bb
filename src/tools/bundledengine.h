// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The whisper.cpp that comes with Quorvel: its whisper-cli, the libraries it loads and the
// Silero voice-activity model, in one folder. Installed, that folder lies at a fixed place
// relative to Quorvel's own program; in a build tree it is the build's engine folder. The
// environment variable QUORVEL_ENGINE_DIR, when set, names the folder instead (empty: none),
// for tests and for trying another build.
class BundledEngine final
{
public:
    BundledEngine() = delete;

    // The folder holding the bundled whisper-cli: the installed one beside the running
    // program first, then the build tree's. Nothing when the build bundles no engine, or
    // neither folder holds the program.
    static std::optional<QString> folder();
    // The bundled whisper-cli's full path, when folder() has one.
    static std::optional<QString> program();
    // The Silero voice-activity model shipped beside it, when it is there.
    static std::optional<QString> vadModel();
    // The Silero model in the folder of the whisper-cli at `program` (any path), when it is
    // there: the model that goes with the program that runs. Nothing when the build bundles no
    // engine, so knows no model file name.
    static std::optional<QString> vadModelBeside(const QString &program);
    // The bundled whisper.cpp's release, e.g. "1.9.3"; empty when the build bundles none.
    // Known at build time: the program is not run for it.
    static QString version();
};

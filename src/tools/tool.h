// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"
#include "tools/platform.h"

#include <QString>

// One of the outside programs Quorvel depends on: a speech-to-text engine's program, ffmpeg
// and yt-dlp, with what the setup sheet and the install command say about it. A value type.
// The engines' programs come from the engine registry (engines/), which also builds the lists
// of tools a setup uses.
class Tool final
{
public:
    // The program whose executable is called `rawValue`, doing `summary` (a sentence made when
    // shown), installed with the Homebrew formula `formula` and/or the pipx package
    // `pipxPackage` (either may be empty).
    Tool(QString rawValue, UserText summary, QString formula, QString pipxPackage);

    // The tools every setup uses besides its engine's program; never fail.
    static Tool ffmpeg();
    static Tool ytdlp();

    // The executable's file name, also the tool's identity: "whisper", "whisper-cli",
    // "whisper-ctranslate2", "ffmpeg", "yt-dlp".
    QString rawValue() const;
    // What the tool does, as the setup sheet shows it, in the installed language.
    QString summary() const;
    // The Homebrew package that provides it; empty when Homebrew has none (whisper-ctranslate2).
    QString formula() const;
    // The Python package pipx installs it from (yt-dlp's too, for a newer one than a
    // distribution's); empty for the tools that are no Python programs.
    QString pipxPackage() const;
    // The package of the system's package manager on `family` that provides it (apt's, dnf's
    // or pacman's): ffmpeg and yt-dlp have one; empty for the engines' programs (none of
    // these distributions packages them) and on macOS and unknown systems.
    QString systemPackage(Platform::Family family) const;

    friend bool operator==(const Tool &, const Tool &) = default;

private:
    QString m_rawValue;
    UserText m_summary;
    QString m_formula;
    QString m_pipxPackage;
};

size_t qHash(const Tool &tool, size_t seed = 0) noexcept;

// SPDX-License-Identifier: MIT
#pragma once

#include "settings/subtitleoption.h"

#include <QStringList>

// How a subtitle-lines choice reaches an engine's command line.
class SubtitleArguments final
{
public:
    SubtitleArguments() = delete;

    // The command-line dialects of the engines: faster-whisper's whisper-ctranslate2 takes
    // OpenAI whisper's options.
    enum class Dialect { Whisper, WhisperCpp };

    // The arguments that keep subtitle lines to the option's width and count, to go after the
    // language and task arguments: "--word_timestamps True --max_line_width N --max_line_count K"
    // for Whisper, "-ml N -sow" (split on words; whisper.cpp has no line count) for WhisperCpp.
    // Empty for an option without a line width, so the default changes nothing. Never fails.
    static QStringList of(const SubtitleOption &option, Dialect dialect);
};

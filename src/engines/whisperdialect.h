// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginedescriptor.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// The command line OpenAI whisper and whisper-ctranslate2 share: whisper-ctranslate2 takes
// whisper's options.
class WhisperDialect final
{
public:
    WhisperDialect() = delete;

    // "<mp3> --model <model> --output_dir <folder> --output_format all --verbose True", then
    // `precision` (the engine's own options, if any), " --language <code>" unless the language
    // is "auto", "--task translate" when translating, and the subtitle-line arguments.
    static QStringList arguments(const EngineDescriptor::Request &request, const QStringList &precision);
    // The subtitle-line arguments in this dialect; empty for the default.
    static QStringList subtitleArguments(const SubtitleOption &subtitles);
    // The words of the JSON file both write with --output_format all and --word_timestamps True:
    // {"language": "en", "segments": [{"words": [{"word", "start", "end", "probability"}]}]}.
    static std::optional<EngineWords> readWords(const QByteArray &json);
};

// SPDX-License-Identifier: MIT
#include "engines/whisperengine.h"

#include "engines/enginelines.h"
#include "engines/whisperdialect.h"
#include "process/toolline.h"

namespace {

// Supplies the OpenAI whisper engine: descriptor() hands out arguments(), which fixes the
// precision and leaves the rest of the command line to WhisperDialect, and readLine(), which picks
// out the detected language and passes other lines to EngineLines::pythonLine().
constexpr QStringView kLanguagePrefix = u"Detected language:";

QStringList arguments(const EngineDescriptor::Request &request)
{
    // whisper runs in half precision unless told otherwise, which a CPU cannot.
    return WhisperDialect::arguments(request, {QStringLiteral("--fp16"), QStringLiteral("False")});
}

EngineDescriptor::Reading readLine(const QString &line)
{
    // The prefix is 18 characters long, so "Detected language: English" leaves " English", trimmed
    // to "English"; sliced() stays in range because startsWith() held.
    if (line.startsWith(kLanguagePrefix))
        return EngineLines::languageNamed(ToolLine::trimBlanks(QStringView(line).sliced(kLanguagePrefix.size())));
    return EngineLines::pythonLine(line);
}

} // namespace

const EngineDescriptor &WhisperEngine::descriptor()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // while the program runs.
    static const EngineDescriptor whisper{
        .id = QStringLiteral("whisper"),
        .label = UserText::verbatim(QStringLiteral("OpenAI Whisper")),
        .name = QStringLiteral("Whisper"),
        .program = Tool(QStringLiteral("whisper"), UserText::translate("Tool", "Speech-to-text (OpenAI Whisper)"),
                        QStringLiteral("openai-whisper"), QStringLiteral("openai-whisper")),
        .model = EngineDescriptor::ModelKind::Name,
        .modelCache = EngineDescriptor::ModelCache::Whisper,
        .progress = EngineDescriptor::Progress::FromSegments,
        .silenceSkipping = EngineDescriptor::SilenceSkipping::None,
        .arguments = &arguments,
        .subtitleArguments = &WhisperDialect::subtitleArguments,
        .read = &readLine,
        .readWords = &WhisperDialect::readWords,
    };
    return whisper;
}

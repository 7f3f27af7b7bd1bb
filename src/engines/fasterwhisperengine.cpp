// SPDX-License-Identifier: MIT
#include "engines/fasterwhisperengine.h"

#include "engines/enginelines.h"
#include "engines/whisperdialect.h"

#include <QRegularExpression>

namespace {

// Describes faster-whisper as a set of values and function pointers: the descriptor hands out
// arguments() to start a run and readLine() to interpret its output line by line. Both add only
// what differs from OpenAI whisper and leave the rest to WhisperDialect and EngineLines; subtitle
// arguments and word times come from WhisperDialect unchanged.
QStringList arguments(const EngineDescriptor::Request &request)
{
    // whisper's --fp16 is unknown to whisper-ctranslate2, which rejects it.
    QStringList arguments = WhisperDialect::arguments(request, {});
    arguments << QStringLiteral("--threads") << QString::number(request.threads);
    // Its Silero model comes with faster-whisper itself.
    if (request.skipSilence)
        arguments << QStringLiteral("--vad_filter") << QStringLiteral("True");
    return arguments;
}

EngineDescriptor::Reading readLine(const QString &line)
{
    // Captures the name between the quotes: "Detected language 'German' with probability 0.98"
    // gives "German". Being static, the pattern is set up once, not for each line.
    static const QRegularExpression detected(QStringLiteral(R"(^Detected language '([^']+)' with probability)"));
    // The plain prefix test spares other lines the regular expression; a line that passes it but
    // does not match still goes to pythonLine().
    if (line.startsWith(u"Detected language '")) {
        const QRegularExpressionMatch match = detected.match(line);
        if (match.hasMatch())
            return EngineLines::languageNamed(match.captured(1));
    }
    return EngineLines::pythonLine(line);
}

} // namespace

const EngineDescriptor &FasterWhisperEngine::descriptor()
{
    // Homebrew has no formula for whisper-ctranslate2: pipx alone installs it.
    static const EngineDescriptor fasterWhisper{
        .id = QStringLiteral("faster-whisper"),
        .label = UserText::verbatim(QStringLiteral("faster-whisper")),
        .name = QStringLiteral("faster-whisper"),
        .program = Tool(QStringLiteral("whisper-ctranslate2"),
                        UserText::translate("Tool", "Speech-to-text (faster-whisper)"), QString(),
                        QStringLiteral("whisper-ctranslate2")),
        .model = EngineDescriptor::ModelKind::Name,
        .modelCache = EngineDescriptor::ModelCache::HuggingFace,
        .progress = EngineDescriptor::Progress::FromSegments,
        .logLine = EngineDescriptor::LogLine::Command,
        .silenceSkipping = EngineDescriptor::SilenceSkipping::BuiltIn,
        .arguments = &arguments,
        .subtitleArguments = &WhisperDialect::subtitleArguments,
        .read = &readLine,
        .readWords = &WhisperDialect::readWords,
    };
    return fasterWhisper;
}

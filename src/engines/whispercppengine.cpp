// SPDX-License-Identifier: MIT
#include "engines/whispercppengine.h"

#include "engines/enginelines.h"
#include "engines/subtitlearguments.h"
#include "settings/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr QStringView kAutoLanguage = u"auto";
constexpr double kPercent = 100.0;

QStringList subtitleArguments(const SubtitleOption &subtitles)
{
    return SubtitleArguments::of(subtitles, SubtitleArguments::Dialect::WhisperCpp);
}

QStringList arguments(const EngineDescriptor::Request &request)
{
    // whisper-cli takes English unless told to detect. Without -of its files would be named
    // after the MP3 with its extension ("talk.mp3.txt").
    const bool fixedLanguage = request.language != kAutoLanguage;
    QStringList arguments = {
        QStringLiteral("-m"),    request.model,
        QStringLiteral("-f"),    request.mp3Path,
        QStringLiteral("-l"),    fixedLanguage ? request.language : kAutoLanguage.toString(),
        QStringLiteral("-of"),   request.folder + u'/' + request.base,
        QStringLiteral("-otxt"), QStringLiteral("-osrt"),
        QStringLiteral("-ovtt"), QStringLiteral("-pp"),
        QStringLiteral("-t"),    QString::number(request.threads),
    };
    if (request.translate)
        arguments << QStringLiteral("-tr");
    // --vad without a model makes whisper-cli fail the run.
    if (request.skipSilence && !request.vadModel.isEmpty())
        arguments << QStringLiteral("--vad") << QStringLiteral("-vm") << request.vadModel;
    // The full JSON is the one with each token's times and probability.
    if (request.wordTimes)
        arguments << QStringLiteral("-ojf");
    return arguments << subtitleArguments(request.subtitles);
}

// "[_BEG_]", "[_TT_150]", "<|endoftext|>": tokens that are no text.
bool isSpecialToken(const QString &text)
{
    return (text.startsWith(u"[_") && text.endsWith(u']')) || (text.startsWith(u"<|") && text.endsWith(u"|>"));
}

// The words of whisper-cli's -ojf file: its tokens, a token that starts with a space starting a
// word, each word from its first token's start to its last token's end, with the mean of their
// probabilities. Times are in milliseconds there.
std::optional<EngineWords> readWords(const QByteArray &json)
{
    constexpr double kMillisecondsPerSecond = 1000.0;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject() || !document.object().value(u"transcription").isArray())
        return std::nullopt;
    EngineWords words;
    words.language = document.object().value(u"result").toObject().value(u"language").toString();
    for (const QJsonValue segment : document.object().value(u"transcription").toArray()) {
        QList<TranscriptWord> segmentWords;
        double probabilities = 0.0;
        int tokens = 0;
        const auto close = [&segmentWords, &probabilities, &tokens] {
            if (tokens > 0)
                segmentWords.last().probability = probabilities / tokens;
            probabilities = 0.0;
            tokens = 0;
        };
        for (const QJsonValue token : segment.toObject().value(u"tokens").toArray()) {
            const QJsonObject object = token.toObject();
            const QString text = object.value(u"text").toString();
            const QJsonObject offsets = object.value(u"offsets").toObject();
            if (text.isEmpty() || isSpecialToken(text) || offsets.isEmpty())
                continue;
            const double from = offsets.value(u"from").toDouble() / kMillisecondsPerSecond;
            const double to = offsets.value(u"to").toDouble() / kMillisecondsPerSecond;
            if (segmentWords.isEmpty() || text.front().isSpace()) {
                close();
                segmentWords.append(TranscriptWord{from, to, text, std::nullopt});
            } else {
                segmentWords.last().text += text;
                segmentWords.last().end = to;
            }
            probabilities += object.value(u"p").toDouble();
            ++tokens;
        }
        close();
        words.segments.append(segmentWords);
    }
    return words;
}

EngineDescriptor::Reading readLine(const QString &line)
{
    static const QRegularExpression progress(QStringLiteral(R"(progress =\s*(\d+)%)"));
    static const QRegularExpression detected(QStringLiteral(R"(auto-detected language: (\S+))"));
    if (line.startsWith(u"error: "))
        return EngineLines::ofKind(EngineDescriptor::Reading::Kind::Error);
    if (line.startsWith(u"whisper_print_progress_callback:")) {
        const QRegularExpressionMatch match = progress.match(line);
        if (match.hasMatch())
            return EngineLines::progress(match.capturedView(1).toDouble() / kPercent);
    }
    if (line.contains(u"auto-detected language: ")) {
        const QRegularExpressionMatch match = detected.match(line);
        if (match.hasMatch())
            return EngineLines::languageNamed(match.captured(1));
    }
    return EngineLines::plain();
}

} // namespace

const EngineDescriptor &WhisperCppEngine::descriptor()
{
    // It loads ggml model files, which Quorvel fetches, and prints its progress itself.
    static const EngineDescriptor whisperCpp{
        .id = QStringLiteral("whisper-cpp"),
        //: The engine picker's entry; "whisper.cpp" is a program's name
        .label = UserText::translate("WhisperCppEngine", "whisper.cpp \u2014 fastest on CPU"),
        .name = QStringLiteral("whisper.cpp"),
        .program = Tool(QStringLiteral("whisper-cli"), UserText::translate("Tool", "Speech-to-text (whisper.cpp)"),
                        QStringLiteral("whisper-cpp"), QString()),
        .model = EngineDescriptor::ModelKind::GgmlFile,
        .modelCache = EngineDescriptor::ModelCache::Quorvel,
        .progress = EngineDescriptor::Progress::FromOwnLines,
        .logLine = EngineDescriptor::LogLine::Command,
        .silenceSkipping = EngineDescriptor::SilenceSkipping::WithModelFile,
        .arguments = &arguments,
        .subtitleArguments = &subtitleArguments,
        .subtitleLineCount = false,
        .read = &readLine,
        .readWords = &readWords,
    };
    return whisperCpp;
}

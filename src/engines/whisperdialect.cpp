// SPDX-License-Identifier: MIT
#include "engines/whisperdialect.h"

#include "engines/subtitlearguments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Speaks for the engines that share whisper's options: it builds their command line and reads back
// the JSON file a run leaves. The two halves are tied, since the file holds word times only if the
// command line asked for them, through either the word-times request or the subtitle options.
constexpr QStringView kAutoLanguage = u"auto";
constexpr QStringView kWordTimestamps = u"--word_timestamps";

} // namespace

QStringList WhisperDialect::arguments(const EngineDescriptor::Request &request, const QStringList &precision)
{
    QStringList arguments = {
        request.mp3Path,        QStringLiteral("--model"),
        request.model,          QStringLiteral("--output_dir"),
        request.folder,         QStringLiteral("--output_format"),
        QStringLiteral("all"),  QStringLiteral("--verbose"),
        QStringLiteral("True"),
    };
    arguments << precision;
    // For "auto" the option is left out, and whisper then detects the language itself.
    if (request.language != kAutoLanguage)
        arguments << QStringLiteral("--language") << request.language;
    if (request.translate)
        arguments << QStringLiteral("--task") << QStringLiteral("translate");
    // Worked out before the word-times check, which searches it so that --word_timestamps is not
    // given twice, yet appended last.
    const QStringList subtitles = subtitleArguments(request.subtitles);
    // Short subtitle lines already ask for word times.
    if (request.wordTimes && !subtitles.contains(kWordTimestamps))
        arguments << kWordTimestamps.toString() << QStringLiteral("True");
    return arguments << subtitles;
}

std::optional<EngineWords> WhisperDialect::readWords(const QByteArray &json)
{
    // Malformed JSON gives a null document, which isObject() turns away.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject() || !document.object().value(u"segments").isArray())
        return std::nullopt;
    EngineWords words;
    words.language = document.object().value(u"language").toString();
    for (const QJsonValue segment : document.object().value(u"segments").toArray()) {
        QList<TranscriptWord> segmentWords;
        // A segment without "words" still adds an empty list, so the lists stay in step with the
        // file's segments.
        for (const QJsonValue word : segment.toObject().value(u"words").toArray()) {
            const QJsonObject object = word.toObject();
            // A missing probability stays unset instead of becoming 0.
            const QJsonValue probability = object.value(u"probability");
            segmentWords.append(TranscriptWord{
                object.value(u"start").toDouble(), object.value(u"end").toDouble(), object.value(u"word").toString(),
                probability.isDouble() ? std::optional(probability.toDouble()) : std::nullopt});
        }
        words.segments.append(segmentWords);
    }
    return words;
}

QStringList WhisperDialect::subtitleArguments(const SubtitleOption &subtitles)
{
    return SubtitleArguments::of(subtitles, SubtitleArguments::Dialect::Whisper);
}

// SPDX-License-Identifier: MIT
#include "outputs/jsonwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds the JSON tree from the inside out: words go into their segment's object, segments into an
// array, and that array into the root, which is then serialised in one go. Unknown values at the
// root become null so that their keys stay present, while optional parts of segments and words are
// left out.
QJsonValue optionalNumber(const std::optional<double> &number)
{
    return number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null);
}

QJsonObject wordObject(const TranscriptWord &word)
{
    QJsonObject object{
        {QStringLiteral("start"), word.start}, {QStringLiteral("end"), word.end}, {QStringLiteral("word"), word.text}};
    // Tests presence, not value, so a probability of 0.0 is still written.
    if (word.probability)
        object.insert(QStringLiteral("probability"), *word.probability);
    return object;
}

QJsonObject segmentObject(const TranscriptSegment &segment)
{
    QJsonObject object{{QStringLiteral("start"), segment.start},
                       {QStringLiteral("end"), segment.end},
                       {QStringLiteral("text"), segment.text}};
    if (!segment.words.isEmpty()) {
        QJsonArray words;
        for (const TranscriptWord &word : segment.words)
            words.append(wordObject(word));
        object.insert(QStringLiteral("words"), words);
    }
    return object;
}

} // namespace

QByteArray JsonWriter::write(const OutputContent &content)
{
    QJsonArray segments;
    for (const TranscriptSegment &segment : content.segments)
        segments.append(segmentObject(segment));
    // QJsonObject keeps its keys sorted, so the file lists "duration" first and "segments" last,
    // whatever the order here.
    const QJsonObject root{
        {QStringLiteral("language"),
         content.language.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(content.language)},
        {QStringLiteral("duration"), optionalNumber(content.duration)},
        {QStringLiteral("engine"), content.engine},
        {QStringLiteral("model"), content.model},
        {QStringLiteral("segments"), segments},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

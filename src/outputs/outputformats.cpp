// SPDX-License-Identifier: MIT
#include "outputs/outputformats.h"

#include "outputs/csvwriter.h"
#include "outputs/jsonwriter.h"

const QList<OutputFormat> &OutputFormats::all()
{
    static const QList<OutputFormat> formats = {
        {kText.toString(), QStringLiteral("txt"), QStringLiteral("TXT"), QStringLiteral("doc.text")},
        {kSubRip.toString(), QStringLiteral("srt"), QStringLiteral("SRT"), QStringLiteral("captions.bubble")},
        {QStringLiteral("vtt"), QStringLiteral("vtt"), QStringLiteral("VTT"), QStringLiteral("captions.bubble")},
        // Not talk.json: OpenAI whisper and faster-whisper write their own JSON under that name.
        // The "Also save" boxes name the formats; a translation may move their access keys.
        {QStringLiteral("json"), QStringLiteral("transcript.json"), QStringLiteral("JSON"), QStringLiteral("doc.text"),
         &JsonWriter::write, true,
         //: An "Also save" box: the JSON format's name, with its access key
         UserText::translate("OutputFormats", "JS&ON")},
        {QStringLiteral("csv"), QStringLiteral("csv"), QStringLiteral("CSV"), QStringLiteral("doc.text"),
         &CsvWriter::write, false,
         //: An "Also save" box: the CSV format's name, with its access key
         UserText::translate("OutputFormats", "&CSV")},
    };
    return formats;
}

const OutputFormat *OutputFormats::find(QStringView id)
{
    for (const OutputFormat &format : all()) {
        if (format.id == id)
            return &format;
    }
    return nullptr;
}

QStringList OutputFormats::ids()
{
    QStringList ids;
    for (const OutputFormat &format : all())
        ids.append(format.id);
    return ids;
}

QStringList OutputFormats::chosenIds()
{
    QStringList ids;
    for (const OutputFormat &format : all()) {
        if (format.write)
            ids.append(format.id);
    }
    return ids;
}

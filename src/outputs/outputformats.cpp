#include "outputs/outputformats.h"

const QList<OutputFormat> &OutputFormats::all()
{
    static const QList<OutputFormat> formats = {
        {kText.toString(), QStringLiteral("TXT"), QStringLiteral("doc.text")},
        {kSubRip.toString(), QStringLiteral("SRT"), QStringLiteral("captions.bubble")},
        {QStringLiteral("vtt"), QStringLiteral("VTT"), QStringLiteral("captions.bubble")},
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

QStringList OutputFormats::chosenIds()
{
    QStringList ids;
    for (const OutputFormat &format : all()) {
        if (format.write)
            ids.append(format.id);
    }
    return ids;
}

#include "engines/whisperdialect.h"

#include "engines/subtitlearguments.h"

namespace {

constexpr QStringView kAutoLanguage = u"auto";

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
    if (request.language != kAutoLanguage)
        arguments << QStringLiteral("--language") << request.language;
    if (request.translate)
        arguments << QStringLiteral("--task") << QStringLiteral("translate");
    return arguments << subtitleArguments(request.subtitles);
}

QStringList WhisperDialect::subtitleArguments(const SubtitleOption &subtitles)
{
    return SubtitleArguments::of(subtitles, SubtitleArguments::Dialect::Whisper);
}

// SPDX-License-Identifier: MIT
#include "pipeline/ownoutputs.h"

#include "base/usertext.h"
#include "job/job.h"
#include "outputs/outputformats.h"
#include "pipeline/pipelineerror.h"
#include "settings/settings.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr QStringView kAutoLanguage = u"auto";

// The catalog's code for a language the job shows by name, or by code already. The name is the
// catalog's in the user's language (whisper.cpp's code made a name) or the engine's own English
// one (OpenAI whisper's "English"), whatever language the window speaks; empty for none.
QString languageCode(const QString &shown)
{
    const std::optional<LanguageOption> known = Settings::language(shown);
    return known ? known->code : QString();
}

} // namespace

std::vector<const OutputFormat *> OwnOutputs::chosen(const QStringList &ids)
{
    const QStringList known = OutputFormats::ids();
    for (const QString &id : ids) {
        if (!known.contains(id))
            // The ids are what settings and --format take, so they are listed as they are typed.
            //: %1 is the format id given; %2 the ids there are, separated by commas
            throw PipelineError(
                UserText::translate("OwnOutputs", "There is no output format \"%1\"; the formats are %2")
                    .arg(id)
                    .arg(known.join(QStringLiteral(", "))));
    }
    std::vector<const OutputFormat *> formats;
    for (const OutputFormat &format : OutputFormats::all()) {
        if (format.write && ids.contains(format.id))
            formats.push_back(&format);
    }
    return formats;
}

bool OwnOutputs::needWordTimes(const std::vector<const OutputFormat *> &formats)
{
    return std::any_of(formats.begin(), formats.end(), [](const OutputFormat *format) { return format->wordTimes; });
}

OutputContent OwnOutputs::content(const Job &job, const QString &engine, const QString &model, const QString &language,
                                  const std::optional<EngineWords> &words)
{
    OutputContent content;
    content.segments = job.segments();
    content.engine = engine;
    content.model = model;
    content.duration = job.mediaSeconds();
    if (words && !words->language.isEmpty())
        content.language = words->language;
    else if (language != kAutoLanguage)
        content.language = language;
    else if (job.detectedLanguage())
        content.language = languageCode(*job.detectedLanguage());
    return content;
}

QStringList OwnOutputs::write(Job &job, const std::vector<const OutputFormat *> &formats, const QString &folder,
                              const QString &base, const OutputContent &content)
{
    QStringList names;
    for (const OutputFormat *format : formats) {
        const QString name = base + u'.' + format->extension;
        const QString path = QDir(folder).filePath(name);
        // Written whole under another name and then put in place, so no half file is left.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(format->write(content)) < 0 || !file.commit())
            //: %1 is a file's path, %2 the system's reason
            throw PipelineError(
                UserText::translate("OwnOutputs", "Could not save %1: %2").arg(path).arg(file.errorString()));
        job.addOutput(OutputFile{format->id, QUrl::fromLocalFile(path)});
        names.append(name);
    }
    return names;
}

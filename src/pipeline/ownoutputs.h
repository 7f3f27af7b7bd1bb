// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginewords.h"
#include "outputs/outputcontent.h"
#include "outputs/outputformat.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Job;

// The files Quorvel writes itself from a finished transcript (the formats of OutputFormats with
// a writer), beside the ones the engine writes.
class OwnOutputs final
{
public:
    OwnOutputs() = delete;

    // The formats with a writer among `ids`, in the registry's order; ids of the engine's own
    // formats are allowed and add nothing. Throws PipelineError naming an id no format has and
    // the known ones.
    static std::vector<const OutputFormat *> chosen(const QStringList &ids);
    // Whether one of `formats` needs the engine's word times.
    static bool needWordTimes(const std::vector<const OutputFormat *> &formats);

    // What the writers make the files from: the job's segments, the language (the engine's
    // word file's, else `language` unless it is "auto", else the code of the language the job
    // detected), the job's media length, `engine` and `model`. Never fails.
    static OutputContent content(const Job &job, const QString &engine, const QString &model, const QString &language,
                                 const std::optional<EngineWords> &words);

    // Writes <folder>/<base>.<extension> of each format and records it on the job; the names of
    // the files written, in order. A file of that name is replaced. Throws PipelineError when one
    // cannot be written (nothing of it is left behind).
    static QStringList write(Job &job, const std::vector<const OutputFormat *> &formats, const QString &folder,
                             const QString &base, const OutputContent &content);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "job/runoptions.h"
#include "settings/subtitleoption.h"

#include <QString>
#include <QStringList>

// How one job is transcribed and where its files go, resolved once when it starts from the
// run's options and the settings, and kept on the job: the pipeline takes this value and reads
// no settings, and a view names the job's own engine, not the one picked since.
struct JobOptions
{
    // An id of the engine registry, not checked here: an unknown one fails the job at its start.
    QString engine;
    // An id of the model catalog.
    QString model;
    // A code of the language catalog, "auto" for detection.
    QString language;
    bool translate = false;
    // Whether the engine leaves out silence, where it can (an engine that cannot ignores it).
    bool skipSilence = false;
    // An entry of the subtitle-lines catalog (its default for an id the catalog does not have).
    SubtitleOption subtitles;
    // Ids of the output formats the job also saves, beside the engine's own files; not checked
    // here: one no format has fails the job at its start.
    QStringList alsoSave;
    // The folder the job's own folder goes in, as a plain path (Settings::outputFolder: a
    // leading "~" expanded; it may still start with "~" for a user the system does not know).
    QString outputDirectory;
    // As RunOptions::refetchDamagedModel.
    bool refetchDamagedModel = false;

    // What `run` names, the settings as they are now for the rest. Never fails.
    static JobOptions resolve(const RunOptions &run);

    friend bool operator==(const JobOptions &, const JobOptions &) = default;
};

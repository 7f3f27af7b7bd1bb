// SPDX-License-Identifier: MIT
#include "job/joboptions.h"

#include "settings/settings.h"

// Fixes a job's choices, letting a value set for the run win over the settings. value_or() takes
// any set value as a choice, be it false or an empty list, so a run can switch off what the
// settings switch on.
JobOptions JobOptions::resolve(const RunOptions &run)
{
    JobOptions options;
    options.engine = run.engine.value_or(Settings::engine());
    options.model = run.model.value_or(Settings::whisperModel());
    options.language = run.language.value_or(Settings::language());
    options.translate = run.translate.value_or(Settings::translateToEnglish());
    options.skipSilence = run.skipSilence.value_or(Settings::skipSilence());
    options.subtitles = Settings::subtitleOption(run.subtitleLines.value_or(Settings::subtitleLines()));
    options.alsoSave = run.alsoSave.value_or(Settings::alsoSave());
    options.outputDirectory = Settings::outputFolder(run.outputDirectory);
    // No setting stands behind this one: the run alone decides.
    options.refetchDamagedModel = run.refetchDamagedModel;
    return options;
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Choices made for one run (the command line's options) that win over the user's settings
// for the jobs of that run, without being stored. What is left empty comes from the settings.
struct RunOptions
{
    // An id of EngineRegistry::all(); an unknown one fails the job.
    std::optional<QString> engine;
    std::optional<QString> model;
    std::optional<QString> language;
    std::optional<bool> translate;
    std::optional<bool> skipSilence;
    // An id of Settings::subtitleOptions().
    std::optional<QString> subtitleLines;
    // Ids of the output formats to also save.
    std::optional<QStringList> alsoSave;
    // An absolute folder, or one starting with "~".
    std::optional<QString> outputDirectory;
    // A model file found incomplete or damaged is fetched again at once (no one is there to
    // ask), rather than failing the job for the window to ask.
    bool refetchDamagedModel = false;
};

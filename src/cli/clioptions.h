// SPDX-License-Identifier: MIT
#pragma once

#include "job/runoptions.h"
#include "process/earlyanswer.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// quorvel-cli's command line, parsed before anything runs, so that help, the version and bad
// options are answered at once.
struct CliOptions : EarlyAnswer
{
    Q_DECLARE_TR_FUNCTIONS(CliOptions)

public:
    // Files and links as given, in order.
    QStringList inputs;
    // What the options chose for this run; the rest comes from the settings.
    RunOptions run;
    // Stream each tool's log lines too.
    bool streamLog = false;
    // Instead of jobs: list the engine's models (every engine's without --engine), or download
    // or delete one (of --engine's engine, else the settings').
    enum class ModelVerb { None, List, Download, Delete };
    ModelVerb modelVerb = ModelVerb::None;
    // The model id of --download-model and --delete-model.
    QString modelName;

    // Reads `arguments` (argv, the program's name first). Relative --output folders are taken
    // from `currentDirectory`. Refuses unknown options, an engine, model, language or
    // subtitle-lines id its catalog does not have, a run without inputs, and a model verb with
    // inputs, job options or another model verb (Fail, with the reason in the installed
    // language). The help is English whatever the language: scripts and other programs quote
    // it, as they do the man page.
    static CliOptions parse(const QStringList &arguments, const QString &currentDirectory);
};

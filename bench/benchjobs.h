// SPDX-License-Identifier: MIT
#pragma once

#include "engines/engineregistry.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

class AppModel;
class Job;

// Running jobs for the benchmarks: through the real queue, and the same programs by hand.
namespace BenchJobs {

// Adds `input` to the model and waits until its job has finished; returns the job.
std::shared_ptr<Job> runFileJob(AppModel &model, const QString &input);

// Runs the programs a file job runs (ffprobe on the input, ffmpeg, the engine's program) with the same
// arguments, one after the other, their output going to /dev/null; language "auto", no
// translation. `model` is what the program loads: a model name, or a file for whisper.cpp.
// Returns false when one failed.
bool runByHand(const QString &toolFolder, const QProcessEnvironment &environment, const QString &input,
               const QString &outputFolder, const Engine &engine = EngineRegistry::require(QStringLiteral("whisper")),
               const QString &model = QStringLiteral("turbo"));

// The medians, in milliseconds, of `rounds` file jobs of `input` through `model` and of as many
// runs of the same programs by hand (runByHand, each into "<handFolderPrefix>-<round>"), the
// two alternated round by round so that drift on a busy machine hits both alike. `ok` is false
// when a job did not end done or a hand run failed.
struct Comparison
{
    double quorvel = 0;
    double byHand = 0;
    bool ok = true;
};
Comparison compareFileJobs(AppModel &model, const QString &toolFolder, const QProcessEnvironment &environment,
                           const QString &input, const QString &handFolderPrefix, int rounds,
                           const Engine &engine = EngineRegistry::require(QStringLiteral("whisper")),
                           const QString &modelArgument = QStringLiteral("turbo"));

} // namespace BenchJobs

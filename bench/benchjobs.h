#pragma once

#include "pipeline/engine.h"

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

// Runs the programs a file job runs (the probes, ffmpeg, the engine's program) with the same
// arguments, one after the other, their output going to /dev/null; language "auto", no
// translation. `model` is what the program loads: a model name, or a file for whisper.cpp.
// Returns false when one failed.
bool runByHand(const QString &toolFolder, const QProcessEnvironment &environment, const QString &input,
               const QString &outputFolder, const Engine &engine = Engine::whisper(),
               const QString &model = QStringLiteral("turbo"));

} // namespace BenchJobs

// SPDX-License-Identifier: MIT
#include "benchjobs.h"

#include "samples.h"

#include "engines/enginethreads.h"
#include "job/job.h"
#include "model/appmodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace BenchJobs {

// Times a file job against the same work done without the application. compareFileJobs()
// alternates the two: runFileJob() pushes the input through the model's queue and blocks in a
// local event loop until the job's stage is finished, while runByHand() builds the command lines
// itself and passes them to runTool(), stopping at the first that fails. Both sides are timed with
// their waiting included, and the medians go into the result.
std::shared_ptr<Job> runFileJob(AppModel &model, const QString &input)
{
    const QList<QUrl> files = {QUrl::fromLocalFile(input)};
    model.add(files);
    // The new job is taken to be the last in the list, so nothing else may add to the model in
    // between.
    const std::shared_ptr<Job> job = model.jobs().last();
    QEventLoop loop;
    QObject::connect(job.get(), &Job::changed, &loop, [&] {
        if (job->stage().isFinished())
            loop.quit();
    });
    // A job that finished inside add() may send no further change, so entering the loop then could
    // wait forever.
    if (!job->stage().isFinished())
        loop.exec();
    return job;
}

namespace {

bool runTool(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // With the null device on all three streams no program can wait for input or block on a full
    // pipe.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // -1 sets no time limit. A program that cannot start already fails at the wait, and the exit
    // code means something only after a normal exit.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList probeArguments(const QString &file)
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_entries"),
            QStringLiteral("format=duration"),
            QStringLiteral("-of"),
            QStringLiteral("default=noprint_wrappers=1:nokey=1"),
            file};
}

} // namespace

bool runByHand(const QString &toolFolder, const QProcessEnvironment &environment, const QString &input,
               const QString &outputFolder, const Engine &engine, const QString &model)
{
    const QDir tools(toolFolder);
    QDir().mkpath(outputFolder);
    // Only the last suffix goes: talk.part1.mp4 becomes talk.part1.mp3.
    const QString mp3 = QDir(outputFolder).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".mp3"));
    const QStringList convert = {
        QStringLiteral("-hide_banner"),
        QStringLiteral("-nostdin"),
        QStringLiteral("-y"),
        QStringLiteral("-i"),
        input,
        QStringLiteral("-vn"),
        QStringLiteral("-c:a"),
        QStringLiteral("libmp3lame"),
        QStringLiteral("-q:a"),
        QStringLiteral("2"),
        QStringLiteral("-progress"),
        QStringLiteral("pipe:1"),
        QStringLiteral("-nostats"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        mp3,
    };
    Engine::Request request;
    request.mp3Path = mp3;
    request.folder = outputFolder;
    request.base = QFileInfo(mp3).completeBaseName();
    request.model = model;
    request.language = QStringLiteral("auto");
    // The count the transcription stage gives, so that both run the same command.
    request.threads = EngineThreads::count();
    const QStringList transcribe = engine.arguments(request);
    // The source is probed for the conversion's progress; the MP3's length comes from its header.
    return runTool(tools.filePath(QStringLiteral("ffprobe")), probeArguments(input), environment)
           && runTool(tools.filePath(QStringLiteral("ffmpeg")), convert, environment)
           && runTool(tools.filePath(engine.tool().rawValue()), transcribe, environment);
}

Comparison compareFileJobs(AppModel &model, const QString &toolFolder, const QProcessEnvironment &environment,
                           const QString &input, const QString &handFolderPrefix, int rounds, const Engine &engine,
                           const QString &modelArgument)
{
    std::vector<double> quorvel;
    std::vector<double> byHand;
    Comparison result;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const std::shared_ptr<Job> job = runFileJob(model, input);
        quorvel.push_back(clock.nsecsElapsed() / 1e6);
        result.ok &= job->stage() == Stage::done();

        clock.start();
        // &= keeps an earlier failure and still evaluates its right side, so the hand run takes
        // place even after a failed job.
        result.ok &= runByHand(toolFolder, environment, input, handFolderPrefix + QStringLiteral("-%1").arg(round),
                               engine, modelArgument);
        byHand.push_back(clock.nsecsElapsed() / 1e6);
        // Comes after both clock readings, so the clearing is in neither figure.
        model.clearFinished();
    }
    // median() needs at least one sample, so rounds must be 1 or more.
    result.quorvel = Samples::median(quorvel);
    result.byHand = Samples::median(byHand);
    return result;
}

} // namespace BenchJobs

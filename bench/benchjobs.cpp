#include "benchjobs.h"

#include "model/appmodel.h"
#include "model/job.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace BenchJobs {

std::shared_ptr<Job> runFileJob(AppModel &model, const QString &input)
{
    const QList<QUrl> files = {QUrl::fromLocalFile(input)};
    model.add(files);
    const std::shared_ptr<Job> job = model.jobs().last();
    QEventLoop loop;
    QObject::connect(job.get(), &Job::changed, &loop, [&] {
        if (job->stage().isFinished())
            loop.quit();
    });
    if (!job->stage().isFinished())
        loop.exec();
    return job;
}

namespace {

bool runTool(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList probeArguments(const QString &file)
{
    return {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
            QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1:nokey=1"), file};
}

} // namespace

bool runByHand(const QString &toolFolder, const QProcessEnvironment &environment, const QString &input,
               const QString &outputFolder)
{
    const QDir tools(toolFolder);
    QDir().mkpath(outputFolder);
    const QString mp3 = QDir(outputFolder).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".mp3"));
    const QStringList convert = {
        QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"), input,
        QStringLiteral("-vn"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-q:a"),
        QStringLiteral("2"), QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-nostats"),
        QStringLiteral("-loglevel"), QStringLiteral("error"), mp3,
    };
    const QStringList transcribe = {
        mp3, QStringLiteral("--model"), QStringLiteral("turbo"), QStringLiteral("--output_dir"), outputFolder,
        QStringLiteral("--output_format"), QStringLiteral("all"), QStringLiteral("--verbose"), QStringLiteral("True"),
        QStringLiteral("--fp16"), QStringLiteral("False"),
    };
    return runTool(tools.filePath(QStringLiteral("ffprobe")), probeArguments(input), environment)
        && runTool(tools.filePath(QStringLiteral("ffmpeg")), convert, environment)
        && runTool(tools.filePath(QStringLiteral("ffprobe")), probeArguments(mp3), environment)
        && runTool(tools.filePath(QStringLiteral("whisper")), transcribe, environment);
}

} // namespace BenchJobs

#include "pipeline/conversionstage.h"

#include "model/job.h"
#include "model/pipelineerror.h"
#include "pipeline/filesystem.h"
#include "pipeline/stagetool.h"
#include "pipeline/timevalues.h"
#include "process/processrunner.h"
#include "tools/toollocator.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr QStringView kPositionKey = u"out_time_us=";
constexpr double kMicrosecondsPerSecond = 1'000'000.0;

// What the line handler keeps while ffmpeg runs. Only the last message line is ever used,
// so that is all that is kept.
struct ConversionState
{
    std::optional<double> duration;
    std::optional<QString> lastLine;
};

void handleLine(Job &job, ConversionState &state, const QString &line)
{
    if (line.startsWith(kPositionKey) && state.duration && *state.duration > 0) {
        if (const std::optional<double> micros = TimeValues::readDecimal(QStringView(line).sliced(kPositionKey.size()))) {
            job.setProgress(std::min(*micros / kMicrosecondsPerSecond / *state.duration, 1.0));
            return;
        }
    }
    // Every other "key=value" progress report is noise.
    if (line.contains(u'='))
        return;
    job.appendLog(line);
    state.lastLine = line;
}

// The first of "root/base", "root/base 2", "root/base 3", … where nothing stands yet, created
// here. Creating it with a plain mkdir that fails on anything already there means no file of
// an earlier job is ever reused, even if one appears between the look and the creation.
QString createJobFolder(const QString &root, const QString &base)
{
    const QDir rootDir(root);
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? base : base + u' ' + QString::number(number);
        const QString candidate = rootDir.filePath(name);
        if (!FileSystem::exists(candidate) && FileSystem::createNewFolder(candidate))
            return candidate;
    }
}

} // namespace

QCoro::Task<QUrl> ConversionStage::convert(QUrl input, QUrl into, std::shared_ptr<Job> job,
                                           const ToolLocator *locator, std::stop_token stop)
{
    const std::optional<QString> ffmpeg = locator->find(QStringLiteral("ffmpeg"));
    if (!ffmpeg)
        throw PipelineError(QStringLiteral("ffmpeg is not installed"));

    // ffmpeg reads through links, so a link to nothing is no input.
    const QString inputPath = input.toLocalFile();
    if (!FileSystem::existsFollowingLinks(inputPath))
        throw PipelineError(QStringLiteral("File not found: ") + inputPath);

    job->setStage(Stage::converting());
    job->setProgress(0.0);

    const QString base = FileSystem::baseName(input.fileName());
    // The driver has created the output root.
    const QString folder = createJobFolder(into.toLocalFile(), base);
    const QString mp3Path = QDir(folder).filePath(base + QStringLiteral(".mp3"));
    const QUrl mp3 = QUrl::fromLocalFile(mp3Path);

    auto state = std::make_shared<ConversionState>();
    state->duration = co_await mediaDuration(input, locator, stop);
    if (state->duration && !job->mediaSeconds())
        job->setMediaSeconds(state->duration);

    job->appendLog(QStringLiteral("$ ffmpeg -i ") + input.fileName() + QStringLiteral(" \u2192 ") + mp3.fileName());

    const QStringList arguments = {
        QStringLiteral("-hide_banner"),
        QStringLiteral("-nostdin"),
        QStringLiteral("-y"),
        QStringLiteral("-i"),
        inputPath,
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
        mp3Path,
    };
    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onLine = [jobPointer, state](const QString &line) {
        handleLine(*jobPointer, *state, line);
    };
    const int status = co_await StageTool::run(*ffmpeg, arguments, locator, onLine, stop);

    if (status == 0 && FileSystem::exists(mp3Path)) {
        job->appendLog(QStringLiteral("Saved ") + mp3Path);
        // A copy, not the local: GCC 12 releases a co_returned const local twice.
        co_return QUrl(mp3);
    }
    throw PipelineError(state->lastLine.value_or(
        QStringLiteral("ffmpeg failed (exit code %1). Does the file contain audio?").arg(status)));
}

QCoro::Task<std::optional<double>> ConversionStage::mediaDuration(QUrl file, const ToolLocator *locator,
                                                                  std::stop_token stop)
{
    const std::optional<QString> ffprobe = locator->find(QStringLiteral("ffprobe"));
    if (!ffprobe)
        co_return std::nullopt;

    const QStringList arguments = {
        QStringLiteral("-v"),
        QStringLiteral("error"),
        QStringLiteral("-show_entries"),
        QStringLiteral("format=duration"),
        QStringLiteral("-of"),
        QStringLiteral("default=noprint_wrappers=1:nokey=1"),
        file.toLocalFile(),
    };
    QString text;
    try {
        text = co_await ProcessRunner::output(*ffprobe, arguments, locator->environment(), stop);
    } catch (...) {
        co_return std::nullopt;
    }
    co_return TimeValues::readDecimal(QStringView(text).trimmed());
}

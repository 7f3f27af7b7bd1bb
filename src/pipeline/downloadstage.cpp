// SPDX-License-Identifier: MIT
#include "pipeline/downloadstage.h"

#include "base/filesystem.h"
#include "base/usertext.h"
#include "job/job.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/stagetool.h"
#include "pipeline/stagingfolder.h"
#include "pipeline/timevalues.h"
#include "process/processrunner.h"
#include "process/toolline.h"
#include "tools/toollocator.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>

#include <optional>

namespace {

constexpr qsizetype kErrorPrefixLength = 6; // "ERROR:"
constexpr QStringView kDebugPrefix = u"[debug] ";

// Moves what yt-dlp made in the staging folder into a free name in the output root, by the same
// rule as a file job's folder, and returns the MP3's new path. A result outside the staging
// folder stays where it is.
QString moveIntoRoot(const QString &staging, const QString &root, const QString &finalPath)
{
    const QString relative = QDir(staging).relativeFilePath(finalPath);
    if (relative.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(relative))
        return finalPath;
    const qsizetype slash = relative.indexOf(u'/');
    // The template puts the MP3 in a folder of its own; a bare file gets one named after it.
    const QString top = slash < 0 ? FileSystem::baseName(relative) : relative.left(slash);
    const QString folder = FileSystem::createFreeFolder(root, top);
    const QString from = slash < 0 ? finalPath : QDir(staging).filePath(top);
    const QString to = slash < 0 ? QDir(folder).filePath(relative) : folder;
    // Renaming onto the empty folder just made replaces it in one step.
    if (const std::optional<QString> reason = FileSystem::rename(from, to)) {
        FileSystem::removeIfEmpty(folder);
        //: %1 is a folder, %2 the system's reason
        throw PipelineError(
            UserText::translate("DownloadStage", "Could not move the download into %1: %2").arg(folder).arg(*reason));
    }
    return slash < 0 ? to : QDir(folder).filePath(relative.mid(slash + 1));
}

// Our own markers for the lines we read values from: yt-dlp prints them on stdout, from our
// templates, while its messages, and titles within them, go to stderr.
constexpr QStringView kProgressMarker = u"quorvel-progress ";
constexpr QStringView kMp3Marker = u"quorvel-mp3 ";
const QString kProgressTemplate = QStringLiteral(
    "download:quorvel-progress %(progress.downloaded_bytes)s %(progress.total_bytes,progress.total_bytes_estimate)s");
const QString kMp3Template = QStringLiteral("after_move:quorvel-mp3 %(filepath)s");

// What the line handlers learn while yt-dlp runs.
struct DownloadState
{
    std::optional<QString> finalPath;
    std::optional<QString> lastError;
};

// "downloaded total" in bytes, as the progress template prints them; "NA" where yt-dlp does
// not know the total.
std::optional<double> progressFraction(QStringView report)
{
    const qsizetype space = report.indexOf(u' ');
    if (space < 0)
        return std::nullopt;
    const std::optional<double> downloaded = TimeValues::readDecimal(report.first(space));
    const std::optional<double> total = TimeValues::readDecimal(report.sliced(space + 1));
    if (!downloaded || !total || !(*total > 0) || !std::isfinite(*downloaded / *total))
        return std::nullopt;
    return std::clamp(*downloaded / *total, 0.0, 1.0);
}

// A line of stdout: only our templates print there.
void handleOutput(Job &job, DownloadState &state, const QString &line)
{
    if (line.startsWith(kProgressMarker)) {
        if (const std::optional<double> fraction = progressFraction(QStringView(line).sliced(kProgressMarker.size())))
            job.setProgress(*fraction);
    } else if (line.startsWith(kMp3Marker)) {
        // Logged once it has its final place.
        state.finalPath = line.mid(kMp3Marker.size());
    } else {
        job.appendLog(line);
    }
}

// A line of yt-dlp's messages on stderr.
void handleMessage(Job &job, DownloadState &state, const QString &line)
{
    // "--verbose" is there for the "[ExtractAudio]" line alone; its debug chatter stays out of the log.
    if (line.startsWith(kDebugPrefix))
        return;
    job.appendLog(line);
    if (line.startsWith(u"[ExtractAudio]")) {
        job.setStage(Stage::converting());
        job.setProgress(std::nullopt);
    } else if (line.startsWith(u"ERROR:")) {
        state.lastError = ToolLine::trimBlanks(QStringView(line).sliced(kErrorPrefixLength));
    }
}

} // namespace

QCoro::Task<QUrl> DownloadStage::download(QString link, QUrl into, std::shared_ptr<Job> job, const ToolLocator *locator,
                                          std::stop_token stop)
{
    const std::optional<QString> ytdlp = locator->find(QStringLiteral("yt-dlp"));
    if (!ytdlp)
        throw PipelineError(UserText::translate("DownloadStage", "yt-dlp is not installed"));

    job->setStage(Stage::downloading());
    job->setProgress(0.0);

    auto state = std::make_shared<DownloadState>();
    job->appendLog(QStringLiteral("$ yt-dlp ") + link);

    // yt-dlp reuses a "Title [id]" folder that an earlier job filled; it fetches into a private
    // folder instead, whose result then moves into a free name. Whatever the run leaves there,
    // on success, failure or cancellation, goes with it.
    const QString root = into.toLocalFile();
    // What a killed run left behind goes first; a folder another run still holds stays.
    StagingFolder::removeAbandoned(root);
    const StagingFolder stagingFolder(root);
    const QString staging = stagingFolder.path();

    // The link goes last, after "--", so a link that looks like an option stays a link.
    const QStringList arguments = {
        QStringLiteral("--no-playlist"),
        QStringLiteral("--newline"),
        QStringLiteral("--progress"),
        QStringLiteral("-x"),
        QStringLiteral("--audio-format"),
        QStringLiteral("mp3"),
        QStringLiteral("--audio-quality"),
        QStringLiteral("0"),
        QStringLiteral("-P"),
        staging,
        QStringLiteral("-o"),
        QStringLiteral("%(title).120B [%(id)s]/%(title).120B.%(ext)s"),
        QStringLiteral("--progress-template"),
        kProgressTemplate,
        QStringLiteral("--print"),
        kMp3Template,
        QStringLiteral("--no-simulate"),
        // "--print" makes yt-dlp quiet; verbose brings back the "[ExtractAudio]" line that marks
        // the start of the conversion (also in yt-dlp 2023.03.04, which has no "--no-quiet").
        QStringLiteral("--verbose"),
        QStringLiteral("--"),
        link,
    };
    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onOutput = [jobPointer, state](const QString &line) {
        handleOutput(*jobPointer, *state, line);
    };
    ProcessRunner::LineHandler onError = [jobPointer, state](const QString &line) {
        handleMessage(*jobPointer, *state, line);
    };
    const int status = co_await StageTool::run(*ytdlp, arguments, locator, onOutput, onError, stop);

    if (status == 0 && state->finalPath && FileSystem::exists(*state->finalPath)) {
        const QUrl mp3 = QUrl::fromLocalFile(moveIntoRoot(staging, root, *state->finalPath));
        job->setTitle(FileSystem::baseName(mp3.fileName()));
        //: The log's line once a file is written; %1 is its path
        job->appendLog(QCoreApplication::translate("DownloadStage", "Saved %1").arg(mp3.toLocalFile()));
        // A copy, not the local: GCC 12 releases a co_returned const local twice.
        co_return QUrl(mp3);
    }
    if (state->lastError)
        throw PipelineError(UserText::verbatim(*state->lastError));
    throw PipelineError(
        UserText::translate("DownloadStage", "yt-dlp failed (exit code %1)").arg(QString::number(status)));
}

#include "pipeline/downloadstage.h"

#include "base/filesystem.h"
#include "job/job.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/stagetool.h"
#include "pipeline/timevalues.h"
#include "process/processrunner.h"
#include "process/toolline.h"
#include "tools/toollocator.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include <optional>

namespace {

constexpr qsizetype kErrorPrefixLength = 6; // "ERROR:"
constexpr double kPercent = 100.0;
constexpr QStringView kDebugPrefix = u"[debug] ";
constexpr QStringView kStagingPrefix = u".quorvel-staging-";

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
        throw PipelineError(QStringLiteral("Could not move the download into %1: %2").arg(folder, *reason));
    }
    return slash < 0 ? to : QDir(folder).filePath(relative.mid(slash + 1));
}

// What the line handler learns while yt-dlp runs.
struct DownloadState
{
    QRegularExpression progress{QStringLiteral(R"(\[download\]\s+([\d.]+)%)")};
    std::optional<QString> finalPath;
    std::optional<QString> lastError;
};

void handleLine(Job &job, DownloadState &state, const QString &line)
{
    // "--verbose" is there for the "[ExtractAudio]" line alone; its debug chatter stays out of the log.
    if (line.startsWith(kDebugPrefix))
        return;
    job.appendLog(line);

    // Only a readable percentage ends the handling: a title such as "[download] 1.2.3%" can
    // stand in the final path line.
    if (line.contains(u"[download]")) {
        const QRegularExpressionMatch match = state.progress.match(line);
        if (match.hasMatch()) {
            if (const std::optional<double> percent = TimeValues::readDecimal(match.capturedView(1))) {
                job.setProgress(*percent / kPercent);
                return;
            }
        }
    }

    if (line.startsWith(u"[ExtractAudio]")) {
        job.setStage(Stage::converting());
        job.setProgress(std::nullopt);
    } else if (line.startsWith(u"ERROR:")) {
        state.lastError = ToolLine::trimBlanks(QStringView(line).sliced(kErrorPrefixLength));
    } else if (line.startsWith(u'/') && line.endsWith(u".mp3", Qt::CaseInsensitive)) {
        state.finalPath = line;
    }
}

} // namespace

QCoro::Task<QUrl> DownloadStage::download(QString link, QUrl into, std::shared_ptr<Job> job, const ToolLocator *locator,
                                          std::stop_token stop)
{
    const std::optional<QString> ytdlp = locator->find(QStringLiteral("yt-dlp"));
    if (!ytdlp)
        throw PipelineError(QStringLiteral("yt-dlp is not installed"));

    job->setStage(Stage::downloading());
    job->setProgress(0.0);

    auto state = std::make_shared<DownloadState>();
    job->appendLog(QStringLiteral("$ yt-dlp ") + link);

    // yt-dlp reuses a "Title [id]" folder that an earlier job filled; it fetches into a private
    // folder instead, whose result then moves into a free name. Whatever the run leaves there,
    // on success, failure or cancellation, goes with it.
    const QString root = into.toLocalFile();
    const QString staging = QDir(root).filePath(kStagingPrefix.toString()
                                                + QUuid::createUuid().toString(QUuid::WithoutBraces));
    FileSystem::createNewFolder(staging);
    const auto removeStaging = qScopeGuard([staging] { FileSystem::removeTree(staging); });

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
        QStringLiteral("--print"),
        QStringLiteral("after_move:filepath"),
        QStringLiteral("--no-simulate"),
        // "--print" makes yt-dlp quiet; verbose brings back the "[ExtractAudio]" line that marks
        // the start of the conversion (also in yt-dlp 2023.03.04, which has no "--no-quiet").
        QStringLiteral("--verbose"),
        QStringLiteral("--"),
        link,
    };
    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onLine = [jobPointer, state](const QString &line) {
        handleLine(*jobPointer, *state, line);
    };
    const int status = co_await StageTool::run(*ytdlp, arguments, locator, onLine, stop);

    if (status == 0 && state->finalPath && FileSystem::exists(*state->finalPath)) {
        const QUrl mp3 = QUrl::fromLocalFile(moveIntoRoot(staging, root, *state->finalPath));
        job->setTitle(FileSystem::baseName(mp3.fileName()));
        // A copy, not the local: GCC 12 releases a co_returned const local twice.
        co_return QUrl(mp3);
    }
    throw PipelineError(state->lastError.value_or(QStringLiteral("yt-dlp failed (exit code %1)").arg(status)));
}

#include "pipeline/downloadstage.h"

#include "model/job.h"
#include "model/pipelineerror.h"
#include "pipeline/filesystem.h"
#include "pipeline/stagetool.h"
#include "pipeline/toolline.h"
#include "pipeline/timevalues.h"
#include "process/processrunner.h"
#include "tools/toollocator.h"

#include <QRegularExpression>

#include <optional>

namespace {

constexpr qsizetype kErrorPrefixLength = 6; // "ERROR:"
constexpr double kPercent = 100.0;

// What the line handler learns while yt-dlp runs.
struct DownloadState
{
    QRegularExpression progress{QStringLiteral(R"(\[download\]\s+([\d.]+)%)")};
    std::optional<QString> finalPath;
    std::optional<QString> lastError;
};

void handleLine(Job &job, DownloadState &state, const QString &line)
{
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

QCoro::Task<QUrl> DownloadStage::download(QString link, QUrl into, std::shared_ptr<Job> job,
                                          const ToolLocator *locator, std::stop_token stop)
{
    const std::optional<QString> ytdlp = locator->find(QStringLiteral("yt-dlp"));
    if (!ytdlp)
        throw PipelineError(QStringLiteral("yt-dlp is not installed"));

    job->setStage(Stage::downloading());
    job->setProgress(0.0);

    auto state = std::make_shared<DownloadState>();
    job->appendLog(QStringLiteral("$ yt-dlp ") + link);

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
        into.toLocalFile(),
        QStringLiteral("-o"),
        QStringLiteral("%(title).120B [%(id)s]/%(title).120B.%(ext)s"),
        QStringLiteral("--print"),
        QStringLiteral("after_move:filepath"),
        QStringLiteral("--no-simulate"),
        QStringLiteral("--"),
        link,
    };
    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onLine = [jobPointer, state](const QString &line) {
        handleLine(*jobPointer, *state, line);
    };
    const int status = co_await StageTool::run(*ytdlp, arguments, locator, onLine, stop);

    if (status == 0 && state->finalPath && FileSystem::exists(*state->finalPath)) {
        const QUrl mp3 = QUrl::fromLocalFile(*state->finalPath);
        job->setTitle(FileSystem::baseName(mp3.fileName()));
        // A copy, not the local: GCC 12 releases a co_returned const local twice.
        co_return QUrl(mp3);
    }
    throw PipelineError(state->lastError.value_or(
        QStringLiteral("yt-dlp failed (exit code %1)").arg(status)));
}

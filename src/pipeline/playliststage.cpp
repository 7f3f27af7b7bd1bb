// SPDX-License-Identifier: MIT
#include "pipeline/playliststage.h"

#include "base/usertext.h"
#include "job/job.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/stagetool.h"
#include "process/processrunner.h"
#include "process/toolline.h"
#include "tools/toollocator.h"

#include <optional>

namespace {

constexpr QChar kSeparator = u'\t';
constexpr qsizetype kErrorPrefixLength = 6; // "ERROR:"

// What yt-dlp has told so far while it runs.
struct PlaylistState
{
    QList<PlaylistStage::Entry> entries;
    std::optional<QString> lastError;
};

// A line of stdout, where only our template prints.
void handleOutput(PlaylistState &state, const QString &line)
{
    if (std::optional<PlaylistStage::Entry> entry = PlaylistStage::readLine(line))
        state.entries.append(std::move(*entry));
}

// A line of yt-dlp's messages on stderr.
void handleMessage(Job &job, PlaylistState &state, const QString &line)
{
    job.appendLog(line);
    if (line.startsWith(u"ERROR:"))
        state.lastError = ToolLine::trimBlanks(QStringView(line).sliced(kErrorPrefixLength));
}

} // namespace

QStringList PlaylistStage::arguments(const QString &link)
{
    // A flat entry carries its address in "url"; an entry the generic extractor resolved (a
    // media file on a page) has it there too, the page being its "webpage_url". A missing
    // title prints as nothing rather than "NA".
    return {
        QStringLiteral("--flat-playlist"),
        QStringLiteral("--no-playlist"),
        QStringLiteral("--print"),
        kEntryMarker.toString() + QStringLiteral("%(url,webpage_url|)s") + kSeparator + QStringLiteral("%(title|)s"),
        QStringLiteral("--"),
        link,
    };
}

std::optional<PlaylistStage::Entry> PlaylistStage::readLine(const QString &line)
{
    if (!line.startsWith(kEntryMarker))
        return std::nullopt;
    // Lines come trimmed, so an entry without a title is its address alone. The address may
    // hold blanks (a page's media file "a b.mp3"): only the tab ends it.
    const QStringView rest = QStringView(line).sliced(kEntryMarker.size());
    const qsizetype separator = rest.indexOf(kSeparator);
    const QString link = (separator < 0 ? rest : rest.first(separator)).trimmed().toString();
    if (link.isEmpty())
        return std::nullopt;
    return Entry{link, separator < 0 ? QString() : rest.sliced(separator + 1).trimmed().toString()};
}

QCoro::Task<QList<PlaylistStage::Entry>> PlaylistStage::entries(QString link, std::shared_ptr<Job> job,
                                                                const ToolLocator *locator, std::stop_token stop)
{
    const std::optional<QString> ytdlp = locator->find(QStringLiteral("yt-dlp"));
    if (!ytdlp)
        co_return QList<Entry>();

    job->setStage(Stage::downloading());
    job->setProgress(std::nullopt);
    job->appendLog(QStringLiteral("$ yt-dlp --flat-playlist ") + link);

    auto state = std::make_shared<PlaylistState>();
    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onOutput = [state](const QString &line) {
        handleOutput(*state, line);
    };
    ProcessRunner::LineHandler onError = [jobPointer, state](const QString &line) {
        handleMessage(*jobPointer, *state, line);
    };
    const int status = co_await StageTool::run(*ytdlp, arguments(link), locator, onOutput, onError, stop);
    // What failed here would fail the download the same way, only later.
    if (status != 0 && state->lastError)
        throw PipelineError(UserText::verbatim(*state->lastError));
    if (status != 0)
        throw PipelineError(
            UserText::translate("PlaylistStage", "yt-dlp failed (exit code %1)").arg(QString::number(status)));
    co_return QList<Entry>(state->entries);
}

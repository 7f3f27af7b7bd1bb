#include "pipeline/playliststage.h"

#include "job/job.h"
#include "pipeline/stagetool.h"
#include "process/processrunner.h"
#include "tools/toollocator.h"

#include <optional>

namespace {

constexpr QChar kSeparator = u'\t';

// The entries seen so far while yt-dlp runs.
struct PlaylistState
{
    QList<PlaylistStage::Entry> entries;
};

void handleLine(Job &job, PlaylistState &state, const QString &line)
{
    job.appendLog(line);
    if (std::optional<PlaylistStage::Entry> entry = PlaylistStage::readLine(line))
        state.entries.append(std::move(*entry));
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
        QStringLiteral("%(url,webpage_url|)s") + kSeparator + QStringLiteral("%(title|)s"),
        QStringLiteral("--"),
        link,
    };
}

std::optional<PlaylistStage::Entry> PlaylistStage::readLine(const QString &line)
{
    // Lines come trimmed, so an entry without a title is its address alone.
    const qsizetype separator = line.indexOf(kSeparator);
    const QString link = separator < 0 ? line : line.left(separator);
    // Addresses hold no blanks; yt-dlp's own messages do.
    if (!link.contains(u"://") || link.contains(u' '))
        return std::nullopt;
    return Entry{link, separator < 0 ? QString() : line.mid(separator + 1).trimmed()};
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
    ProcessRunner::LineHandler onLine = [jobPointer, state](const QString &line) {
        handleLine(*jobPointer, *state, line);
    };
    const int status = co_await StageTool::run(*ytdlp, arguments(link), locator, onLine, stop);
    if (status != 0)
        co_return QList<Entry>();
    co_return QList<Entry>(state->entries);
}

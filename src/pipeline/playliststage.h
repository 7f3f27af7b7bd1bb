// SPDX-License-Identifier: MIT
#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <stop_token>

class Job;
class ToolLocator;

// Asks yt-dlp, before a link is downloaded, whether it names a playlist and what its entries
// are, without fetching any of them.
class PlaylistStage final
{
public:
    PlaylistStage() = delete;

    // Starts each entry line we have yt-dlp print, so that no message of its own reads as one.
    static constexpr QStringView kEntryMarker = u"quorvel-entry ";

    struct Entry
    {
        QString link;
        // Empty when yt-dlp gives none.
        QString title;
    };

    // The arguments for `link`: entries flat, one line each on stdout of the marker, address,
    // tab and title. A link to one video inside a playlist stays that video (--no-playlist).
    static QStringList arguments(const QString &link);
    // The entry a line of that output names, or none for any other line.
    static std::optional<Entry> readLine(const QString &line);

    // The entries in playlist order: one for a single video, several for a playlist, none when
    // yt-dlp is missing (the download then reports it). Logs the call and yt-dlp's messages on
    // the job. Throws PipelineError with yt-dlp's last error line when it fails, and
    // CancellationError or LaunchError.
    static QCoro::Task<QList<Entry>> entries(QString link, std::shared_ptr<Job> job, const ToolLocator *locator,
                                             std::stop_token stop);
};

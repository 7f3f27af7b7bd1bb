// SPDX-License-Identifier: MIT
#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <stop_token>

class Job;
class ToolLocator;

// Has yt-dlp fetch a link's audio as an MP3 into a folder of its own inside the output root:
// "Title [id]", or "Title [id] 2", … when that name is taken, so no earlier job's files are reused.
class DownloadStage final
{
public:
    DownloadStage() = delete;

    // Returns the MP3's file URL and names the job after it. Throws PipelineError,
    // CancellationError, FileSystemError (the private fetch folder cannot be made) or LaunchError.
    // Leaves nothing of a failed or cancelled run behind. `locator` must outlive the call.
    static QCoro::Task<QUrl> download(QString link, QUrl into, std::shared_ptr<Job> job, const ToolLocator *locator,
                                      std::stop_token stop);
};

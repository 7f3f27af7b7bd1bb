#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <stop_token>

class Job;
class ToolLocator;

// Has yt-dlp fetch a link's audio as an MP3 into a folder of its own inside the output root.
class DownloadStage final
{
public:
    DownloadStage() = delete;

    // Returns the MP3's file URL and names the job after it. Throws PipelineError,
    // CancellationError or LaunchError. `locator` must outlive the call.
    static QCoro::Task<QUrl> download(QString link, QUrl into, std::shared_ptr<Job> job,
                                      const ToolLocator *locator, std::stop_token stop);
};

#pragma once

#include "pipeline/playliststage.h"
#include "pipeline/runoptions.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <stop_token>

class Job;
class ToolLocator;

// Takes one job through its stages to done, failed or cancelled: creates the output folder,
// downloads or converts, transcribes. The one place that catches the stages' errors.
class JobProcessor final
{
public:
    JobProcessor() = delete;

    // Told of the entries when a link names a playlist of several; true when it has put
    // one job per entry in the job's place, which then ends here without downloading.
    using PlaylistFound
        = std::function<bool(const std::shared_ptr<Job> &job, const QList<PlaylistStage::Entry> &entries)>;

    // Never throws. `locator` must outlive the call. The engine, model, language, translation and output folder come
    // from `options` where it has them, else from the settings. A link job that looks for a playlist asks yt-dlp first,
    // when `onPlaylist` is given.
    static QCoro::Task<> process(std::shared_ptr<Job> job, const ToolLocator *locator, std::stop_token stop,
                                 RunOptions options = {}, PlaylistFound onPlaylist = {});
};

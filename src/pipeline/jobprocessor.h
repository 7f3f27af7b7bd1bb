// SPDX-License-Identifier: MIT
#pragma once

#include "job/joboptions.h"
#include "pipeline/playliststage.h"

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

    // Never throws. Puts `options` on the job and runs it with them alone (no settings are read
    // here); an engine id the registry does not have fails the job before any stage. `locator`
    // must outlive the call. A link job that looks for a playlist asks yt-dlp first, when
    // `onPlaylist` is given.
    static QCoro::Task<> process(std::shared_ptr<Job> job, JobOptions options, const ToolLocator *locator,
                                 std::stop_token stop, PlaylistFound onPlaylist = {});
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QCoroTask>
#include <QUrl>

#include <memory>
#include <optional>
#include <stop_token>

class Job;
class ToolLocator;

// Turns a local media file into an MP3 with ffmpeg, in a folder of its own inside the output
// root, and asks ffprobe for a media file's length.
class ConversionStage final
{
public:
    ConversionStage() = delete;

    // Returns the MP3's file URL. Throws PipelineError, CancellationError, FileSystemError or
    // LaunchError. `locator` must outlive the call. When given, `mp3Seconds` (which must outlive
    // the call) receives the MP3's length if the check of the written MP3 measured it.
    static QCoro::Task<QUrl> convert(QUrl input, QUrl into, std::shared_ptr<Job> job, const ToolLocator *locator,
                                     std::stop_token stop, std::optional<double> *mp3Seconds = nullptr);

    // The file's length in seconds, or nothing when ffprobe is missing or gives no number.
    // Never throws.
    static QCoro::Task<std::optional<double>> mediaDuration(QUrl file, const ToolLocator *locator,
                                                            std::stop_token stop);
};

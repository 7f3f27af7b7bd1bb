#pragma once

#include "settings/subtitleoption.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <stop_token>

class Job;
class ToolLocator;

// Runs whisper on the job's MP3; the transcript grows on the job as segments arrive, and the
// TXT, SRT and VTT files whisper writes next to the MP3 are recorded when it is done.
class TranscriptionStage final
{
public:
    TranscriptionStage() = delete;

    // `subtitles` sets how long the subtitle lines may be. Throws PipelineError,
    // CancellationError or LaunchError. `locator` must outlive the call.
    static QCoro::Task<> transcribe(QUrl mp3, std::shared_ptr<Job> job, QString model, QString language,
                                    bool translate, SubtitleOption subtitles, const ToolLocator *locator,
                                    std::stop_token stop);
};

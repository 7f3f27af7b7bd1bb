// SPDX-License-Identifier: MIT
#pragma once

#include "engines/engine.h"
#include "settings/subtitleoption.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <stop_token>

class Job;
class ToolLocator;

// Runs a speech-to-text engine on the job's MP3; the transcript grows on the job as segments
// arrive, and the TXT, SRT and VTT files the engine writes next to the MP3 are recorded when it
// is done. One stage for every engine: what differs between them is in Engine.
class TranscriptionStage final
{
public:
    TranscriptionStage() = delete;

    // Transcribes with `engine`; `model` is an id of the model catalog, and `subtitles` sets how
    // long the subtitle lines may be. `skipSilence` leaves out the stretches without speech with
    // an engine that can (whisper.cpp with the Silero model beside its program: without one the
    // log says so and nothing is left out); the others ignore it. An engine that loads a model file (whisper.cpp) first
    // makes sure it is on disk, fetching it as the stage "Downloading model…" (ModelFetch), before the stage
    // "Transcribing…". Throws PipelineError (the program or the model is missing, the run or the fetch failed),
    // CancellationError, LaunchError or FileSystemError (the model folder cannot be made). `locator` must outlive the
    // call. `mp3Seconds` is the MP3's length when it has been measured already; without it the stage asks ffprobe when
    // the engine needs it. `alsoSave` names the output formats Quorvel writes itself after the
    // engine's own files (OwnOutputs); an id no format has fails the stage before anything runs.
    static QCoro::Task<> transcribe(QUrl mp3, std::shared_ptr<Job> job, Engine engine, QString model, QString language,
                                    bool translate, bool skipSilence, SubtitleOption subtitles,
                                    const ToolLocator *locator, std::stop_token stop,
                                    std::optional<double> mp3Seconds = std::nullopt,
                                    QStringList alsoSave = QStringList());
};

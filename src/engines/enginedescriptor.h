// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"
#include "engines/enginewords.h"
#include "settings/subtitleoption.h"
#include "tools/tool.h"

#include <QString>
#include <QStringList>

#include <optional>

// Everything Quorvel knows about one speech-to-text engine, in one place: its id and label, its
// program and how that is installed, what model it takes, how its progress is read, and how its
// arguments are built and its output lines read. Each engine defines one (whisperengine.cpp and
// its siblings); EngineRegistry lists them. Plain data: the functions are pure.
struct EngineDescriptor
{
    // What the transcription stage passes to the program for one run.
    struct Request
    {
        QString mp3Path;
        // The folder the files go to, and the MP3's name without its extension: the files are
        // <folder>/<base>.txt, .srt and .vtt for every engine.
        QString folder;
        QString base;
        // The model as the program takes it: a name, or a file path for the engines that load a
        // model file.
        QString model;
        // A code of the language catalog, "auto" for detection.
        QString language;
        bool translate = false;
        // Whether to leave out the stretches without speech; engines that cannot ignore it.
        bool skipSilence = false;
        // The voice-activity model file for the engines that load one (whisper.cpp); with
        // none, silence is not skipped.
        QString vadModel;
        // Threads for the engines that take a count.
        int threads = 1;
        // How long the subtitle lines may be; the default leaves them as the engine makes them.
        SubtitleOption subtitles;
        // Whether the engine is to write <folder>/<base>.json with word times (readWords reads it).
        bool wordTimes = false;
    };

    // What one non-segment output line tells the stage.
    struct Reading
    {
        enum class Kind { Plain, Language, Progress, ProgressUnknown, Error };
        Kind kind = Kind::Plain;
        // Language: the language's name as the job shows it.
        QString language;
        // Progress: the fraction done, 0 to 1.
        double fraction = 0;
    };

    // What the program loads: a model by its name (it fetches the model itself), or a ggml model
    // file by path, which Quorvel fetches first (the whisper.cpp files of the model catalog).
    enum class ModelKind { Name, GgmlFile };
    // Where the models are kept: Quorvel's models folder (the ggml files it fetches), OpenAI
    // whisper's own download cache, or the Hugging Face cache the program's library fills.
    enum class ModelCache { Quorvel, Whisper, HuggingFace };
    // Where the progress comes from: the end times of the segments against the MP3's length, or
    // progress lines of the program's own (which read() turns into Progress readings).
    enum class Progress { FromSegments, FromOwnLines };
    // What the log shows of a run: a summary (program, MP3, model, language, subtitle lines), or
    // the whole command, so that it can be run again by hand in the job's folder.
    enum class LogLine { Summary, Command };
    // How the program leaves out silence: not at all (OpenAI whisper), with a voice-activity
    // model file given to it (whisper.cpp), or with a model of its own (faster-whisper).
    enum class SilenceSkipping { None, WithModelFile, BuiltIn };

    // The id stored under "engine" and given to --engine.
    QString id;
    // The picker's text: the product's name, with a few words of ours for some.
    UserText label;
    // The engine's name in messages: "Whisper", "whisper.cpp", "faster-whisper".
    QString name;
    // The program it runs, with how it is installed.
    Tool program;
    ModelKind model = ModelKind::Name;
    ModelCache modelCache = ModelCache::Quorvel;
    Progress progress = Progress::FromSegments;
    LogLine logLine = LogLine::Summary;
    SilenceSkipping silenceSkipping = SilenceSkipping::None;
    // The program's arguments for a request, in order.
    QStringList (*arguments)(const Request &request) = nullptr;
    // The arguments a subtitle-lines choice adds (part of arguments(), and shown in the log);
    // empty for the default.
    QStringList (*subtitleArguments)(const SubtitleOption &subtitles) = nullptr;
    // Whether the program takes a number of lines per subtitle; without, each subtitle is one line.
    bool subtitleLineCount = true;
    // What a non-segment output line means; unknown lines are Plain.
    Reading (*read)(const QString &line) = nullptr;
    // The words of the JSON file a request with wordTimes makes; nothing for a file that is not
    // the engine's JSON.
    std::optional<EngineWords> (*readWords)(const QByteArray &json) = nullptr;
};

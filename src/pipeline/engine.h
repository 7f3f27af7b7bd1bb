#pragma once

#include "pipeline/modelfile.h"
#include "settings/subtitleoption.h"
#include "tools/tool.h"

#include <QString>
#include <QStringList>

#include <optional>

// How the transcription stage drives one speech-to-text engine: its program, how a model id
// becomes what the program loads, its argument list and log line, and what its output lines
// (other than segment lines, which every engine prints alike) mean. A value type; pure, runs
// nothing.
class Engine final
{
public:
    enum class Kind { Whisper, WhisperCpp, FasterWhisper };

    // What the stage passes to the program for one run.
    struct Request
    {
        QString mp3Path;
        // The folder the files go to, and the MP3's name without its extension: the files are
        // <folder>/<base>.txt, .srt and .vtt for every engine.
        QString folder;
        QString base;
        // The model as the program takes it: a name (whisper, faster-whisper) or a file path
        // (whisper.cpp).
        QString model;
        // A code of the language catalog, "auto" for detection.
        QString language;
        bool translate = false;
        // Threads for the engines that take a count.
        int threads = 1;
        // How long the subtitle lines may be; the default leaves them as the engine makes them.
        SubtitleOption subtitles;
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

    // The three engines: OpenAI whisper, whisper.cpp (whisper-cli) and faster-whisper
    // (whisper-ctranslate2). Never fail.
    static Engine whisper();
    static Engine whisperCpp();
    static Engine fasterWhisper();
    // The engine of an id of the engine catalog; OpenAI whisper for any other text.
    static Engine forId(const QString &engineId);

    Kind kind() const;
    // The program the engine runs, looked up by its executable's name.
    Tool tool() const;
    // The engine's name in failure messages: "Whisper", "whisper.cpp", "faster-whisper".
    QString name() const;

    // The model file the engine loads for a model id of the model catalog, which the stage
    // makes sure is on disk; nothing for the engines that take a model name and fetch it
    // themselves, and nothing for an id whisper.cpp has no file for (see needsModelFile()).
    std::optional<ModelFile> modelFile(const QString &modelId) const;
    // Whether the program loads a model file by path (whisper.cpp) rather than a model name.
    bool needsModelFile() const;
    // Whether the end times of the segments drive the progress (against the MP3's length);
    // whisper.cpp reports its progress in lines of its own instead.
    bool progressFromSegments() const;

    // The program's arguments for `request`, in order.
    QStringList arguments(const Request &request) const;
    // The log line of the run: "$ <program> <MP3 name> --model <model>", then
    // " --language <code>" unless the request's language is "auto", then the subtitle-line
    // arguments the request adds. `shownModel` is the model's name, or the file's name for
    // whisper.cpp.
    QString invocation(const QString &mp3Name, const QString &shownModel, const Request &request) const;

    // What a non-segment line means. Never fails; unknown lines are Plain.
    Reading read(const QString &line) const;

    friend bool operator==(const Engine &, const Engine &) = default;

private:
    explicit Engine(Kind kind);

    // The subtitle-line arguments in this engine's dialect; empty for the default.
    QStringList subtitleArguments(const SubtitleOption &subtitles) const;

    Kind m_kind;
};

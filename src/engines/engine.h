// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginedescriptor.h"
#include "tools/tool.h"

#include <QString>
#include <QStringList>

// One speech-to-text engine as the transcription stage drives it: its program, its argument
// list and log line, and what its output lines (other than segment lines, which every engine
// prints alike) mean. A value type on one of EngineRegistry's descriptors; pure, runs nothing.
class Engine final
{
public:
    using Request = EngineDescriptor::Request;
    using Reading = EngineDescriptor::Reading;

    // The engine `descriptor` describes; the descriptor must outlive the value (the registry's
    // live as long as the program).
    explicit Engine(const EngineDescriptor &descriptor);

    // The id of the engine setting and of --engine: "whisper", "whisper-cpp", "faster-whisper".
    QString id() const;
    // The picker's text, made now in the installed language.
    QString label() const;
    // The program the engine runs.
    Tool tool() const;
    // The engine's name in messages: "Whisper", "whisper.cpp", "faster-whisper".
    QString name() const;

    // Whether the program loads a model file by path (whisper.cpp) rather than a model name,
    // so that the file must be on disk first.
    bool needsModelFile() const;
    // Where the engine's models are kept on disk.
    EngineDescriptor::ModelCache modelCache() const;
    // Whether the end times of the segments drive the progress (against the MP3's length);
    // whisper.cpp reports its progress in lines of its own instead.
    bool progressFromSegments() const;
    // Whether the program can leave out the stretches without speech ("Skip silence").
    bool canSkipSilence() const;
    // Whether it needs a voice-activity model file for that (Request::vadModel).
    bool needsVadModel() const;

    // The program's arguments for `request`, in order.
    QStringList arguments(const Request &request) const;
    // The log line of the run. For an engine that logs its whole command (whisper.cpp,
    // faster-whisper): "$ <program> " and every argument of arguments(request), shell-quoted where
    // needed, with the job's folder as "." and paths in it relative to it, and any other path as
    // its file name. For the others: "$ <program> <MP3 name> --model <model>", then
    // " --language <code>" unless the request's language is "auto", then the subtitle-line
    // arguments the request adds. `shownModel` is the model's name, or the file's name for
    // whisper.cpp.
    QString invocation(const QString &mp3Name, const QString &shownModel, const Request &request) const;

    // The most lines a subtitle of `subtitles` has with this engine: the option's count, or 1
    // where the program has no count of lines (whisper.cpp); 0 for the default, as made.
    int subtitleLines(const SubtitleOption &subtitles) const;

    // What a non-segment line means. Never fails; unknown lines are Plain.
    Reading read(const QString &line) const;
    // The words of the engine's JSON file (Request::wordTimes); nothing for bytes that are not
    // one, or for an engine that writes none. Never fails.
    std::optional<EngineWords> readWords(const QByteArray &json) const;

    // The same engine: the same descriptor.
    friend bool operator==(const Engine &, const Engine &) = default;

private:
    const EngineDescriptor *m_descriptor;
};

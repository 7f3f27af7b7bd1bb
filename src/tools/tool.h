#pragma once

#include <QList>
#include <QString>

#include <optional>

// One of the outside programs Quorvel depends on: a speech-to-text engine's program, ffmpeg
// and yt-dlp. A setup uses one engine at a time, so its tools are the chosen engine's program,
// ffmpeg and yt-dlp, in that order (inUse()); every list of tools the app builds (missing tools,
// installer arguments, setup-sheet rows) follows it. allCases() is that list for the default
// engine, OpenAI whisper.
class Tool final
{
public:
    enum class Value { Whisper, WhisperCpp, FasterWhisper, Ffmpeg, Ytdlp };

    // The tools, one each; never fail.
    static Tool whisper();
    static Tool whisperCpp();
    static Tool fasterWhisper();
    static Tool ffmpeg();
    static Tool ytdlp();
    // whisper, ffmpeg, yt-dlp: the tools with the default engine.
    static const QList<Tool> &allCases();
    // The program of the engine `engineId` of the engine catalog: whisper for "whisper",
    // whisper-cli for "whisper-cpp", whisper-ctranslate2 for "faster-whisper"; whisper for any
    // other text, as the default engine stands in for an unknown one.
    static Tool forEngine(const QString &engineId);
    // The tools with the engine `engineId`: forEngine(engineId), ffmpeg, yt-dlp.
    static QList<Tool> inUse(const QString &engineId);
    // The tools of inUse(engineId) a job needs, in that order: yt-dlp only when it fetches a
    // link.
    static QList<Tool> neededFor(const QString &engineId, bool link);
    // The tool whose executable is called `rawValue`; nothing for any other text.
    static std::optional<Tool> fromRawValue(const QString &rawValue);

    // Which tool this is, for switches over every tool.
    Value value() const;
    // The executable's file name, also the tool's identity: "whisper", "whisper-cli",
    // "whisper-ctranslate2", "ffmpeg", "yt-dlp".
    QString rawValue() const;
    // What the tool does, as the setup sheet shows it.
    QString summary() const;
    // The Homebrew package that provides it; empty when Homebrew has none (whisper-ctranslate2).
    QString formula() const;
    // The Python package pipx installs it from; empty for the tools that are no Python programs.
    QString pipxPackage() const;

    friend bool operator==(const Tool &, const Tool &) = default;

private:
    explicit Tool(Value value);

    Value m_value;
};

size_t qHash(const Tool &tool, size_t seed = 0) noexcept;

#pragma once

#include <QList>
#include <QString>

#include <optional>

// One of the three outside programs Quorvel depends on. Lists of tools always follow the
// order of allCases(): whisper, ffmpeg, yt-dlp.
class Tool final
{
public:
    enum class Value { Whisper, Ffmpeg, Ytdlp };

    static Tool whisper();
    static Tool ffmpeg();
    static Tool ytdlp();
    static const QList<Tool> &allCases();
    // The tool whose executable is called `rawValue`; nothing for any other text.
    static std::optional<Tool> fromRawValue(const QString &rawValue);

    Value value() const;
    // The executable's file name, also the tool's identity: "whisper", "ffmpeg", "yt-dlp".
    QString rawValue() const;
    // What the tool does, as the setup sheet shows it.
    QString summary() const;
    // The Homebrew package that provides it.
    QString formula() const;

    friend bool operator==(const Tool &, const Tool &) = default;

private:
    explicit Tool(Value value);

    Value m_value;
};

size_t qHash(const Tool &tool, size_t seed = 0) noexcept;

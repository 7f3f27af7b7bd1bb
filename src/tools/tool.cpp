#include "tools/tool.h"

#include <QHash>

Tool::Tool(Value value)
    : m_value(value)
{
}

Tool Tool::whisper()
{
    return Tool(Value::Whisper);
}

Tool Tool::ffmpeg()
{
    return Tool(Value::Ffmpeg);
}

Tool Tool::ytdlp()
{
    return Tool(Value::Ytdlp);
}

const QList<Tool> &Tool::allCases()
{
    static const QList<Tool> cases{whisper(), ffmpeg(), ytdlp()};
    return cases;
}

std::optional<Tool> Tool::fromRawValue(const QString &rawValue)
{
    for (const Tool &tool : allCases()) {
        if (tool.rawValue() == rawValue)
            return tool;
    }
    return std::nullopt;
}

Tool::Value Tool::value() const
{
    return m_value;
}

QString Tool::rawValue() const
{
    switch (m_value) {
    case Value::Whisper:
        return QStringLiteral("whisper");
    case Value::Ffmpeg:
        return QStringLiteral("ffmpeg");
    case Value::Ytdlp:
        return QStringLiteral("yt-dlp");
    }
    Q_UNREACHABLE();
}

QString Tool::summary() const
{
    switch (m_value) {
    case Value::Whisper:
        return QStringLiteral("Speech-to-text (OpenAI Whisper)");
    case Value::Ffmpeg:
        return QStringLiteral("Converts video to MP3");
    case Value::Ytdlp:
        return QStringLiteral("Downloads audio from video links");
    }
    Q_UNREACHABLE();
}

QString Tool::formula() const
{
    switch (m_value) {
    case Value::Whisper:
        return QStringLiteral("openai-whisper");
    case Value::Ffmpeg:
        return QStringLiteral("ffmpeg");
    case Value::Ytdlp:
        return QStringLiteral("yt-dlp");
    }
    Q_UNREACHABLE();
}

size_t qHash(const Tool &tool, size_t seed) noexcept
{
    return qHash(static_cast<int>(tool.value()), seed);
}

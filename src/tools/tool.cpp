/*
 * Turns engine ids and executable names into tools, and tools into the names other programs know
 * them by. A tool is just an enum value, so its texts come from switches over that value and
 * copies compare equal. The lists build on one another: the engine picks the first tool, the fixed
 * pair follows, and a job without a link drops the downloader.
 */
#include "tools/tool.h"

#include "settings/engineoption.h"

#include <QHash>

namespace {

// Every tool Quorvel knows, for looking one up by its name.
const QList<Tool> &everyTool()
{
    // Lookup needs all three engine programs; searching allCases() instead would miss whisper-cli
    // and whisper-ctranslate2. A new tool must be added here to be found by name.
    static const QList<Tool> tools{Tool::whisper(), Tool::whisperCpp(), Tool::fasterWhisper(), Tool::ffmpeg(),
                                   Tool::ytdlp()};
    return tools;
}

} // namespace

Tool::Tool(Value value)
    : m_value(value)
{
}

Tool Tool::whisper()
{
    return Tool(Value::Whisper);
}

Tool Tool::whisperCpp()
{
    return Tool(Value::WhisperCpp);
}

Tool Tool::fasterWhisper()
{
    return Tool(Value::FasterWhisper);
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

Tool Tool::forEngine(const QString &engineId)
{
    if (engineId == EngineId::whisperCpp)
        return whisperCpp();
    if (engineId == EngineId::fasterWhisper)
        return fasterWhisper();
    return whisper();
}

QList<Tool> Tool::inUse(const QString &engineId)
{
    return {forEngine(engineId), ffmpeg(), ytdlp()};
}

QList<Tool> Tool::neededFor(const QString &engineId, bool link)
{
    QList<Tool> needed = inUse(engineId);
    // Removal goes by equality and keeps the order of the rest: "whisper-cpp" without a link
    // leaves whisper-cli, then ffmpeg.
    if (!link)
        needed.removeOne(ytdlp());
    return needed;
}

std::optional<Tool> Tool::fromRawValue(const QString &rawValue)
{
    for (const Tool &tool : everyTool()) {
        // The match is exact and on the executable's name, so the engine id "whisper-cpp" finds
        // nothing while "whisper-cli" does.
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
    // With no default case, compilers can warn here when a new enum value lacks a name. Reaching
    // the end of the switch would be undefined behaviour.
    switch (m_value) {
    case Value::Whisper:
        return QStringLiteral("whisper");
    case Value::WhisperCpp:
        return QStringLiteral("whisper-cli");
    case Value::FasterWhisper:
        return QStringLiteral("whisper-ctranslate2");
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
    case Value::WhisperCpp:
        return QStringLiteral("Speech-to-text (whisper.cpp)");
    case Value::FasterWhisper:
        return QStringLiteral("Speech-to-text (faster-whisper)");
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
    case Value::WhisperCpp:
        return QStringLiteral("whisper-cpp");
    case Value::FasterWhisper:
        return QString();
    case Value::Ffmpeg:
        return QStringLiteral("ffmpeg");
    case Value::Ytdlp:
        return QStringLiteral("yt-dlp");
    }
    Q_UNREACHABLE();
}

QString Tool::pipxPackage() const
{
    switch (m_value) {
    case Value::Whisper:
        return QStringLiteral("openai-whisper");
    case Value::FasterWhisper:
        return QStringLiteral("whisper-ctranslate2");
    // These three share the empty result, which means that pipx does not provide them.
    case Value::WhisperCpp:
    case Value::Ffmpeg:
    case Value::Ytdlp:
        return QString();
    }
    Q_UNREACHABLE();
}

size_t qHash(const Tool &tool, size_t seed) noexcept
{
    // Hashes the same value that equality compares, so equal tools get equal hashes under one
    // seed, as QHash and QSet require.
    return qHash(static_cast<int>(tool.value()), seed);
}

#include "engines/whispercppengine.h"

#include "engines/enginelines.h"
#include "engines/subtitlearguments.h"
#include "settings/settings.h"

#include <QRegularExpression>

namespace {

constexpr QStringView kAutoLanguage = u"auto";
constexpr double kPercent = 100.0;

// The name the language catalog gives a code; the code itself when the catalog has none.
QString languageName(const QString &code)
{
    for (const LanguageOption &option : Settings::languages()) {
        if (option.code == code)
            return option.name;
    }
    return code;
}

QStringList subtitleArguments(const SubtitleOption &subtitles)
{
    return SubtitleArguments::of(subtitles, SubtitleArguments::Dialect::WhisperCpp);
}

QStringList arguments(const EngineDescriptor::Request &request)
{
    // whisper-cli takes English unless told to detect. Without -of its files would be named
    // after the MP3 with its extension ("talk.mp3.txt").
    const bool fixedLanguage = request.language != kAutoLanguage;
    QStringList arguments = {
        QStringLiteral("-m"),    request.model,
        QStringLiteral("-f"),    request.mp3Path,
        QStringLiteral("-l"),    fixedLanguage ? request.language : kAutoLanguage.toString(),
        QStringLiteral("-of"),   request.folder + u'/' + request.base,
        QStringLiteral("-otxt"), QStringLiteral("-osrt"),
        QStringLiteral("-ovtt"), QStringLiteral("-pp"),
        QStringLiteral("-t"),    QString::number(request.threads),
    };
    if (request.translate)
        arguments << QStringLiteral("-tr");
    // --vad without a model makes whisper-cli fail the run.
    if (request.skipSilence && !request.vadModel.isEmpty())
        arguments << QStringLiteral("--vad") << QStringLiteral("-vm") << request.vadModel;
    return arguments << subtitleArguments(request.subtitles);
}

EngineDescriptor::Reading readLine(const QString &line)
{
    static const QRegularExpression progress(QStringLiteral(R"(progress =\s*(\d+)%)"));
    static const QRegularExpression detected(QStringLiteral(R"(auto-detected language: (\S+))"));
    if (line.startsWith(u"error: "))
        return EngineLines::ofKind(EngineDescriptor::Reading::Kind::Error);
    if (line.startsWith(u"whisper_print_progress_callback:")) {
        const QRegularExpressionMatch match = progress.match(line);
        if (match.hasMatch())
            return EngineLines::progress(match.capturedView(1).toDouble() / kPercent);
    }
    if (line.contains(u"auto-detected language: ")) {
        const QRegularExpressionMatch match = detected.match(line);
        if (match.hasMatch())
            return EngineLines::language(languageName(match.captured(1)));
    }
    return EngineLines::plain();
}

} // namespace

const EngineDescriptor &WhisperCppEngine::descriptor()
{
    // It loads ggml model files, which Quorvel fetches, and prints its progress itself.
    static const EngineDescriptor whisperCpp{
        .id = QStringLiteral("whisper-cpp"),
        .label = QStringLiteral("whisper.cpp \u2014 fastest on CPU"),
        .name = QStringLiteral("whisper.cpp"),
        .program = Tool(QStringLiteral("whisper-cli"), QStringLiteral("Speech-to-text (whisper.cpp)"),
                        QStringLiteral("whisper-cpp"), QString()),
        .model = EngineDescriptor::ModelKind::GgmlFile,
        .modelCache = EngineDescriptor::ModelCache::Quorvel,
        .progress = EngineDescriptor::Progress::FromOwnLines,
        .logLine = EngineDescriptor::LogLine::Command,
        .silenceSkipping = EngineDescriptor::SilenceSkipping::WithModelFile,
        .arguments = &arguments,
        .subtitleArguments = &subtitleArguments,
        .subtitleLineCount = false,
        .read = &readLine,
    };
    return whisperCpp;
}

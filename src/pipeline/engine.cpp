/*
 * Answers what a transcription run needs to know about its speech-to-text program: what to start,
 * with which arguments, and how to read what it prints. The engine kind is the only state, and
 * nearly every answer branches on it. Output lines go from read() to one reader per program; the
 * two Python programs share a fallback reader for progress bars and failures. arguments() and
 * invocation() take subtitle options from the same helper, so the logged options match those
 * passed.
 */
#include "pipeline/engine.h"

#include "pipeline/subtitlearguments.h"
#include "pipeline/toolline.h"
#include "pipeline/whispercppmodels.h"
#include "settings/settings.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

// Compared exactly, and also handed to whisper-cli as its -l value, so the spelling has to suit
// both the request and that program.
constexpr QStringView kAutoLanguage = u"auto";
constexpr QStringView kWhisperLanguagePrefix = u"Detected language:";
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

Engine::Reading plain()
{
    return {};
}

Engine::Reading language(QString name)
{
    Engine::Reading reading;
    reading.kind = Engine::Reading::Kind::Language;
    reading.language = std::move(name);
    return reading;
}

Engine::Reading ofKind(Engine::Reading::Kind kind)
{
    Engine::Reading reading;
    reading.kind = kind;
    return reading;
}

// OpenAI whisper and whisper-ctranslate2 are Python programs: their download bars contain "%|"
// and their failures end in a line naming an Error, or argparse's "error:".
Engine::Reading readPythonLine(const QString &line)
{
    // The bar test comes first, so a line holding both "%|" and "Error" counts as progress and not
    // as a failure.
    if (line.contains(u"%|"))
        return ofKind(Engine::Reading::Kind::ProgressUnknown);
    if (line.contains(u"Error") || line.contains(u"error:"))
        return ofKind(Engine::Reading::Kind::Error);
    return plain();
}

Engine::Reading readWhisperLine(const QString &line)
{
    if (line.startsWith(kWhisperLanguagePrefix)) {
        QString name = line;
        // "Detected language: English" leaves " English", hence the trim that follows.
        name.remove(kWhisperLanguagePrefix.toString());
        return language(ToolLine::trimBlanks(name));
    }
    return readPythonLine(line);
}

Engine::Reading readFasterWhisperLine(const QString &line)
{
    static const QRegularExpression detected(QStringLiteral(R"(^Detected language '([^']+)' with probability)"));
    // The plain prefix test keeps the regular expression off most lines. A line that has the
    // prefix but not the rest of the pattern still goes through the shared Python reader below.
    // The quoted text is used as it stands, with no catalog lookup.
    if (line.startsWith(u"Detected language '")) {
        const QRegularExpressionMatch match = detected.match(line);
        if (match.hasMatch())
            return language(match.captured(1));
    }
    return readPythonLine(line);
}

Engine::Reading readWhisperCppLine(const QString &line)
{
    static const QRegularExpression progress(QStringLiteral(R"(progress =\s*(\d+)%)"));
    static const QRegularExpression detected(QStringLiteral(R"(auto-detected language: (\S+))"));
    // Only a line that begins this way is a failure here, whereas the Python reader accepts its
    // markers anywhere in the line.
    if (line.startsWith(u"error: "))
        return ofKind(Engine::Reading::Kind::Error);
    if (line.startsWith(u"whisper_print_progress_callback:")) {
        const QRegularExpressionMatch match = progress.match(line);
        if (match.hasMatch()) {
            Engine::Reading reading = ofKind(Engine::Reading::Kind::Progress);
            // "progress =  45%" gives 0.45. The pattern takes digits only, so the value cannot be
            // negative, and the cap keeps anything above 100% at 1.0.
            reading.fraction = std::min(match.capturedView(1).toDouble() / kPercent, 1.0);
            return reading;
        }
    }
    // The captured token is a language code, which languageName() turns into the catalog's name,
    // or passes through when the catalog lacks it.
    if (line.contains(u"auto-detected language: ")) {
        const QRegularExpressionMatch match = detected.match(line);
        if (match.hasMatch())
            return language(languageName(match.captured(1)));
    }
    return plain();
}

} // namespace

Engine::Engine(Kind kind)
    : m_kind(kind)
{
}

Engine Engine::whisper()
{
    return Engine(Kind::Whisper);
}

Engine Engine::whisperCpp()
{
    return Engine(Kind::WhisperCpp);
}

Engine Engine::fasterWhisper()
{
    return Engine(Kind::FasterWhisper);
}

Engine Engine::forId(const QString &engineId)
{
    // Which program an id stands for is Tool::forEngine's to say.
    const Tool program = Tool::forEngine(engineId);
    // OpenAI whisper is not in the list because it is the fallback. The match relies on each
    // engine's tool() being distinct.
    for (const Engine &engine : {whisperCpp(), fasterWhisper()}) {
        if (engine.tool() == program)
            return engine;
    }
    return whisper();
}

Engine::Kind Engine::kind() const
{
    return m_kind;
}

Tool Engine::tool() const
{
    switch (m_kind) {
    case Kind::Whisper:
        return Tool::whisper();
    case Kind::WhisperCpp:
        return Tool::whisperCpp();
    case Kind::FasterWhisper:
        return Tool::fasterWhisper();
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a case. Getting here
    // would be undefined behavior in a release build.
    Q_UNREACHABLE();
}

QString Engine::name() const
{
    switch (m_kind) {
    case Kind::Whisper:
        return QStringLiteral("Whisper");
    case Kind::WhisperCpp:
        return QStringLiteral("whisper.cpp");
    case Kind::FasterWhisper:
        return QStringLiteral("faster-whisper");
    }
    Q_UNREACHABLE();
}

std::optional<ModelFile> Engine::modelFile(const QString &modelId) const
{
    if (!needsModelFile())
        return std::nullopt;
    return WhisperCppModels::forModel(modelId);
}

bool Engine::needsModelFile() const
{
    return m_kind == Kind::WhisperCpp;
}

bool Engine::progressFromSegments() const
{
    return m_kind != Kind::WhisperCpp;
}

QStringList Engine::arguments(const Request &request) const
{
    // Anything but exactly "auto" counts as a fixed language, even an empty string, so the caller
    // has to supply a real code or "auto".
    const bool fixedLanguage = request.language != kAutoLanguage;
    QStringList arguments;
    switch (m_kind) {
    case Kind::Whisper:
    case Kind::FasterWhisper:
        // Segment-driven progress depends on "--verbose True", which makes these programs print
        // segments as they decode them. They name their files after the MP3 themselves, so
        // request.base is not used here and must equal the MP3's name without its extension for
        // the results to be found under it.
        arguments = {
            request.mp3Path,        QStringLiteral("--model"),
            request.model,          QStringLiteral("--output_dir"),
            request.folder,         QStringLiteral("--output_format"),
            QStringLiteral("all"),  QStringLiteral("--verbose"),
            QStringLiteral("True"),
        };
        // whisper runs in half precision unless told otherwise, which a CPU cannot;
        // whisper-ctranslate2 has no such option and rejects it.
        if (m_kind == Kind::Whisper)
            arguments << QStringLiteral("--fp16") << QStringLiteral("False");
        // Leaving the option out is what makes these programs detect the language; "auto" is not a
        // value they accept.
        if (fixedLanguage)
            arguments << QStringLiteral("--language") << request.language;
        if (request.translate)
            arguments << QStringLiteral("--task") << QStringLiteral("translate");
        return arguments << subtitleArguments(request.subtitles);
    // The -of value is a path without extension: folder "/out/talk" and base "talk" give
    // "/out/talk/talk", to which each output format adds its own. -pp turns on the progress lines
    // that readWhisperCppLine() looks for; without it this engine would report no progress, as its
    // segments do not drive any.
    case Kind::WhisperCpp:
        // whisper-cli takes English unless told to detect. Without -of its files would be
        // named after the MP3 with its extension ("talk.mp3.txt").
        arguments = {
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
        return arguments << subtitleArguments(request.subtitles);
    }
    Q_UNREACHABLE();
}

QStringList Engine::subtitleArguments(const SubtitleOption &subtitles) const
{
    // The two Python programs share one dialect.
    const SubtitleArguments::Dialect dialect = m_kind == Kind::WhisperCpp ? SubtitleArguments::Dialect::WhisperCpp
                                                                          : SubtitleArguments::Dialect::Whisper;
    return SubtitleArguments::of(subtitles, dialect);
}

QString Engine::invocation(const QString &mp3Name, const QString &shownModel, const Request &request) const
{
    // Meant for reading, not for running: nothing is quoted, and "--model" is written even for
    // whisper.cpp, which is really given -m.
    QString line = QStringLiteral("$ ") + tool().rawValue() + u' ' + mp3Name + QStringLiteral(" --model ") + shownModel;
    if (request.language != kAutoLanguage)
        line += QStringLiteral(" --language ") + request.language;
    const QStringList lineArguments = subtitleArguments(request.subtitles);
    if (!lineArguments.isEmpty())
        line += u' ' + lineArguments.join(u' ');
    return line;
}

// Segment lines must be taken out beforehand: the Python readers search the whole line, so spoken
// text containing "Error" would be taken for a failure.
Engine::Reading Engine::read(const QString &line) const
{
    switch (m_kind) {
    case Kind::Whisper:
        return readWhisperLine(line);
    case Kind::WhisperCpp:
        return readWhisperCppLine(line);
    case Kind::FasterWhisper:
        return readFasterWhisperLine(line);
    }
    Q_UNREACHABLE();
}

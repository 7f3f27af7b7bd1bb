// SPDX-License-Identifier: MIT
#include "engines/engine.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Answers each question about an engine from the descriptor it points at, so engines differ only
// in that data and those functions. The one thing put together here is the log line: invocation()
// either runs the real argument list through shownArgument() and then shellWord(), or writes a
// short summary. The descriptor's arguments, subtitleArguments and read functions are called
// without a null check, so a descriptor has to set them; readWords alone may stay null.
constexpr QStringView kAutoLanguage = u"auto";

// An argument as the log shows it: the job's folder as ".", a path inside it relative to it,
// another path by its file name.
QString shownArgument(const QString &argument, const QString &folder)
{
    if (argument == folder)
        return QStringLiteral(".");
    // The added slash keeps sibling folders apart: with the folder "/tmp/job", "/tmp/job/a.mp3"
    // becomes "a.mp3", but "/tmp/job2/a.mp3" does not count as inside it.
    const QString inFolder = folder + u'/';
    // With an empty folder the prefix would be just "/", and an absolute path would lose its first
    // slash instead of being cut to its file name.
    if (!folder.isEmpty() && argument.startsWith(inFolder))
        return argument.mid(inFolder.size());
    if (argument.startsWith(u'/'))
        return QFileInfo(argument).fileName();
    return argument;
}

// The argument as a POSIX shell reads it back: bare when it holds nothing the shell acts on,
// else in single quotes.
QString shellWord(const QString &argument)
{
    // The "+" makes an empty argument fail the match, so it is written as '' and does not vanish
    // from the command.
    static const QRegularExpression bare(QStringLiteral(R"(^[A-Za-z0-9_@%+=:,./-]+$)"));
    if (bare.match(argument).hasMatch())
        return argument;
    QString quoted = argument;
    // Single quotes cannot be escaped inside single quotes, so each one closes the string, adds an
    // escaped quote and reopens it: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

} // namespace

std::optional<EngineWords> Engine::readWords(const QByteArray &json) const
{
    if (!m_descriptor->readWords)
        return std::nullopt;
    return m_descriptor->readWords(json);
}

Engine::Engine(const EngineDescriptor &descriptor)
    : m_descriptor(&descriptor)
{
}

QString Engine::id() const
{
    return m_descriptor->id;
}

QString Engine::label() const
{
    return m_descriptor->label.text();
}

Tool Engine::tool() const
{
    return m_descriptor->program;
}

QString Engine::name() const
{
    return m_descriptor->name;
}

EngineDescriptor::ModelCache Engine::modelCache() const
{
    return m_descriptor->modelCache;
}

bool Engine::needsModelFile() const
{
    return m_descriptor->model == EngineDescriptor::ModelKind::GgmlFile;
}

bool Engine::progressFromSegments() const
{
    return m_descriptor->progress == EngineDescriptor::Progress::FromSegments;
}

bool Engine::canSkipSilence() const
{
    return m_descriptor->silenceSkipping != EngineDescriptor::SilenceSkipping::None;
}

bool Engine::needsVadModel() const
{
    return m_descriptor->silenceSkipping == EngineDescriptor::SilenceSkipping::WithModelFile;
}

QStringList Engine::arguments(const Request &request) const
{
    return m_descriptor->arguments(request);
}

QString Engine::invocation(const QString &mp3Name, const QString &shownModel, const Request &request) const
{
    if (m_descriptor->logLine == EngineDescriptor::LogLine::Command) {
        QString line = QStringLiteral("$ ") + tool().rawValue();
        const QStringList all = arguments(request);
        // Shortening comes before quoting: a leading quote would keep the path from matching the
        // folder.
        for (const QString &argument : all)
            line += u' ' + shellWord(shownArgument(argument, request.folder));
        return line;
    }
    QString line = QStringLiteral("$ ") + tool().rawValue() + u' ' + mp3Name + QStringLiteral(" --model ") + shownModel;
    if (request.language != kAutoLanguage)
        line += QStringLiteral(" --language ") + request.language;
    const QStringList lineArguments = m_descriptor->subtitleArguments(request.subtitles);
    if (!lineArguments.isEmpty())
        line += u' ' + lineArguments.join(u' ');
    return line;
}

int Engine::subtitleLines(const SubtitleOption &subtitles) const
{
    if (subtitles.lineWidth <= 0)
        return 0;
    // With a width of 42 and a count of 2 this gives 2, or 1 where the program takes no count.
    return m_descriptor->subtitleLineCount ? subtitles.lineCount : 1;
}

Engine::Reading Engine::read(const QString &line) const
{
    return m_descriptor->read(line);
}

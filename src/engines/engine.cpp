#include "engines/engine.h"

namespace {

constexpr QStringView kAutoLanguage = u"auto";

} // namespace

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
    return m_descriptor->label;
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

QStringList Engine::arguments(const Request &request) const
{
    return m_descriptor->arguments(request);
}

QString Engine::invocation(const QString &mp3Name, const QString &shownModel, const Request &request) const
{
    QString line = QStringLiteral("$ ") + tool().rawValue() + u' ' + mp3Name + QStringLiteral(" --model ") + shownModel;
    if (request.language != kAutoLanguage)
        line += QStringLiteral(" --language ") + request.language;
    const QStringList lineArguments = m_descriptor->subtitleArguments(request.subtitles);
    if (!lineArguments.isEmpty())
        line += u' ' + lineArguments.join(u' ');
    return line;
}

Engine::Reading Engine::read(const QString &line) const
{
    return m_descriptor->read(line);
}

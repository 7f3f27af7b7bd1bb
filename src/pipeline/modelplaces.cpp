#include "pipeline/modelplaces.h"

#include "engines/engineregistry.h"
#include "pipeline/modelstore.h"

#include <QDir>

#include <array>

namespace {

struct Names
{
    const char *modelId;
    const char *whisperFile;
    const char *fasterWhisperRepository;
};

// The models' names in the other programs: whisper's own download names and the repositories
// faster-whisper fetches a model name from.
const std::array<Names, 6> kNames = {{
    {"tiny", "tiny.pt", "Systran/faster-whisper-tiny"},
    {"base", "base.pt", "Systran/faster-whisper-base"},
    {"small", "small.pt", "Systran/faster-whisper-small"},
    {"medium", "medium.pt", "Systran/faster-whisper-medium"},
    {"turbo", "large-v3-turbo.pt", "mobiuslabsgmbh/faster-whisper-large-v3-turbo"},
    {"large-v3", "large-v3.pt", "Systran/faster-whisper-large-v3"},
}};

const Names *namesOf(const QString &modelId)
{
    for (const Names &names : kNames) {
        if (modelId == QLatin1String(names.modelId))
            return &names;
    }
    return nullptr;
}

// An absolute XDG folder from `variable`, else the home folder joined with `fallback`.
QString xdgFolder(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // XDG says a relative value is to be ignored.
    if (value.isEmpty() || QDir::isRelativePath(value))
        return QDir::home().filePath(fallback);
    return value;
}

QString cacheHome()
{
    return xdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
}

} // namespace

QString ModelPlaces::folderFor(const QString &engineId)
{
    const std::optional<Engine> engine = EngineRegistry::find(engineId);
    if (!engine)
        return {};
    switch (engine->modelCache()) {
    case EngineDescriptor::ModelCache::Quorvel:
        return ModelStore::folder();
    case EngineDescriptor::ModelCache::Whisper:
        return whisperCache();
    case EngineDescriptor::ModelCache::HuggingFace:
        return huggingFaceHub();
    }
    Q_UNREACHABLE();
}

QStringList ModelPlaces::otherWhisperCppFolders()
{
    const QString data = xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    return {QDir(cacheHome()).filePath(QStringLiteral("whisper.cpp")),
            QDir(data).filePath(QStringLiteral("pywhispercpp/models")),
            QDir::home().filePath(QStringLiteral("whisper.cpp/models"))};
}

QString ModelPlaces::whisperCache()
{
    return QDir(cacheHome()).filePath(QStringLiteral("whisper"));
}

QString ModelPlaces::whisperFileName(const QString &modelId)
{
    const Names *names = namesOf(modelId);
    return names ? QString::fromLatin1(names->whisperFile) : QString();
}

QString ModelPlaces::huggingFaceHub()
{
    const QString hub = qEnvironmentVariable("HF_HUB_CACHE");
    if (!hub.isEmpty())
        return hub;
    const QString home = qEnvironmentVariable("HF_HOME");
    if (!home.isEmpty())
        return QDir(home).filePath(QStringLiteral("hub"));
    return QDir(cacheHome()).filePath(QStringLiteral("huggingface/hub"));
}

QString ModelPlaces::fasterWhisperFolderName(const QString &modelId)
{
    const Names *names = namesOf(modelId);
    if (!names)
        return {};
    return QStringLiteral("models--") + QString::fromLatin1(names->fasterWhisperRepository).replace(u'/', "--");
}

// SPDX-License-Identifier: MIT
#include "pipeline/modelplaces.h"

#include "engines/engineregistry.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <array>

namespace {

// Maps engines and model ids to the folders, file names and approximate download sizes used by
// whisper.cpp, whisper and faster-whisper. The names and sizes of the latter two come from one
// constant table read through namesOf(), while whisper.cpp's sizes come from its own catalog.
// Folders are derived from the environment on every call and are not checked for existence. An
// unknown engine or model gives an empty string or 0, not an error.
constexpr qint64 kMiB = 1024 * 1024;

// One row per model id; the pointers refer to string literals, so nothing here is owned or freed.
struct Names
{
    const char *modelId;
    const char *whisperFile;
    qint64 whisperBytes;
    const char *fasterWhisperRepository;
    qint64 fasterWhisperBytes;
};

// The models' names in the other programs, with about how much each fetches: whisper's own
// download names and the repositories faster-whisper fetches a model name from.
const std::array<Names, 6> kNames = {{
    {"tiny", "tiny.pt", 72 * kMiB, "Systran/faster-whisper-tiny", 74 * kMiB},
    {"base", "base.pt", 139 * kMiB, "Systran/faster-whisper-base", 141 * kMiB},
    {"small", "small.pt", 461 * kMiB, "Systran/faster-whisper-small", 463 * kMiB},
    {"medium", "medium.pt", 1457 * kMiB, "Systran/faster-whisper-medium", 1462 * kMiB},
    {"turbo", "large-v3-turbo.pt", 1543 * kMiB, "mobiuslabsgmbh/faster-whisper-large-v3-turbo", 1546 * kMiB},
    {"large-v3", "large-v3.pt", 2944 * kMiB, "Systran/faster-whisper-large-v3", 2950 * kMiB},
}};

// The pointer leads into the constant table and stays valid; it is null for an unknown id, which
// every caller has to test. The comparison is case-sensitive.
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
    // Unset and empty read the same. With XDG_CACHE_HOME set to "/data/cache" that folder is used;
    // set to "cache" it is dropped for .cache in the home folder.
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
    // The switch has no default, so a new cache kind needs its own case: getting here is undefined
    // behaviour.
    Q_UNREACHABLE();
}

qint64 ModelPlaces::downloadBytes(const QString &engineId, const QString &modelId)
{
    const std::optional<Engine> engine = EngineRegistry::find(engineId);
    if (!engine)
        return 0;
    // Engines that need a model file take the catalog's size; the table is for the others.
    if (engine->needsModelFile()) {
        const std::optional<ModelFile> file = WhisperCppModels::forModel(modelId);
        return file ? file->size : 0;
    }
    const Names *names = namesOf(modelId);
    if (!names)
        return 0;
    // Every cache kind other than HuggingFace gets whisper's size here.
    return engine->modelCache() == EngineDescriptor::ModelCache::HuggingFace ? names->fasterWhisperBytes
                                                                             : names->whisperBytes;
}

qint64 ModelPlaces::freeBytes(const QString &folder)
{
    // The folder may not have been made yet, so this climbs to the nearest one that exists: for
    // /data/a/b with only /data present it tries /data/a/b, /data/a, then /data.
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(existing).isDir()) {
        const QString parent = QFileInfo(existing).path();
        // The root is its own parent; without this test the loop would never end there.
        if (parent == existing)
            return -1;
        existing = parent;
    }
    const QStorageInfo storage(existing);
    // Counts what the current user may still write, which can be less than the free space. -1
    // means unknown, as distinct from 0 for a full disk.
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

QStringList ModelPlaces::otherWhisperCppFolders()
{
    // The order matters: ModelInventory tries these folders from first to last.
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
    // ModelInventory::list() relies on the empty string to leave out models without a whisper
    // file.
    return names ? QString::fromLatin1(names->whisperFile) : QString();
}

QString ModelPlaces::huggingFaceHub()
{
    // The more specific variable wins: HF_HUB_CACHE is the hub folder itself, while HF_HOME is its
    // parent, so /srv/hf becomes /srv/hf/hub. Unlike the XDG variables, relative values are taken
    // as they are.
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
    // The cache's folder naming puts "--" for the slash: "tiny" gives
    // models--Systran--faster-whisper-tiny.
    return QStringLiteral("models--") + QString::fromLatin1(names->fasterWhisperRepository).replace(u'/', "--");
}

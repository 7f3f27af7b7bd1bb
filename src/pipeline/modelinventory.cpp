// SPDX-License-Identifier: MIT
#include "pipeline/modelinventory.h"

#include "base/filesystem.h"
#include "base/usertext.h"
#include "engines/engineregistry.h"
#include "pipeline/modelplaces.h"
#include "pipeline/modelstore.h"
#include "pipeline/modelverdicts.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/whispercppmodels.h"
#include "settings/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

// Works out, per engine, which models are on disk, looking at the file system anew on every call;
// SHA-1 verdicts are the one thing remembered, and ModelVerdicts holds them. list() picks one of
// three entry builders by the engine's cache kind, and remove() and bytesPath() act on the entries
// they made. checked() calls list(), has elsewhere() hash the copies behind entries left Checking,
// then calls list() again so the new verdicts settle their state.
constexpr int kWholePercent = 100;
const QString kIncomplete = QStringLiteral(".incomplete");

// Another program's copy of `file`: a file of that name whose size can be the model's. Its SHA-1
// is not looked at here.
QList<QString> candidates(const ModelFile &file)
{
    // Keeps the folder order of ModelPlaces, so with several copies the earliest folder's one is
    // tried first by both whisperCppEntry() and elsewhere().
    QList<QString> found;
    for (const QString &folder : ModelPlaces::otherWhisperCppFolders()) {
        const QString path = ModelStore::path(folder, file);
        const QFileInfo info(path);
        if (info.isFile() && ModelStore::plausibleSize(file, info.size()))
            found.append(path);
    }
    return found;
}

ModelEntry whisperCppEntry(const QString &modelId)
{
    // list() calls this only after forModel() gave a value for the id; an empty optional must not
    // be dereferenced.
    const ModelFile file = *WhisperCppModels::forModel(modelId);
    const QString folder = ModelStore::folder();
    ModelEntry entry;
    entry.modelId = modelId;
    entry.downloadable = true;
    entry.path = ModelStore::path(folder, file);
    const QFileInfo own(entry.path);
    // A file in our own folder wins over other programs' copies and counts by its name alone,
    // without a size or SHA-1 check.
    if (own.exists()) {
        entry.state = ModelEntry::State::OnDisk;
        entry.bytes = own.size();
        return entry;
    }
    for (const QString &path : candidates(file)) {
        // No value means the copy has not been hashed yet. A known mismatch is passed over so the
        // next folder gets its chance; the first copy not ruled out ends the search.
        const std::optional<QByteArray> sha1 = ModelVerdicts::known(path);
        if (sha1 && *sha1 != file.sha1)
            continue;
        entry.path = path;
        entry.bytes = QFileInfo(path).size();
        entry.state = sha1 ? ModelEntry::State::OnDiskElsewhere : ModelEntry::State::Checking;
        return entry;
    }
    const QFileInfo part(ModelStore::partPath(folder, file));
    if (part.isFile() && part.size() > 0) {
        entry.state = ModelEntry::State::Partial;
        entry.bytes = part.size();
        // Multiplies before dividing, since the integer quotient would otherwise be 0. Catalog
        // sizes are rounded, so a part can outgrow file.size: 1500 of 2000 bytes gives 75, but
        // 2010 of 2000 gives 100 and is capped at 99, as a part is not a finished model. file.size
        // must not be 0.
        entry.percent = int(std::min<qint64>(part.size() * kWholePercent / file.size, kWholePercent - 1));
        return entry;
    }
    // Nothing is on disk, so bytes tells what a download would take instead of what is there.
    entry.bytes = file.size;
    return entry;
}

ModelEntry whisperEntry(const QString &engineId, const QString &modelId)
{
    ModelEntry entry;
    entry.modelId = modelId;
    entry.path = QDir(ModelPlaces::whisperCache()).filePath(ModelPlaces::whisperFileName(modelId));
    const QFileInfo info(entry.path);
    if (info.isFile()) {
        entry.state = ModelEntry::State::OnDisk;
        entry.bytes = info.size();
    } else {
        entry.bytes = ModelPlaces::downloadBytes(engineId, modelId);
    }
    return entry;
}

// The bytes of a hub repository: its blobs (the snapshots only link to them).
qint64 blobBytes(const QString &repository, bool *incomplete)
{
    qint64 bytes = 0;
    // Hidden files are listed too, and subfolders are not entered.
    QDirIterator blobs(QDir(repository).filePath(QStringLiteral("blobs")), QDir::Files | QDir::Hidden);
    while (blobs.hasNext()) {
        const QFileInfo blob(blobs.next());
        // size() follows a link to its target, which would count bytes that are not stored here.
        if (blob.isSymLink())
            continue;
        bytes += blob.size();
        // The flag is only ever raised, so the caller has to start it at false.
        if (blob.fileName().endsWith(kIncomplete))
            *incomplete = true;
    }
    return bytes;
}

// Whether one of the repository's snapshots holds the model's weights.
bool hasWeights(const QString &repository)
{
    QDirIterator snapshots(QDir(repository).filePath(QStringLiteral("snapshots")), QDir::Dirs | QDir::NoDotAndDotDot);
    while (snapshots.hasNext()) {
        // isFile() follows links, so a snapshot whose model.bin points to a missing blob does not
        // count.
        if (QFileInfo(QDir(snapshots.next()).filePath(QStringLiteral("model.bin"))).isFile())
            return true;
    }
    return false;
}

ModelEntry fasterWhisperEntry(const QString &engineId, const QString &modelId)
{
    ModelEntry entry;
    entry.modelId = modelId;
    entry.path = QDir(ModelPlaces::huggingFaceHub()).filePath(ModelPlaces::fasterWhisperFolderName(modelId));
    if (!QFileInfo(entry.path).isDir()) {
        entry.bytes = ModelPlaces::downloadBytes(engineId, modelId);
        return entry;
    }
    bool incomplete = false;
    entry.bytes = blobBytes(entry.path, &incomplete);
    // Both tests are needed: weights can be there while another blob is still arriving, and
    // finished blobs can lack model.bin. A repository folder with nothing in it is Partial with 0
    // bytes.
    entry.state = hasWeights(entry.path) && !incomplete ? ModelEntry::State::OnDisk : ModelEntry::State::Partial;
    return entry;
}

void removeFile(const QString &path)
{
    // exists() follows links and is false for a dangling one, hence the separate link test. A path
    // with nothing there is no error, which lets remove() pass a part that may not exist.
    if (QFileInfo(path).isSymLink() || QFileInfo::exists(path)) {
        if (!QFile::remove(path))
            throw PipelineError(UserText::translate("ModelInventory", "Could not delete %1").arg(path));
    }
    // Reached also when there was no file, but not when the deletion failed.
    ModelVerdicts::forget(path);
}

} // namespace

QList<ModelEntry> ModelInventory::list(const QString &engineId)
{
    QList<ModelEntry> entries;
    const std::optional<Engine> engine = EngineRegistry::find(engineId);
    if (!engine)
        return entries;
    const EngineDescriptor::ModelCache cache = engine->modelCache();
    // Follows the order of Settings::models(); a model the engine has no file or repository name
    // for is left out.
    for (const ModelOption &model : Settings::models()) {
        if (cache == EngineDescriptor::ModelCache::Quorvel && WhisperCppModels::forModel(model.id))
            entries.append(whisperCppEntry(model.id));
        else if (cache == EngineDescriptor::ModelCache::Whisper && !ModelPlaces::whisperFileName(model.id).isEmpty())
            entries.append(whisperEntry(engineId, model.id));
        else if (cache == EngineDescriptor::ModelCache::HuggingFace
                 && !ModelPlaces::fasterWhisperFolderName(model.id).isEmpty())
            entries.append(fasterWhisperEntry(engineId, model.id));
    }
    return entries;
}

QCoro::Task<QList<ModelEntry>> ModelInventory::checked(QString engineId)
{
    QList<ModelEntry> entries = list(engineId);
    bool hashed = false;
    for (const ModelEntry &entry : std::as_const(entries)) {
        if (entry.state != ModelEntry::State::Checking)
            continue;
        const ModelFile file = *WhisperCppModels::forModel(entry.modelId);
        // Its verdict is remembered; the list below reads it.
        co_await elsewhere(file);
        hashed = true;
    }
    // elsewhere()'s result is not kept, so the entries are rebuilt from the verdicts. This also
    // picks up files that came or went during the hashing.
    if (hashed)
        entries = list(engineId);
    co_return entries;
}

QCoro::Task<std::optional<QString>> ModelInventory::elsewhere(ModelFile file)
{
    // The list is made before the first suspension and stops being walked at the first match, so
    // later copies may stay unhashed.
    for (const QString &path : candidates(file)) {
        const bool good = co_await ModelVerdicts::matches(path, file.sha1);
        if (good)
            co_return path;
    }
    co_return std::nullopt;
}

void ModelInventory::remove(const ModelEntry &entry)
{
    // A link to a folder goes on to removeFile(), which deletes the link and not the tree behind
    // it.
    if (QFileInfo(entry.path).isDir() && !QFileInfo(entry.path).isSymLink()) {
        FileSystem::removeTree(entry.path);
        if (QFileInfo::exists(entry.path))
            throw PipelineError(UserText::translate("ModelInventory", "Could not delete %1").arg(entry.path));
        return;
    }
    removeFile(entry.path);
    const std::optional<ModelFile> file = WhisperCppModels::forModel(entry.modelId);
    // The part is looked for in our own folder, even when entry.path is another program's copy. If
    // deleting that path throws, the part stays.
    if (file && entry.downloadable)
        removeFile(ModelStore::partPath(ModelStore::folder(), *file));
}

QString ModelInventory::bytesPath(const ModelEntry &entry)
{
    const std::optional<ModelFile> file = WhisperCppModels::forModel(entry.modelId);
    // A partial whisper.cpp entry's path names the finished file, which is not there yet. The
    // folder comes from the entry, so the answer holds even if the models folder has changed
    // since.
    if (entry.downloadable && entry.state == ModelEntry::State::Partial && file)
        return ModelStore::partPath(QFileInfo(entry.path).path(), *file);
    return entry.path;
}

std::optional<ModelEntry> ModelInventory::find(const QString &engineId, const QString &modelId)
{
    // Builds the whole list for one lookup and hashes nothing, so the entry can be Checking.
    const QList<ModelEntry> entries = list(engineId);
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&modelId](const ModelEntry &entry) { return entry.modelId == modelId; });
    if (found == entries.cend())
        return std::nullopt;
    return *found;
}

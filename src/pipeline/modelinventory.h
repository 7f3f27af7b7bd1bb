// SPDX-License-Identifier: MIT
#pragma once

#include "pipeline/modelentry.h"
#include "pipeline/modelfile.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// Which of an engine's models are on disk, and where: whisper.cpp's in Quorvel's folder or,
// checked by size and SHA-1, in another program's; whisper's in its cache; faster-whisper's in
// the Hugging Face cache. Lists in the model picker's order, one entry per model id. Main thread.
class ModelInventory final
{
public:
    ModelInventory() = delete;

    // The entries as the disk holds them now, from file sizes alone (no file is read): another
    // program's file whose SHA-1 is not remembered yet is State::Checking. Empty for an engine id
    // the catalog does not have. Never throws.
    static QList<ModelEntry> list(const QString &engineId);
    // The same once every file list() left Checking is hashed (off this thread; the SHA-1s are
    // remembered): a match is OnDiskElsewhere, any other file is not counted. Never throws.
    static QCoro::Task<QList<ModelEntry>> checked(QString engineId);
    // Another program's copy of `file` that passes the size and SHA-1 checks, to be used where it
    // is; nothing when there is none. Never throws.
    static QCoro::Task<std::optional<QString>> elsewhere(ModelFile file);
    // Deletes what the entry is on disk (for whisper.cpp also a partial transfer). Throws
    // PipelineError naming the path when something cannot be removed.
    static void remove(const ModelEntry &entry);
    // Where the entry's bytes are: its path, or for whisper.cpp's partial transfer the part
    // beside it. Never throws.
    static QString bytesPath(const ModelEntry &entry);
    // The entry of `modelId` in list(engineId); nothing for an id the engine does not have.
    static std::optional<ModelEntry> find(const QString &engineId, const QString &modelId);
};

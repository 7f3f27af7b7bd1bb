// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Where each engine's models live on disk, Quorvel's own folder and the other programs' ones,
// by the rules those programs follow. Reads only environment variables and the settings.
class ModelPlaces final
{
public:
    ModelPlaces() = delete;

    // The folder the Models window shows for the engine: ModelStore::folder() for whisper.cpp,
    // whisper's cache, the Hugging Face cache; "" for an id the catalog does not have.
    static QString folderFor(const QString &engineId);
    // About how many bytes the engine's program fetches for a model id (whisper.cpp's ggml file,
    // whisper's checkpoint, faster-whisper's repository); 0 for an engine or model id the
    // catalog does not have.
    static qint64 downloadBytes(const QString &engineId, const QString &modelId);
    // The bytes a user may still write on the disk that holds `folder` (or its nearest parent
    // that exists, for a folder not made yet); -1 when the system does not say. Never throws.
    static qint64 freeBytes(const QString &folder);

    // Folders other programs keep whisper.cpp's ggml files in under the same names:
    // $XDG_CACHE_HOME/whisper.cpp (~/.cache/whisper.cpp), pywhispercpp's
    // $XDG_DATA_HOME/pywhispercpp/models and a source checkout's ~/whisper.cpp/models.
    static QStringList otherWhisperCppFolders();

    // OpenAI whisper's download folder: $XDG_CACHE_HOME/whisper, else ~/.cache/whisper.
    static QString whisperCache();
    // The file whisper keeps a model id in ("turbo" is "large-v3-turbo.pt"); "" for an id
    // whisper has no file for.
    static QString whisperFileName(const QString &modelId);

    // The Hugging Face hub cache: $HF_HUB_CACHE, else $HF_HOME/hub, else
    // $XDG_CACHE_HOME/huggingface/hub, else ~/.cache/huggingface/hub.
    static QString huggingFaceHub();
    // The folder of faster-whisper's model repository for a model id in the hub cache
    // ("models--Systran--faster-whisper-tiny"); "" for an id it has no repository for.
    static QString fasterWhisperFolderName(const QString &modelId);
};

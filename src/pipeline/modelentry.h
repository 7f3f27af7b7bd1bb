// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// One model id of one engine as it stands on disk: what the Models window shows in a row and
// `quorvel-cli --models` prints in a line.
struct ModelEntry
{
    enum class State {
        // In the engine's own place (Quorvel's folder for whisper.cpp).
        OnDisk,
        // A transfer stopped part way; `percent` says how far when it is known.
        Partial,
        NotDownloaded,
        // A file another program fetched, checked and used where it is.
        OnDiskElsewhere,
        // A file another program fetched whose SHA-1 is still being worked out.
        Checking,
    };

    QString modelId;
    // The file or folder the model is, or would be once downloaded.
    QString path;
    // The bytes on disk; for a model not downloaded the bytes to download, 0 when unknown.
    qint64 bytes = 0;
    // How far a partial transfer got, 0 to 100; -1 when unknown.
    int percent = -1;
    State state = State::NotDownloaded;
    // Whether Quorvel fetches this model itself (the others' programs fetch their own).
    bool downloadable = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "pipeline/modelfile.h"

#include <QString>
#include <QUrl>

// Where model files live and where they come from. A file already in the folder is used as it
// is; a transfer in progress sits beside it with ".part" appended (and its lock with ".lock"
// after that), so no half file ever carries the final name.
class ModelStore final
{
public:
    ModelStore() = delete;

    // The folder Quorvel keeps whisper.cpp's files in: the setting modelsDirectory when it is
    // set (a leading "~" stands for the home folder), else defaultFolder(). Not created here.
    static QString folder();
    // $XDG_DATA_HOME/Quorvel/models, or ~/.local/share/Quorvel/models when XDG_DATA_HOME is
    // unset or not absolute.
    static QString defaultFolder();
    // The file's final path, its partial transfer's path and the lock of that transfer inside
    // `folder`.
    static QString path(const QString &folder, const ModelFile &file);
    static QString partPath(const QString &folder, const ModelFile &file);
    static QString lockPath(const QString &folder, const ModelFile &file);
    // Whether a fetch, of this process or another, holds the lock of `file`'s transfer in
    // `folder` now. Never throws.
    static bool transferRuns(const QString &folder, const ModelFile &file);

    // The most bytes the file can have: the catalog's sizes are the published, rounded ones.
    static qint64 largestSize(const ModelFile &file);
    // Whether a file of `bytes` can be `file` (within the rounding of the catalog's size both ways).
    static bool plausibleSize(const ModelFile &file, qint64 bytes);

    // The folder the files are fetched from, first of: $QUORVEL_MODEL_URL (the whole folder, for
    // mirrors and tests), the setting modelMirror (the same, from the Models window), the model
    // repository at its pinned revision on $HF_ENDPOINT's host, the same on Hugging Face.
    // Throws PipelineError naming the variable or the setting when its value is not an http(s)
    // address of a folder (no scheme, no host, a query or a fragment).
    static QUrl baseUrl();
    // The repository at the pinned revision on `host` (an http(s) address, maybe with a path).
    static QUrl repositoryUrl(const QUrl &host);
    // Whether `text` is a usable folder address for baseUrl(); the reason it is not, or "".
    static QString addressProblem(const QString &text);
    // The file's address in the folder at `base`: `base` + "/" + the file name.
    static QUrl fileUrl(const QUrl &base, const ModelFile &file);
};

#pragma once

#include "pipeline/modelfile.h"

#include <QString>
#include <QUrl>

// Where model files live and where they come from. A file already in the folder is used as it
// is; a transfer in progress sits beside it with ".part" appended, so no half file ever carries
// the final name.
class ModelStore final
{
public:
    ModelStore() = delete;

    // $XDG_DATA_HOME/Quorvel/models, or ~/.local/share/Quorvel/models when XDG_DATA_HOME is
    // unset or not absolute. Not created here.
    static QString folder();
    // The file's final path and its partial transfer's path inside `folder`.
    static QString path(const QString &folder, const ModelFile &file);
    static QString partPath(const QString &folder, const ModelFile &file);

    // The folder the files are fetched from: $QUORVEL_MODEL_URL when set (for mirrors and
    // tests), else whisper.cpp's own address on Hugging Face.
    static QUrl baseUrl();
    // The file's address in the folder at `base`: `base` + "/" + the file name.
    static QUrl fileUrl(const QUrl &base, const ModelFile &file);
};

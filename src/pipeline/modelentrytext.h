#pragma once

#include "pipeline/modelentry.h"

#include <QString>
#include <QtGlobal>

// The words the Models window and `quorvel-cli --models` say a model's state and size in.
class ModelEntryText final
{
public:
    ModelEntryText() = delete;

    // "on disk", "partly downloaded (42%)", "not downloaded", "on disk from another program",
    // "checking"; a partial transfer of unknown share is "partly downloaded".
    static QString state(const ModelEntry &entry);
    // A size in decimal units, as file managers show them: "77.7 MB", "1.6 GB"; "unknown" for 0
    // or less.
    static QString size(qint64 bytes);
};

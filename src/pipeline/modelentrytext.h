// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"
#include "pipeline/modelentry.h"

#include <QString>
#include <QtGlobal>

// The words the Models window and `quorvel-cli --models` say a model's state and size in.
class ModelEntryText final
{
public:
    ModelEntryText() = delete;

    // "on disk", "partly downloaded (42%)", "not downloaded", "on disk from another program",
    // "checking"; a partial transfer of unknown share is "partly downloaded". Made when shown:
    // english() for what programs read (the command line's tab-separated list).
    static UserText stateText(const ModelEntry &entry);
    // stateText() made now in the installed language.
    static QString state(const ModelEntry &entry);
    // A size as the models' publishers give it, in binary units: "547 MB" for 547 MiB, gigabytes
    // with one decimal from 1024 MiB on ("1.5 GB"), "12 KB" and "4 bytes" below a megabyte. In
    // the installed language, its numbers as the user's locale writes them ("1,5 GB").
    static QString size(qint64 bytes);
};

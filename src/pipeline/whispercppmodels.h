// SPDX-License-Identifier: MIT
#pragma once

#include "pipeline/modelfile.h"

#include <QList>
#include <QString>

#include <optional>

// The ggml files whisper.cpp loads for Quorvel's model ids. "turbo" and "large-v3" use the
// q5_0 files: smaller, and faster on a CPU.
class WhisperCppModels final
{
public:
    WhisperCppModels() = delete;

    // The file for a model id of the model picker ("tiny" … "large-v3"); nothing for any other id.
    static std::optional<ModelFile> forModel(const QString &modelId);
    // Every model id the catalog knows, in the picker's order.
    static QList<QString> modelIds();
};

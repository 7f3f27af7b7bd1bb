// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"
#include "pipeline/modelfile.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// Checks a whisper.cpp model file before a run. whisper.cpp loads a file cut short after its
// header as an empty model (no text, status 0) and aborts on one cut inside it, so the file's
// header and tensor table are read (a few KB, whatever the file's size) and its length held
// against every tensor they declare: a cut file is caught in milliseconds, and a user's own
// model (fine-tuned, converted) under a catalog name passes as long as it is whole.
class ModelCheck final
{
public:
    ModelCheck() = delete;

    // What is wrong with a model file.
    struct Fault
    {
        enum class Kind { Incomplete, Damaged };
        Kind kind = Kind::Incomplete;
        // Why, as the message's parenthesis says it: "it holds 12 of its 167 tensors".
        UserText detail;
    };

    // What is wrong with the file at `path` as whisper.cpp's ggml format reads it: it ends
    // inside its header, its vocabulary or a tensor, or before the last tensor its layers call
    // for (Incomplete); it is not a ggml model, or its header or a tensor's shape makes no sense
    // (Damaged); it cannot be read (Damaged). Nothing for a whole file, and for one whose tensor
    // type this check does not know (whisper.cpp judges that itself). Never throws.
    static std::optional<Fault> structure(const QString &path);

    // structure(), and for a file Quorvel fetched itself (ModelVerdicts::fetched()) that has the
    // size it had then, its SHA-1 against `file`'s (worked out once per size and modification
    // time, off this thread; Damaged when it differs). Never throws.
    static QCoro::Task<std::optional<Fault>> check(QString path, ModelFile file);

    // "The model file <name> is incomplete (<detail>); Quorvel will fetch it again", or "…is
    // damaged…"; the sentence is made when shown.
    static UserText message(const ModelFile &file, const Fault &fault);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"
#include "pipeline/fetchlimits.h"
#include "pipeline/modelfile.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <stop_token>

class Job;

// Makes sure an engine's model file is on disk, fetching it over HTTP(S) when it is missing.
// While it fetches, the job is in the stage "Downloading model…" with the bytes so far and the
// total in its label and a determinate progress. The transfer streams into "<file>.part"; a
// stopped or failed transfer keeps the part, and the next call resumes it with a range request.
// One fetch per file at a time, across processes too: a lock file beside the part makes a
// second fetch wait for the first and use its file. The SHA-1 is taken over what the part holds
// on disk, and only a part whose SHA-1 matches takes the final name.
class ModelFetch final
{
public:
    ModelFetch() = delete;

    // The local path of `file` in ModelStore::folder(), fetched from ModelStore::baseUrl() when
    // it is not there yet. See the overload for the errors; a bad address in QUORVEL_MODEL_URL,
    // HF_ENDPOINT or the mirror setting is a PipelineError naming it.
    static QCoro::Task<QString> ensure(std::shared_ptr<Job> job, ModelFile file, std::stop_token stop);

    // The local path of `file` in `folder`; when no file of that name is there (one that is, is
    // used as it is, without touching the network) it is fetched from `baseUrl`/<file name>.
    // Throws CancellationError when `stop` is requested (the part stays), FileSystemError when
    // the folder cannot be made, and PipelineError naming the cause for everything else: not
    // enough free space (before the transfer, or a write that came up short: "Not enough space
    // in <folder>…"; the part stays only when the server can resume it), a failed write, no
    // connection, an HTTP error status, a compressed answer, a transfer that stalled for
    // `limits.stallTimeout` ("The download stalled…") or was cut (the part stays), more bytes
    // than the model can have, a range other than the one asked for twice running, or a SHA-1
    // that does not match (the part is removed). A part with nothing in it never stays.
    static QCoro::Task<QString> ensure(std::shared_ptr<Job> job, ModelFile file, QString folder, QUrl baseUrl,
                                       std::stop_token stop, FetchLimits limits = {});

    // The job's log line while its fetch of the file `fileName` waits for another one to end:
    // "Waiting for another download of <fileName>".
    static UserText waitingLine(const QString &fileName);
};

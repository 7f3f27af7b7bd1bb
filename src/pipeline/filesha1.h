// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

// The SHA-1 of a whole file, worked out on a small pool of threads of its own, so that hashing
// gigabytes never holds up the thread that asks (the window's, or a job's).
class FileSha1 final
{
public:
    FileSha1() = delete;

    // Starts hashing `path`; the future's one result is the SHA-1 in lower-case hex, or an empty
    // array when the file cannot be read to its end. Cancelling the future stops the work soon
    // (its result is then empty). Never throws.
    static QFuture<QByteArray> start(const QString &path);
};

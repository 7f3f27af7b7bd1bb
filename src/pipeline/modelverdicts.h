// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

// The SHA-1s of model files worked out before, remembered with each file's size and
// modification time (in $XDG_CACHE_HOME/Quorvel/model-sha1.ini), so a file is hashed once and
// not every time a list of models is shown. Main thread only.
class ModelVerdicts final
{
public:
    ModelVerdicts() = delete;

    // The remembered SHA-1 of `path` when the file still has the size and modification time it
    // had then; nothing otherwise (or when it is gone). Never throws; reads no file contents.
    static std::optional<QByteArray> known(const QString &path);
    // The SHA-1 of `path`: the remembered one, else worked out off this thread (FileSha1) and
    // remembered when the file did not change meanwhile. Empty when it cannot be read. Never
    // throws.
    static QCoro::Task<QByteArray> sha1(QString path);
    // Whether `path` holds the file with this SHA-1, by sha1(). Never throws.
    static QCoro::Task<bool> matches(QString path, QByteArray expectedSha1);
    // Remembers that Quorvel fetched `path` itself and found it to have `sha1`, with its size and
    // modification time now. Never throws.
    static void rememberFetched(const QString &path, const QByteArray &sha1);
    // The size `path` had when Quorvel fetched it, if it did (whatever it holds now); nothing for
    // a file someone else put there. Never throws; reads no file contents.
    static std::optional<qint64> fetched(const QString &path);
    // Forgets what was remembered of `path` (after it was deleted or moved).
    static void forget(const QString &path);
    // The file the verdicts are kept in.
    static QString storePath();
};

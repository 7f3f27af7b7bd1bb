// SPDX-License-Identifier: MIT
#pragma once

#include "pipeline/modelfile.h"

#include <QCoroTask>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class Job;

// Downloads of whisper.cpp's model files asked for outside any job (the Models window,
// quorvel-cli --download-model), by the same transfer as a job's (ModelFetch::ensure into
// ModelStore::folder(): resumed, checked, one per file across processes, another program's copy
// used in place). One download per model id at a time. Main thread.
class ModelDownloads final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModelDownloads)

public:
    // The file a model id stands for; nothing for an id there is none for.
    using Catalog = std::function<std::optional<ModelFile>(const QString &modelId)>;

    // `catalog` is whisper.cpp's (WhisperCppModels::forModel) unless a test gives files of its own.
    explicit ModelDownloads(QObject *parent = nullptr, Catalog catalog = {});
    // Stops what still runs; the partial transfers stay for the next try.
    ~ModelDownloads() override;

    // Starts fetching the file of `modelId` unless it is already being fetched. False (nothing
    // started) for an id the catalog does not have. Never throws: how it ends comes
    // with finished().
    bool start(const QString &modelId);
    // Asks the download of `modelId` to stop; it ends with finished(…, cancelled). Nothing when
    // none runs.
    void cancel(const QString &modelId);
    bool isRunning(const QString &modelId) const;
    bool anyRunning() const;
    // The bytes the running download of `modelId` has and the file's total (0 while unknown);
    // 0 for one that does not run.
    qint64 received(const QString &modelId) const;
    qint64 total(const QString &modelId) const;
    // Whether the running download of `modelId` waits for another fetch of its file (another
    // window's, or quorvel-cli's) to end. False for one that does not run.
    bool waitsForAnother(const QString &modelId) const;

signals:
    // The running download of `modelId` got further, or said something.
    void progressed(const QString &modelId);
    // The download of `modelId` ended: `path` is where the file is (Quorvel's folder, or another
    // program's copy used in place) when it succeeded; else `cancelled` says whether it was
    // stopped, and `error` says what went wrong when it was not.
    void finished(const QString &modelId, const QString &path, bool cancelled, const QString &error);

private:
    struct Running
    {
        std::shared_ptr<Job> job;
        std::stop_source stop;
        QString fileName;
    };

    static QCoro::Task<> fetch(QPointer<ModelDownloads> self, QString modelId, std::shared_ptr<Job> job, ModelFile file,
                               std::stop_token stop);
    void end(const QString &modelId, const QString &path, bool cancelled, const QString &error);

    const Catalog m_catalog;
    QMap<QString, Running> m_running;
};

// SPDX-License-Identifier: MIT
#include "pipeline/modelfoldermove.h"

#include "base/filesystem.h"
#include "base/usertext.h"
#include "pipeline/modelstore.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/whispercppmodels.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {

// Moves one file, copying across disks; the reason when it fails, "" when it is moved.
QString moveOne(const QString &from, const QString &to)
{
    const std::optional<QString> renamed = FileSystem::rename(from, to);
    if (!renamed)
        return {};
    QFile source(from);
    if (source.copy(to)) {
        if (source.remove())
            return {};
        const QString reason = source.errorString();
        // Two copies are worse than none moved: the new one goes.
        QFile::remove(to);
        return reason;
    }
    const QString reason = source.errorString();
    QFile::remove(to);
    return reason;
}

} // namespace

QStringList ModelFolderMove::files(const QString &folder)
{
    QStringList found;
    for (const QString &modelId : WhisperCppModels::modelIds()) {
        const ModelFile file = *WhisperCppModels::forModel(modelId);
        const QString path = ModelStore::path(folder, file);
        if (QFileInfo(path).isFile())
            found.append(path);
        const QString part = ModelStore::partPath(folder, file);
        if (QFileInfo(part).isFile() && !ModelStore::transferRuns(folder, file))
            found.append(part);
    }
    return found;
}

qint64 ModelFolderMove::bytes(const QStringList &files)
{
    qint64 total = 0;
    for (const QString &path : files)
        total += QFileInfo(path).size();
    return total;
}

QCoro::Task<> ModelFolderMove::run(QStringList files, QString to)
{
    FileSystem::createFolders(to);
    for (const QString &from : std::as_const(files)) {
        const QString target = QDir(to).filePath(QFileInfo(from).fileName());
        if (!QFileInfo(from).isFile() || FileSystem::exists(target) || QFileInfo(from) == QFileInfo(target))
            continue;
        // A copy across disks takes minutes for the large models: never on this thread.
        auto promise = std::make_shared<QPromise<QString>>();
        QFuture<QString> moved = promise->future();
        promise->start();
        QThreadPool::globalInstance()->start([promise, from, target] {
            promise->addResult(moveOne(from, target));
            promise->finish();
        });
        const QString reason = co_await moved;
        if (!reason.isEmpty())
            //: %1 is a model file, %2 the folder it was to go to, %3 the system's reason
            throw PipelineError(
                UserText::translate("ModelFolderMove", "Could not move %1 to %2: %3").arg(from).arg(to).arg(reason));
    }
}

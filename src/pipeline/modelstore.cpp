// SPDX-License-Identifier: MIT
#include "pipeline/modelstore.h"

#include "base/filesystem.h"
#include "base/usertext.h"
#include "pipeline/pipelineerror.h"
#include "settings/settings.h"

#include <QDir>
#include <QLockFile>

namespace {

const QString kPartSuffix = QStringLiteral(".part");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kDefaultHost = QStringLiteral("https://huggingface.co");
const QString kRepository = QStringLiteral("ggerganov/whisper.cpp");
// The commit of the model repository the files are fetched at. An address under a branch
// ("resolve/main") serves whatever was last pushed there, so a replaced file would break every
// check; a commit's files never change. Files and SHA-1s of the catalog are those of this commit.
const QString kRepositoryRevision = QStringLiteral("5359861c739e955e79d9a303bcbc70fb988958b1");
// How far a real file's size may be from the catalog's: this share of it, either way.
constexpr qint64 kSizeMarginDivisor = 8;
constexpr const char *kBaseUrlVariable = "QUORVEL_MODEL_URL";
constexpr const char *kHostVariable = "HF_ENDPOINT";

// Why `text` is no address to fetch models under; empty when it is one.
UserText problemOf(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return UserText::translate("ModelStore", "it is not an address");
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return UserText::translate("ModelStore", "it does not start with http:// or https://");
    if (url.host().isEmpty())
        return UserText::translate("ModelStore", "it names no host");
    if (url.hasQuery())
        return UserText::translate("ModelStore", "it has a query (\"?\"), after which no file name can follow");
    if (url.hasFragment())
        return UserText::translate("ModelStore", "it has a fragment (\"#\"), after which no file name can follow");
    return {};
}

// The address in `text`, or PipelineError naming `origin` when it is not usable.
QUrl checkedAddress(const QString &text, const UserText &origin)
{
    const UserText problem = problemOf(text);
    //: %1 names where the address was set, %2 is the address, %3 why it is not usable
    if (!problem.isEmpty())
        throw PipelineError(UserText::translate("ModelStore", "%1 is not a usable address (\"%2\"): %3")
                                .arg(origin)
                                .arg(text)
                                .arg(problem));
    return QUrl(text, QUrl::StrictMode);
}

} // namespace

QString ModelStore::folder()
{
    const QString chosen = Settings::modelsDirectory();
    if (chosen.isEmpty())
        return defaultFolder();
    return QDir::cleanPath(FileSystem::expandTilde(chosen));
}

QString ModelStore::defaultFolder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // XDG says a relative XDG_DATA_HOME is to be ignored.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(data).filePath(QStringLiteral("Quorvel/models"));
}

QString ModelStore::path(const QString &folder, const ModelFile &file)
{
    return QDir(folder).filePath(file.fileName);
}

QString ModelStore::partPath(const QString &folder, const ModelFile &file)
{
    // Same folder as the final file, so finishing a download is a rename within one folder.
    return path(folder, file) + kPartSuffix;
}

QString ModelStore::lockPath(const QString &folder, const ModelFile &file)
{
    return partPath(folder, file) + kLockSuffix;
}

bool ModelStore::transferRuns(const QString &folder, const ModelFile &file)
{
    QLockFile lock(lockPath(folder, file));
    // Only a lock whose process is gone is stale, as for the fetch that takes it.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return lock.error() == QLockFile::LockFailedError;
}

qint64 ModelStore::largestSize(const ModelFile &file)
{
    return file.size + file.size / kSizeMarginDivisor;
}

bool ModelStore::plausibleSize(const ModelFile &file, qint64 bytes)
{
    return bytes >= file.size - file.size / kSizeMarginDivisor && bytes <= largestSize(file);
}

QUrl ModelStore::baseUrl()
{
    const QString mirror = qEnvironmentVariable(kBaseUrlVariable).trimmed();
    if (!mirror.isEmpty())
        return checkedAddress(mirror, UserText::verbatim(QString::fromLatin1(kBaseUrlVariable)));
    const QString chosen = Settings::modelMirror();
    //: Where the address was set: the Models window's "Download from" field
    if (!chosen.isEmpty())
        return checkedAddress(chosen, UserText::translate("ModelStore", "The \"Download from\" address"));
    const QString host = qEnvironmentVariable(kHostVariable).trimmed();
    if (!host.isEmpty())
        return repositoryUrl(checkedAddress(host, UserText::verbatim(QString::fromLatin1(kHostVariable))));
    return repositoryUrl(QUrl(kDefaultHost));
}

QUrl ModelStore::repositoryUrl(const QUrl &host)
{
    QString text = host.toString();
    while (text.endsWith(u'/'))
        text.chop(1);
    return QUrl(text + u'/' + kRepository + QStringLiteral("/resolve/") + kRepositoryRevision);
}

QString ModelStore::addressProblem(const QString &text)
{
    return problemOf(text).text();
}

QUrl ModelStore::fileUrl(const QUrl &base, const ModelFile &file)
{
    QString text = base.toString();
    while (text.endsWith(u'/'))
        text.chop(1);
    return QUrl(text + u'/' + file.fileName);
}

// SPDX-License-Identifier: MIT
#include "pipeline/modelverdicts.h"

#include "base/filesystem.h"
#include "pipeline/filesha1.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Keeps an INI group for each file path with a size, a modification time and a SHA-1, so that a
// digest is reused only while the file's stamp is unchanged. sha1() asks known() first and hashes
// on a miss, storing the result through remember(); matches() builds on sha1(). rememberFetched()
// stores a digest its caller already has and adds a fetched size, which fetched() reads back
// without looking at the file.
const QString kSize = QStringLiteral("/size");
const QString kTime = QStringLiteral("/time");
const QString kSha1 = QStringLiteral("/sha1");
const QString kFetchedSize = QStringLiteral("/fetchedSize");

// A file's size and modification time, which a change of its bytes changes.
struct Stamp
{
    qint64 size = -1;
    qint64 time = -1;
    bool operator==(const Stamp &) const = default;
};

std::optional<Stamp> stampOf(const QString &path)
{
    const QFileInfo info(path);
    const std::optional<qint64> time = FileSystem::modificationStamp(path);
    if (!info.isFile() || !time)
        return std::nullopt;
    return Stamp{info.size(), *time};
}

// A QSettings group name may not hold "/": the path is kept as a key of its own in hex.
QString keyOf(const QString &path)
{
    // The absolute path gives a relative and a full spelling of one file the same key: "/a"
    // becomes "2f61".
    return QString::fromLatin1(QFileInfo(path).absoluteFilePath().toUtf8().toHex());
}

void remember(const QString &path, const Stamp &stamp, const QByteArray &sha1)
{
    QSettings settings(ModelVerdicts::storePath(), QSettings::IniFormat);
    const QString key = keyOf(path);
    settings.setValue(key + kSize, stamp.size);
    settings.setValue(key + kTime, stamp.time);
    settings.setValue(key + kSha1, sha1);
}

} // namespace

QString ModelVerdicts::storePath()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache))
        cache = QDir::home().filePath(QStringLiteral(".cache"));
    return QDir(cache).filePath(QStringLiteral("Quorvel/model-sha1.ini"));
}

std::optional<QByteArray> ModelVerdicts::known(const QString &path)
{
    const std::optional<Stamp> now = stampOf(path);
    if (!now)
        return std::nullopt;
    const QSettings settings(storePath(), QSettings::IniFormat);
    const QString key = keyOf(path);
    // A missing entry reads as -1, which no existing file's size equals, so it counts as changed.
    const Stamp then{settings.value(key + kSize, -1).toLongLong(), settings.value(key + kTime, -1).toLongLong()};
    const QByteArray sha1 = settings.value(key + kSha1).toByteArray();
    if (then != *now || sha1.isEmpty())
        return std::nullopt;
    return sha1;
}

QCoro::Task<QByteArray> ModelVerdicts::sha1(QString path)
{
    std::optional<QByteArray> remembered = known(path);
    if (remembered)
        co_return *remembered;
    const std::optional<Stamp> before = stampOf(path);
    if (!before)
        co_return QByteArray();
    QByteArray computed = co_await FileSha1::start(path);
    // A file changed or removed during the hashing no longer has the stamp in `before`; its digest
    // is still returned but not stored.
    if (!computed.isEmpty() && stampOf(path) == before)
        remember(path, *before, computed);
    co_return computed;
}

void ModelVerdicts::rememberFetched(const QString &path, const QByteArray &sha1)
{
    const std::optional<Stamp> now = stampOf(path);
    if (!now)
        return;
    remember(path, *now, sha1.toLower());
    QSettings settings(storePath(), QSettings::IniFormat);
    // remember() leaves this key alone, so it outlasts a later rehash of changed contents; only
    // forget() drops it.
    settings.setValue(keyOf(path) + kFetchedSize, now->size);
}

std::optional<qint64> ModelVerdicts::fetched(const QString &path)
{
    const QSettings settings(storePath(), QSettings::IniFormat);
    bool ok = false;
    // A missing key fails the conversion, which tells "not fetched" from a stored size of 0.
    const qint64 size = settings.value(keyOf(path) + kFetchedSize).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return size;
}

QCoro::Task<bool> ModelVerdicts::matches(QString path, QByteArray expectedSha1)
{
    const QByteArray actual = co_await sha1(path);
    co_return !actual.isEmpty() && actual == expectedSha1.toLower();
}

void ModelVerdicts::forget(const QString &path)
{
    QSettings settings(storePath(), QSettings::IniFormat);
    // Removing the group's name takes all the keys under it, the fetched size included.
    settings.remove(keyOf(path));
}

// SPDX-License-Identifier: MIT
#include "desktop/privatefolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr mode_t kPrivateFolderMode = S_IRWXU;
constexpr mode_t kGroupAndOthers = S_IRWXG | S_IRWXO;

} // namespace

std::optional<QString> PrivateFolder::path(const QString &prefix)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivate(runtime))
        return runtime;

    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2").arg(prefix).arg(::getuid()));
    if (::mkdir(QFile::encodeName(own).constData(), kPrivateFolderMode) != 0 && errno != EEXIST)
        return std::nullopt;
    // An existing folder of that name counts only if it is ours and private: in a shared
    // temporary folder anybody could have made it first.
    if (!isPrivate(own))
        return std::nullopt;
    return own;
}

bool PrivateFolder::isPrivate(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & kGroupAndOthers) == 0;
}

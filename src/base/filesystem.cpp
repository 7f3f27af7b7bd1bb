// SPDX-License-Identifier: MIT
#include "base/filesystem.h"

#include "base/filesystemerror.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Answers questions about paths and creates, renames and removes folders through POSIX calls and
// std::filesystem, encoding each QString path to the system's bytes first. Failures surface in
// three ways: the queries fold them into "nothing there", the folder-creating calls throw
// FileSystemError with the system's words, and rename() returns those words. The tilde functions
// share one parser and one password lookup, so they agree on which users are known.
constexpr mode_t kFolderMode = 0777;           // narrowed by the umask, as for any folder the user makes
constexpr long kPasswordBufferFallback = 1024; // where the system names no size; grown on ERANGE

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString reason(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message());
}

} // namespace

bool FileSystem::exists(const QString &path)
{
    // The error is dropped on purpose: a look that fails, say for lack of permission on a parent
    // folder, counts as nothing there.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(nativePath(path), error));
}

bool FileSystem::existsFollowingLinks(const QString &path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::status(nativePath(path), error));
}

FileSystem::EntryKind FileSystem::kindOf(const QString &path)
{
    struct stat info
    {
    };
    // stat() only reads the entry's metadata and opens nothing, which is why a pipe without a
    // writer cannot block it. Any failure, not just a missing entry, gives Nothing.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return EntryKind::Nothing;
    if (S_ISREG(info.st_mode))
        return EntryKind::File;
    if (S_ISDIR(info.st_mode))
        return EntryKind::Folder;
    if (S_ISFIFO(info.st_mode))
        return EntryKind::Pipe;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return EntryKind::Device;
    if (S_ISSOCK(info.st_mode))
        return EntryKind::Socket;
    return EntryKind::Other;
}

bool FileSystem::nameWasUnreadable(const QString &path)
{
    const QString name = lastComponent(path);
    // Undecodable bytes are read as U+FFFD, so a name without one lost nothing and the folder need
    // not be scanned.
    if (!name.contains(QChar::ReplacementCharacter))
        return false;
    std::error_code error;
    const std::filesystem::path folder = nativePath(path).parent_path();
    // A bare file name has an empty parent path, which stands for the current folder. A folder
    // that cannot be read ends the loop through `error`.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string raw = it->path().filename().string();
        const QByteArray bytes(raw.data(), qsizetype(raw.size()));
        const QString read = QFile::decodeName(bytes);
        // Both tests are needed: a name that truly contains U+FFFD also reads as `name`, but it
        // encodes back to its own bytes. A stray byte 0xff comes back as the three bytes of U+FFFD
        // and so differs.
        if (read == name && QFile::encodeName(read) != bytes)
            return true;
    }
    return false;
}

QString FileSystem::createFreeFolder(const QString &root, const QString &base)
{
    // A plain mkdir that fails on anything already there: no file of an earlier job is ever
    // reused, even if one appears between the look and the creation.
    const QDir rootDir(root);
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? base : base + u' ' + QString::number(number);
        const QString candidate = rootDir.filePath(name);
        // createNewFolder() returns false when another process took the name after the look, and
        // the next number is tried. Its other failures throw, which keeps an unwritable root from
        // looping forever.
        if (!exists(candidate) && createNewFolder(candidate))
            return candidate;
    }
}

void FileSystem::removeIfEmpty(const QString &path)
{
    // rmdir itself refuses a folder with anything in it.
    ::rmdir(QFile::encodeName(path).constData());
}

void FileSystem::removeTree(const QString &path)
{
    std::error_code error;
    // Errors are swallowed, so part of the tree may remain; callers get no sign of it.
    std::filesystem::remove_all(nativePath(path), error);
}

std::optional<QString> FileSystem::rename(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return std::nullopt;
    return reason(std::error_code(errno, std::generic_category()));
}

void FileSystem::createFolders(const QString &path)
{
    std::error_code error;
    const std::filesystem::path native = nativePath(path);
    std::filesystem::create_directories(native, error);
    // Checks the result as well, so that a plain file at the path ends as an error even if the
    // creation reported none. is_directory() writes to the same `error`: the last test keeps its
    // own reason from being overwritten.
    if (!error && !std::filesystem::is_directory(native, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        throw FileSystemError(path, UserText::verbatim(reason(error)));
}

bool FileSystem::createNewFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), kFolderMode) == 0)
        return true;
    // Copied at once, because later library calls may change errno.
    const int number = errno;
    if (number == EEXIST)
        return false;
    throw FileSystemError(path, UserText::verbatim(reason(std::error_code(number, std::generic_category()))));
}

namespace {

// Where the "~user" at the start of `path` ends: the first "/" or the path's end.
qsizetype tildeNameEnd(const QString &path)
{
    // The result counts the tilde: 1 for "~" and "~/x", 4 for "~ann/x".
    const qsizetype slash = path.indexOf(u'/');
    return slash < 0 ? path.size() : slash;
}

// The home folder of `user` from the password database; nothing for a user it does not know.
std::optional<QString> homeFolderOf(const QString &user)
{
    const QByteArray name = QFile::encodeName(user);
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system sets no limit.
    if (bufferSize <= 0)
        bufferSize = kPasswordBufferFallback;
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize));
    struct passwd entry
    {
    };
    struct passwd *found = nullptr;
    // getpwnam_r() returns its error number instead of setting errno. ERANGE means the entry did
    // not fit, so the buffer doubles, 1024 to 2048 and on, until it does.
    while (::getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // `found` stays null for an unknown user and for a failed lookup alike.
    if (!found || !found->pw_dir)
        return std::nullopt;
    // pw_dir points into `buffer`, so it must be turned into a string of its own before the buffer
    // goes.
    return QFile::decodeName(found->pw_dir);
}

} // namespace

QString FileSystem::expandTilde(const QString &path)
{
    if (!path.startsWith(u'~'))
        return path;
    const qsizetype nameEnd = tildeNameEnd(path);
    // Keeps its leading slash, so it can be appended to the home folder directly: "~ann/x" splits
    // into "ann" and "/x".
    const QString rest = path.mid(nameEnd);
    if (nameEnd == 1)
        return QDir::homePath() + rest;
    const std::optional<QString> home = homeFolderOf(path.mid(1, nameEnd - 1));
    return home ? *home + rest : path;
}

std::optional<QString> FileSystem::unknownTildeUser(const QString &path)
{
    if (!path.startsWith(u'~'))
        return std::nullopt;
    const qsizetype nameEnd = tildeNameEnd(path);
    if (nameEnd == 1)
        return std::nullopt;
    const QString user = path.mid(1, nameEnd - 1);
    if (homeFolderOf(user))
        return std::nullopt;
    return user;
}

QString FileSystem::lastComponent(const QString &path)
{
    qsizetype end = path.size();
    while (end > 0 && path[end - 1] == u'/')
        --end;
    // Nothing is left either because the path was empty or because it was all slashes.
    if (end == 0)
        return path.isEmpty() ? QString() : QStringLiteral("/");
    // Without a slash lastIndexOf() gives -1, so the start is 0. For "/some/folder/", `end` is 12
    // and the slash is at 5: six characters from 6.
    const qsizetype start = path.lastIndexOf(u'/', end - 1) + 1;
    return path.mid(start, end - start);
}

QString FileSystem::baseName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Above 0, not merely found: a dot at 0 starts a hidden name, and -1 means there is none.
    return dot > 0 ? fileName.left(dot) : fileName;
}

std::optional<qint64> FileSystem::sizeOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return qint64(info.st_size);
}

std::optional<qint64> FileSystem::modificationStamp(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    constexpr qint64 kNanosecondsPerSecond = 1'000'000'000;
    // Widened before multiplying, so that the product is computed in 64 bits.
    return qint64(info.st_mtim.tv_sec) * kNanosecondsPerSecond + info.st_mtim.tv_nsec;
}

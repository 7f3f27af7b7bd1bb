// SPDX-License-Identifier: MIT
#include "pipeline/stagingfolder.h"

#include "base/filesystem.h"
#include "base/filesystemerror.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A folder is made under this name, locked, and only then given its staging name: a folder
// with the staging name is always locked while its owner lives, so a look at it never catches
// it between the two steps.
constexpr QStringView kClaimPrefix = u".quorvel-claim-";

// The folder opened for its lock, or -1. Not passed on to the tools (close-on-exec): a tool that
// outlived its run would otherwise keep the folder held.
int openFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

StagingFolder::StagingFolder(const QString &root)
{
    const QString unique = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString claim = QDir(root).filePath(kClaimPrefix.toString() + unique);
    m_path = QDir(root).filePath(kPrefix.toString() + unique);
    FileSystem::createNewFolder(claim);
    m_lock = openFolder(claim);
    // Where the file system has no such locks (some network ones), the folder is simply not
    // held: no later run can tell it is abandoned, and none removes it while this one runs.
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
    }
    if (const std::optional<QString> reason = FileSystem::rename(claim, m_path)) {
        FileSystem::removeTree(claim);
        if (m_lock >= 0)
            ::close(m_lock);
        throw FileSystemError(m_path, UserText::verbatim(*reason));
    }
}

StagingFolder::~StagingFolder()
{
    FileSystem::removeTree(m_path);
    if (m_lock >= 0)
        ::close(m_lock);
}

const QString &StagingFolder::path() const
{
    return m_path;
}

int StagingFolder::removeAbandoned(const QString &root)
{
    int removed = 0;
    const QStringList names = QDir(root).entryList({kPrefix.toString() + u'*'},
                                                   QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QString path = QDir(root).filePath(name);
        const int folder = openFolder(path);
        if (folder < 0)
            continue;
        // Held while the removal runs, so that two runs that look at once do not both go at it.
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            FileSystem::removeTree(path);
            ++removed;
        }
        ::close(folder);
    }
    return removed;
}

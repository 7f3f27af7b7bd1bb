// SPDX-License-Identifier: MIT
#include "base/filesystemerror.h"

// The base class receives the finished sentence; the bare path is kept beside it for path().
FileSystemError::FileSystemError(const QString &path, const UserText &reason)
    : UserError(UserText::translate("FileSystemError", "Could not create the folder \"%1\": %2").arg(path).arg(reason))
    , m_path(path)
{
}

QString FileSystemError::path() const
{
    return m_path;
}

// SPDX-License-Identifier: MIT
#include "base/filesystemerror.h"

FileSystemError::FileSystemError(const QString &path, const UserText &reason)
    : m_path(path)
    , m_description(
          UserText::translate("FileSystemError", "Could not create the folder \"%1\": %2").arg(path).arg(reason))
    , m_utf8(m_description.english().toUtf8())
{
}

QString FileSystemError::path() const
{
    return m_path;
}

const UserText &FileSystemError::userText() const
{
    return m_description;
}

QString FileSystemError::description() const
{
    return m_description.text();
}

const char *FileSystemError::what() const noexcept
{
    return m_utf8.constData();
}

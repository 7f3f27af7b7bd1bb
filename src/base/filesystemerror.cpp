// SPDX-License-Identifier: MIT
#include "base/filesystemerror.h"

FileSystemError::FileSystemError(const QString &path, const QString &reason)
    : m_path(path)
    , m_description(QStringLiteral("Could not create the folder \"%1\": %2").arg(path, reason))
    , m_utf8(m_description.toUtf8())
{
}

QString FileSystemError::path() const
{
    return m_path;
}

QString FileSystemError::description() const
{
    return m_description;
}

const char *FileSystemError::what() const noexcept
{
    return m_utf8.constData();
}

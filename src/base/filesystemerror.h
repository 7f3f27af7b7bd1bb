// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A folder that could not be created. The description names the folder and the system's reason.
class FileSystemError final : public std::exception
{
public:
    FileSystemError(const QString &path, const QString &reason);

    QString path() const;
    QString description() const;
    const char *what() const noexcept override;

private:
    QString m_path;
    QString m_description;
    QByteArray m_utf8;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"

#include <QByteArray>
#include <QString>

#include <exception>

// A folder that could not be created. Its sentence names the folder and the reason, and is made
// in the user's language when it is shown.
class FileSystemError final : public std::exception
{
public:
    // The folder `path` could not be created for `reason`: the system's words
    // (UserText::verbatim) or a sentence of ours.
    FileSystemError(const QString &path, const UserText &reason);

    QString path() const;
    // "Could not create the folder "<path>": <reason>", for a sentence made later.
    const UserText &userText() const;
    // The same sentence made now in the installed language.
    QString description() const;
    // The sentence in English as UTF-8.
    const char *what() const noexcept override;

private:
    QString m_path;
    UserText m_description;
    QByteArray m_utf8;
};

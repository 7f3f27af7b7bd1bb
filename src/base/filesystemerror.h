// SPDX-License-Identifier: MIT
#pragma once

#include "base/usererror.h"

#include <QString>

// A folder that could not be created. Its sentence, "Could not create the folder "<path>":
// <reason>", names the folder and the reason.
class FileSystemError final : public UserError
{
public:
    // The folder `path` could not be created for `reason`: the system's words
    // (UserText::verbatim) or a sentence of ours.
    FileSystemError(const QString &path, const UserText &reason);

    QString path() const;

private:
    QString m_path;
};

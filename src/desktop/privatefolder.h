// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// A folder for files that must stay the user's own (the instance socket, the install script):
// $XDG_RUNTIME_DIR when it is the user's private folder, else one of the user's own under the
// temporary folder. A shared folder would let another user plant a file or listener there.
class PrivateFolder final
{
public:
    PrivateFolder() = delete;

    // $XDG_RUNTIME_DIR when private, else `<temp>/<prefix>-<uid>`, made 0700 if missing.
    // Nothing when neither is private to the user or the folder cannot be made.
    static std::optional<QString> path(const QString &prefix);

    // Whether `path` is a real folder (not a link) owned by the user that nobody else may
    // enter; false also when it does not exist or cannot be examined.
    static bool isPrivate(const QString &path);
};

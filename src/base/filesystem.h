// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The few file-system questions the pipeline asks, on plain paths.
class FileSystem final
{
public:
    // What stands at a path, following symbolic links.
    enum class EntryKind { Nothing, File, Folder, Pipe, Device, Socket, Other };

    FileSystem() = delete;

    // Whether anything, even a dangling symbolic link, stands at the path.
    static bool exists(const QString &path);
    // Whether a file or folder stands at the path, following symbolic links: a dangling link
    // names nothing.
    static bool existsFollowingLinks(const QString &path);
    // What stands at the path; a dangling link names nothing. Never blocks, even on a pipe.
    static EntryKind kindOf(const QString &path);
    // Whether nothing stands at the path only because its name was not valid UTF-8 and so was
    // lost when it was read: its folder holds such a name that reads as the path's last component.
    static bool nameWasUnreadable(const QString &path);
    // Creates the folder and any missing parents; an existing folder is fine.
    // Throws FileSystemError.
    static void createFolders(const QString &path);
    // Creates the folder if nothing stands at the path; false when something already does.
    // Throws FileSystemError for any other failure.
    static bool createNewFolder(const QString &path);
    // Creates and returns the first of "root/base", "root/base 2", "root/base 3", … where nothing
    // stands yet. Throws FileSystemError.
    static QString createFreeFolder(const QString &root, const QString &base);
    // Removes the folder if it is empty; anything in it keeps it. Never throws.
    static void removeIfEmpty(const QString &path);
    // Removes the folder and everything in it, without following links. Never throws.
    static void removeTree(const QString &path);
    // Renames within one file system, replacing at most an empty folder at `to`; the system's
    // reason when it fails.
    static std::optional<QString> rename(const QString &from, const QString &to);
    // Expands a leading tilde as the shell does: "~" and "~/…" stand for the home folder,
    // "~user" and "~user/…" for that user's home from the password database. A user the
    // database does not know, and any other path, are returned unchanged.
    static QString expandTilde(const QString &path);
    // The user named by a leading "~user" (up to the first "/") whom the password database
    // does not know, so that expandTilde() leaves the path as it is; nothing for "~", "~/…", a
    // known user and any other path.
    static std::optional<QString> unknownTildeUser(const QString &path);
    // The last non-empty component of a path: "/some/folder/" gives "folder"; the root "/"
    // gives "/", an empty path "".
    static QString lastComponent(const QString &path);
    // A file name without its last extension: "talk.final.mov" gives "talk.final",
    // "memo" and ".hidden" stay as they are.
    static QString baseName(const QString &fileName);
    // The size in bytes of what stands at the path, following links; nothing when nothing does.
    static std::optional<qint64> sizeOf(const QString &path);
    // When the file at the path was last written, in nanoseconds; nothing when there is no file.
    static std::optional<qint64> modificationStamp(const QString &path);
};

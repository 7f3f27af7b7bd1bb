// SPDX-License-Identifier: MIT
#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Taking whisper.cpp's model files along when the user picks another models folder: the
// catalog's files and their partial transfers, nothing else of the folder. Main thread.
class ModelFolderMove final
{
public:
    ModelFolderMove() = delete;

    // The files of `folder` a move takes: each catalog file and each partial transfer no running
    // download holds (full paths, in the catalog's order). Empty for a folder without any, or
    // one that does not exist. Never throws.
    static QStringList files(const QString &folder);
    // The bytes those files hold. Never throws.
    static qint64 bytes(const QStringList &files);

    // Moves `files` into `to` (made when missing) off this thread: a rename on one disk, a copy
    // and removal across disks. A file whose name `to` already holds stays where it is, as does
    // a file that is gone meanwhile. Throws FileSystemError when `to` cannot be made, and
    // PipelineError naming the file and the reason when one cannot be moved (the ones before it
    // are moved; a copy cut short is removed from `to`).
    static QCoro::Task<> run(QStringList files, QString to);
};

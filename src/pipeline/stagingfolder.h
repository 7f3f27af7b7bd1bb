// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// A private folder in the output root that one download fills. The folder is locked for as
// long as the object lives, and the lock goes with the process that holds it, however that
// process ends: so a later run tells a folder whose owner was killed from one still in use.
class StagingFolder final
{
public:
    // How the name of every staging folder starts; hidden, so that the output root shows only
    // finished jobs.
    static constexpr QStringView kPrefix = u".quorvel-staging-";

    // Creates a staging folder of a name of its own in `root` and locks it. Throws
    // FileSystemError when the folder cannot be made.
    explicit StagingFolder(const QString &root);
    // Removes the folder and everything in it, and lets go of the lock.
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    const QString &path() const;

    // Removes every staging folder in `root` that no running program holds (a run that was
    // killed left it); one in use, or one whose lock cannot be told, stays. Returns how many
    // went. Never throws.
    static int removeAbandoned(const QString &root);

private:
    QString m_path;
    int m_lock = -1;
};

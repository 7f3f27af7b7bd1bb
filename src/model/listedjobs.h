// SPDX-License-Identifier: MIT
#pragma once

#include "job/job.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>

// The jobs in the order the user sees them, and what each change to them changed: rows
// inserted, rows removed, one job's fields. A view follows these signals instead of comparing
// the list with what it saw before. Main thread only; each signal comes once the list holds
// the change.
class ListedJobs final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListedJobs)

public:
    explicit ListedJobs(QObject *parent = nullptr);
    ~ListedJobs() override;

    const QList<std::shared_ptr<Job>> &jobs() const;
    // The index of the job with this id, or -1. Visits the jobs.
    qsizetype indexOf(const QUuid &id) const;
    // Jobs waiting in the queue, and jobs done, failed or cancelled; neither visits the jobs.
    qsizetype queuedCount() const;
    qsizetype finishedCount() const;

    // Appends the jobs in order: one inserted() for all of them, none for an empty list.
    void append(const QList<std::shared_ptr<Job>> &jobs);
    // Puts `jobs` where the job at `index` stands (none removes it): removed() for the one,
    // then inserted() for the others at its place. `index` must be a valid index.
    void replace(qsizetype index, const QList<std::shared_ptr<Job>> &jobs);
    // Removes the jobs `matches` picks: one removed() per run of neighbours, the last run first,
    // so that each signal's indexes hold when it comes.
    void removeIf(const std::function<bool(const Job &)> &matches);

signals:
    // The jobs at first … first + count - 1 are new; the ones after them moved down by count.
    void inserted(qsizetype first, qsizetype count);
    // The jobs that stood at first … first + count - 1 are gone; the ones after them moved up.
    void removed(qsizetype first, qsizetype count);
    // A listed job's own fields changed (Job::changed), forwarded for views that follow every job.
    void jobChanged(Job *job, Job::Changes what);

private:
    struct Entry
    {
        QMetaObject::Connection connection;
        Stage::Kind kind;
    };

    void follow(const std::shared_ptr<Job> &job);
    void unfollow(const Job &job);
    void count(Stage::Kind kind, int step);
    void stageMayHaveChanged(Job *job);

    QList<std::shared_ptr<Job>> m_jobs;
    QHash<const Job *, Entry> m_entries;
    qsizetype m_queued = 0;
    qsizetype m_finished = 0;
};

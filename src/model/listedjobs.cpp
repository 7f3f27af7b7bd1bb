// SPDX-License-Identifier: MIT
#include "model/listedjobs.h"

// Keeps an ordered list of shared jobs together with two running counters, so that the counts cost
// no walk through the list. Each job that enters goes through follow(), which counts its stage and
// connects to its changes, and each one that leaves goes through unfollow(), which undoes both.
// m_entries remembers the stage kind under which a job was last counted. Signals go out after the
// list and the counters agree.
ListedJobs::ListedJobs(QObject *parent)
    : QObject(parent)
{
}

ListedJobs::~ListedJobs()
{
    // Members are destroyed before the QObject base drops its connections, so without this a late
    // Job::changed could reach the lambda when m_entries is already gone.
    for (const Entry &entry : std::as_const(m_entries))
        disconnect(entry.connection);
}

const QList<std::shared_ptr<Job>> &ListedJobs::jobs() const
{
    return m_jobs;
}

qsizetype ListedJobs::indexOf(const QUuid &id) const
{
    for (qsizetype index = 0; index < m_jobs.size(); ++index) {
        if (m_jobs.at(index)->id() == id)
            return index;
    }
    return -1;
}

qsizetype ListedJobs::queuedCount() const
{
    return m_queued;
}

qsizetype ListedJobs::finishedCount() const
{
    return m_finished;
}

void ListedJobs::append(const QList<std::shared_ptr<Job>> &jobs)
{
    if (jobs.isEmpty())
        return;
    const qsizetype first = m_jobs.size();
    m_jobs.append(jobs);
    for (const std::shared_ptr<Job> &job : jobs)
        follow(job);
    emit inserted(first, jobs.size());
}

void ListedJobs::replace(qsizetype index, const QList<std::shared_ptr<Job>> &jobs)
{
    // Must come before the removal: the list may hold the last reference to the job, and
    // unfollow() needs it alive.
    unfollow(*m_jobs.at(index));
    m_jobs.remove(index);
    emit removed(index, 1);
    if (jobs.isEmpty())
        return;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        m_jobs.insert(index + i, jobs.at(i));
        follow(jobs.at(i));
    }
    emit inserted(index, jobs.size());
}

void ListedJobs::removeIf(const std::function<bool(const Job &)> &matches)
{
    // Walks from the end so that indexes below a removed run stay valid. With A B C D E and B, C,
    // E matching, it emits removed(4, 1), then removed(1, 2). `matches` can be asked twice about
    // the job just before a run, so its answer must not vary between calls.
    qsizetype end = m_jobs.size();
    while (end > 0) {
        if (!matches(*m_jobs.at(end - 1))) {
            --end;
            continue;
        }
        qsizetype first = end - 1;
        while (first > 0 && matches(*m_jobs.at(first - 1)))
            --first;
        for (qsizetype index = first; index < end; ++index)
            unfollow(*m_jobs.at(index));
        m_jobs.remove(first, end - first);
        emit removed(first, end - first);
        end = first;
    }
}

void ListedJobs::follow(const std::shared_ptr<Job> &job)
{
    Job *raw = job.get();
    const Stage::Kind kind = raw->stage().kind();
    count(kind, 1);
    const QMetaObject::Connection connection = connect(raw, &Job::changed, this, [this, raw](Job::Changes what) {
        // The counters are brought up to date first, so a receiver of jobChanged() reads the new
        // counts.
        if (what & Job::Change::StageKind)
            stageMayHaveChanged(raw);
        emit jobChanged(raw, what);
    });
    m_entries.insert(raw, Entry{connection, kind});
}

void ListedJobs::unfollow(const Job &job)
{
    const auto entry = m_entries.constFind(&job);
    if (entry == m_entries.cend())
        return;
    disconnect(entry->connection);
    // Takes back the kind that was counted, not the job's present one, so the counters stay
    // balanced.
    count(entry->kind, -1);
    m_entries.erase(entry);
}

void ListedJobs::count(Stage::Kind kind, int step)
{
    if (kind == Stage::Kind::Queued)
        m_queued += step;
    else if (kind == Stage::Kind::Done || kind == Stage::Kind::Failed || kind == Stage::Kind::Cancelled)
        m_finished += step;
}

void ListedJobs::stageMayHaveChanged(Job *job)
{
    const auto entry = m_entries.find(job);
    if (entry == m_entries.end())
        return;
    const Stage::Kind kind = job->stage().kind();
    // The job already reports its new stage, so the old one comes from the entry. Queued to
    // Downloading lowers m_queued by one; Downloading to Converting touches neither counter.
    count(entry->kind, -1);
    count(kind, 1);
    entry->kind = kind;
}

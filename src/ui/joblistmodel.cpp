#include "ui/joblistmodel.h"

#include "job/job.h"
#include "model/appmodel.h"
#include "ui/frameinterval.h"
#include "ui/jobdetail.h"
#include "ui/waitreason.h"

#include <algorithm>
#include <cmath>

JobListModel::JobListModel(const AppModel *model, QObject *parent)
    : QAbstractListModel(parent)
    , m_model(model)
{
    m_flush.setSingleShot(true);
    // Rows of jobs that change thousands of times a second repaint once per frame.
    m_flush.setInterval(kFrameIntervalMs);
    connect(&m_flush, &QTimer::timeout, this, &JobListModel::flushChanged);
    sync();
}

JobListModel::~JobListModel()
{
    for (const Row &row : std::as_const(m_rows))
        disconnect(row.connection);
}

int JobListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant JobListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Job &job = *m_rows.at(index.row()).job;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return job.title();
    case Qt::AccessibleTextRole:
        return accessibleTitle(index.row());
    case Qt::AccessibleDescriptionRole:
        // The stage as the row shows it, its percentage, and what the row's warning mark says.
        return job.loop() ? accessibleStage(job) + QStringLiteral(". ") + job.loop()->warning() : accessibleStage(job);
    case StageLabelRole:
        return WaitReason::stageLabel(*m_model, job);
    case IdRole:
        return job.id();
    case StageKindRole:
        return int(job.stage().kind());
    case ProgressRole:
        return job.progress() ? QVariant(*job.progress()) : QVariant();
    case LoopWarningRole:
        return job.loop() ? job.loop()->warning() : QString();
    default:
        return {};
    }
}

QString JobListModel::accessibleTitle(int row) const
{
    // Asked for by assistive technology only, a row at a time: a pass over the rows is cheap.
    const QString title = m_rows.at(row).job->title();
    int position = 0;
    int count = 0;
    for (int other = 0; other < m_rows.size(); ++other) {
        if (m_rows.at(other).job->title() != title)
            continue;
        ++count;
        if (other <= row)
            ++position;
    }
    if (count < 2)
        return title;
    return QStringLiteral("%1, %2 of %3").arg(title).arg(position).arg(count);
}

QString JobListModel::accessibleStage(const Job &job) const
{
    const Stage stage = job.stage();
    const QString label = WaitReason::stageLabel(*m_model, job);
    const QString percent = stage.isActive() ? JobDetail::percentText(job.progress()) : QString();
    return percent.isEmpty() ? label : label + QLatin1Char(' ') + percent;
}

std::shared_ptr<Job> JobListModel::jobAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return m_rows.at(row).job;
}

int JobListModel::rowOf(const QUuid &id) const
{
    return m_rowOf.value(id, -1);
}

JobListModel::Row JobListModel::makeRow(const std::shared_ptr<Job> &job)
{
    const QUuid id = job->id();
    Row row{job, connect(job.get(), &Job::changed, this, [this, id] { markChanged(id); })};
    return row;
}

void JobListModel::sync()
{
    const QList<std::shared_ptr<Job>> &jobs = m_model->jobs();
    const auto sameJob = [](const Row &row, const std::shared_ptr<Job> &job) {
        return row.job == job;
    };
    // The common cases, nothing changed in the list or a batch appended at the end, cost one
    // walk over the rows and no hashing.
    if (m_rows.size() <= jobs.size() && std::equal(m_rows.cbegin(), m_rows.cend(), jobs.cbegin(), sameJob)) {
        appendRows();
        return;
    }

    QSet<QUuid> wanted;
    wanted.reserve(jobs.size());
    for (const std::shared_ptr<Job> &job : jobs)
        wanted.insert(job->id());

    // Rows whose job left the list, from the back so the indexes stay valid.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (wanted.contains(m_rows.at(row).job->id()))
            continue;
        beginRemoveRows({}, row, row);
        disconnect(m_rows.at(row).connection);
        const QUuid id = m_rows.at(row).job->id();
        m_changed.remove(id);
        // The other rows' numbers are put right once, below.
        m_rowOf.remove(id);
        m_busy.remove(id);
        m_rows.removeAt(row);
        endRemoveRows();
    }

    // Jobs are only appended or replaced in place, so what is left is in order; new ids go in
    // where they stand.
    for (int index = 0; index < jobs.size(); ++index) {
        const std::shared_ptr<Job> &job = jobs.at(index);
        if (index < m_rows.size() && m_rows.at(index).job->id() == job->id())
            continue;
        if (rowOf(job->id()) >= 0)
            break; // reordered: handled below
        beginInsertRows({}, index, index);
        m_rows.insert(index, makeRow(job));
        m_rowOf.insert(job->id(), index);
        endInsertRows();
    }

    // Waiting rows say which tools they wait for; a new check result changes what they say.
    const bool toolsChanged = m_seenMissingTools != m_model->missingTools();
    m_seenMissingTools = m_model->missingTools();
    if (toolsChanged && !m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));

    const bool inOrder = m_rows.size() == jobs.size()
                         && std::equal(m_rows.cbegin(), m_rows.cend(), jobs.cbegin(),
                                       [](const Row &row, const std::shared_ptr<Job> &job) {
                                           return row.job->id() == job->id();
                                       });
    reindex();
    if (inOrder)
        return;
    beginResetModel();
    for (const Row &row : std::as_const(m_rows))
        disconnect(row.connection);
    m_rows.clear();
    for (const std::shared_ptr<Job> &job : jobs)
        m_rows.append(makeRow(job));
    reindex();
    endResetModel();
}

void JobListModel::syncAppended()
{
    const QList<std::shared_ptr<Job>> &jobs = m_model->jobs();
    const qsizetype first = m_rows.size();
    // The last row still in its place stands for the ones before it, which only sync() could
    // move or remove.
    if (first > jobs.size() || (first > 0 && m_rows.constLast().job != jobs.at(first - 1))) {
        sync();
        return;
    }
    appendRows();
}

void JobListModel::appendRows()
{
    const QList<std::shared_ptr<Job>> &jobs = m_model->jobs();
    const qsizetype first = m_rows.size();
    if (first == jobs.size())
        return;
    // No exact reserve: with a folder's jobs coming in batches, each would copy every row again.
    beginInsertRows({}, int(first), int(jobs.size() - 1));
    for (qsizetype index = first; index < jobs.size(); ++index) {
        const std::shared_ptr<Job> &job = jobs.at(index);
        m_rows.append(makeRow(job));
        m_rowOf.insert(job->id(), int(index));
        updateBusy(*job);
    }
    endInsertRows();
}

void JobListModel::reindex()
{
    m_rowOf.clear();
    m_busy.clear();
    m_rowOf.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        m_rowOf.insert(m_rows.at(row).job->id(), row);
        updateBusy(*m_rows.at(row).job);
    }
}

void JobListModel::updateBusy(const Job &job)
{
    const std::optional<double> progress = job.progress();
    if (job.stage().isActive() && (!progress || !std::isfinite(*progress)))
        m_busy.insert(job.id());
    else
        m_busy.remove(job.id());
}

void JobListModel::markChanged(const QUuid &id)
{
    // A running job changes thousands of times between two frames; once is enough.
    if (m_flush.isActive() && id == m_lastMarked)
        return;
    m_lastMarked = id;
    m_changed.insert(id);
    if (!m_flush.isActive())
        m_flush.start();
}

void JobListModel::flushChanged()
{
    const QSet<QUuid> changed = std::exchange(m_changed, {});
    m_lastMarked = QUuid();
    for (const QUuid &id : changed) {
        const int row = rowOf(id);
        if (row < 0)
            continue;
        updateBusy(*m_rows.at(row).job);
        const QModelIndex index = this->index(row);
        emit dataChanged(index, index);
    }
}

bool JobListModel::showsBusyBar(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const Job &job = *m_rows.at(row).job;
    const std::optional<double> progress = job.progress();
    return job.stage().isActive() && (!progress || !std::isfinite(*progress));
}

QList<int> JobListModel::busyRows() const
{
    QList<int> rows;
    rows.reserve(m_busy.size());
    for (const QUuid &id : m_busy)
        rows.append(rowOf(id));
    return rows;
}

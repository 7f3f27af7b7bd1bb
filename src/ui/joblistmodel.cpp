// SPDX-License-Identifier: MIT
#include "ui/joblistmodel.h"

#include "job/job.h"
#include "model/appmodel.h"
#include "model/listedjobs.h"
#include "model/toolcheck.h"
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
    const ListedJobs *jobs = &m_model->listedJobs();
    connect(jobs, &ListedJobs::inserted, this, &JobListModel::insertRows);
    connect(jobs, &ListedJobs::removed, this, &JobListModel::removeRows);
    connect(jobs, &ListedJobs::jobChanged, this, [this](Job *job) { markChanged(job->id()); });
    // Waiting rows say which tools they wait for; a new check result changes what they say.
    connect(&m_model->toolCheck(), &ToolCheck::missingChanged, this, &JobListModel::toolsChecked);
    insertRows(0, jobs->jobs().size());
}

JobListModel::~JobListModel() = default;

int JobListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant JobListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Job &job = *m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return job.title();
    case Qt::AccessibleTextRole:
        return accessibleTitle(index.row());
    case Qt::AccessibleDescriptionRole:
        // The stage as the row shows it, its percentage, and what the row's warning mark says.
        //: Read aloud for a job's row: %1 is its stage ("Done"), %2 the warning of a transcript that
        //: repeats itself.
        return job.loop() ? tr("%1. %2").arg(accessibleStage(job), job.loop()->warning()) : accessibleStage(job);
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
    const QString title = m_rows.at(row)->title();
    int position = 0;
    int count = 0;
    for (int other = 0; other < m_rows.size(); ++other) {
        if (m_rows.at(other)->title() != title)
            continue;
        ++count;
        if (other <= row)
            ++position;
    }
    if (count < 2)
        return title;
    //: Read aloud for one of several jobs with the same title: %1 is the title, %2 the job's place
    //: among them, %3 how many there are ("talk.mp4, 2 of 3").
    return tr("%1, %2 of %3").arg(title, QString::number(position), QString::number(count));
}

QString JobListModel::accessibleStage(const Job &job) const
{
    const Stage stage = job.stage();
    const QString label = WaitReason::stageLabel(*m_model, job);
    const QString percent = stage.isActive() ? JobDetail::percentText(job.progress()) : QString();
    //: Read aloud for a running job: %1 is its stage ("Transcribing…"), %2 how far it is ("45%").
    return percent.isEmpty() ? label : tr("%1 %2").arg(label, percent);
}

std::shared_ptr<Job> JobListModel::jobAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return m_rows.at(row);
}

int JobListModel::rowOf(const QUuid &id) const
{
    return m_rowOf.value(id, -1);
}

void JobListModel::insertRows(qsizetype first, qsizetype count)
{
    if (count <= 0)
        return;
    const QList<std::shared_ptr<Job>> &jobs = m_model->listedJobs().jobs();
    // No exact reserve: with a folder's jobs coming in batches, each would copy every row again.
    m_movingRows = true;
    beginInsertRows({}, int(first), int(first + count - 1));
    m_rows.insert(first, count, nullptr);
    for (qsizetype index = first; index < first + count; ++index) {
        m_rows[index] = jobs.at(index);
        updateBusy(*m_rows.at(index));
    }
    reindex(first);
    endInsertRows();
    m_movingRows = false;
}

void JobListModel::removeRows(qsizetype first, qsizetype count)
{
    if (count <= 0)
        return;
    m_movingRows = true;
    beginRemoveRows({}, int(first), int(first + count - 1));
    for (qsizetype index = first; index < first + count; ++index) {
        const QUuid id = m_rows.at(index)->id();
        m_changed.remove(id);
        m_rowOf.remove(id);
        m_busy.remove(id);
    }
    m_rows.remove(first, count);
    reindex(first);
    endRemoveRows();
    m_movingRows = false;
}

bool JobListModel::isMovingRows() const
{
    return m_movingRows;
}

void JobListModel::toolsChecked()
{
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void JobListModel::reindex(qsizetype first)
{
    for (qsizetype row = first; row < m_rows.size(); ++row)
        m_rowOf.insert(m_rows.at(row)->id(), int(row));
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
        updateBusy(*m_rows.at(row));
        const QModelIndex index = this->index(row);
        emit dataChanged(index, index);
    }
}

bool JobListModel::showsBusyBar(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const Job &job = *m_rows.at(row);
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

// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <memory>

class AppModel;
class Job;

// The rows of the job list: follows the model's ListedJobs, row for row, by the changes it
// names. Each job's changes repaint only that job's row, coalesced to one dataChanged per row
// and frame; nothing a job does costs more with more rows.
class JobListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JobListModel)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        StageKindRole,   // int: Stage::Kind
        StageLabelRole,  // QString: the stage's label, or what a waiting job waits for
        ProgressRole,    // double, or invalid when the job has no progress value
        LoopWarningRole, // QString: the warning of the loop in the transcript, empty without one
    };

    explicit JobListModel(const AppModel *model, QObject *parent = nullptr);
    ~JobListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The row's job is being worked on with no measurable progress: its bar is a busy one.
    bool showsBusyBar(int row) const;
    // The rows that show a busy bar, as of the last repaint of their rows, in no order.
    QList<int> busyRows() const;

    std::shared_ptr<Job> jobAt(int row) const;
    // The row of the job with this id, or -1.
    int rowOf(const QUuid &id) const;
    // Rows are being inserted or removed: a view's selection that changes meanwhile follows
    // the rows, not the user.
    bool isMovingRows() const;

private:
    void insertRows(qsizetype first, qsizetype count);
    void removeRows(qsizetype first, qsizetype count);
    void toolsChecked();
    // The title as read aloud: "talk.mp4, 2 of 3" when other rows have the same title.
    QString accessibleTitle(int row) const;
    // The stage with the progress, as read aloud: "Transcribing… 45%".
    QString accessibleStage(const Job &job) const;
    void markChanged(const QUuid &id);
    void flushChanged();
    // After rows moved: the indexes of the rows from `first` on are read afresh.
    void reindex(qsizetype first);
    void updateBusy(const Job &job);

    const AppModel *m_model;
    QList<std::shared_ptr<Job>> m_rows;
    QHash<QUuid, int> m_rowOf;
    QSet<QUuid> m_busy;
    QSet<QUuid> m_changed;
    QUuid m_lastMarked;
    QTimer m_flush;
    bool m_movingRows = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>

// The job list's view: a QListView whose rows are all one height, whatever a job shows.
// QListView lays out every row again after any change to a row's data, in case its size
// changed; with 10,000 jobs that is a millisecond for each change of the running job. Here a
// changed row is repainted and the rows stay where they are.
class JobListView final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JobListView)

public:
    // A list of uniform item sizes (setUniformItemSizes(true) is part of what it is).
    explicit JobListView(QWidget *parent = nullptr);
    ~JobListView() override;

protected:
    // Repaints the changed rows; lays out none while the rows are one size in a list. In any
    // other mode, or once uniform sizes are turned off, it is QListView's.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) override;
};

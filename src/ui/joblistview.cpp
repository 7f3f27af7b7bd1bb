// SPDX-License-Identifier: MIT
#include "ui/joblistview.h"

// Sends data changes past QListView's own handler to QAbstractItemView's while rows share one size
// in list mode, a condition tested again on each call.
JobListView::JobListView(QWidget *parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
}

JobListView::~JobListView() = default;

void JobListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (uniformItemSizes() && viewMode() == ListMode) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    QListView::dataChanged(topLeft, bottomRight, roles);
}

// SPDX-License-Identifier: MIT
#pragma once

#include "model/appmodel.h"

#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <memory>

class ElidedLabel;
class Job;
class JobListModel;
class JobRow;
class QLabel;
class QListView;
class QMenu;
class QStackedWidget;
class LinkButton;

// The left pane of the main window: the jobs with their context menus and "Clear Finished",
// or the empty state. Its selection and the model's selection follow each other.
class JobList final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JobList)

public:
    explicit JobList(AppModel *model, QWidget *parent = nullptr);
    ~JobList() override;

    // The context menu for a job, built from its stage and output folder at this moment.
    QMenu *createMenu(const std::shared_ptr<Job> &job, QWidget *parent);

    // Opens the context menu of the current row below it, as the Menu key and Shift+F10 do;
    // none when no row is current. While a menu opened this way is still open it opens no
    // other and returns that one: one key press can arrive both as the key and as a request
    // for a context menu (X11 sends both for the Menu key).
    QMenu *showCurrentRowMenu();

    QListView *view() const;
    JobListModel *rows() const;
    // "4 waiting · about 25 min left" below the list (its fullText()), wrapped where one line
    // is too short.
    ElidedLabel *footer() const;

protected:
    // Takes the list's context-menu requests from the keyboard to showCurrentRowMenu.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Follows what the model says changed: rows only for a change of the job list.
    void syncWithModel(AppModel::Changes what);
    // Highlights the selected row; scrolls to it when asked.
    void showSelection(bool scroll);
    void takeSelectionFromView();
    void showContextMenu(const QPoint &position);
    void updateBusyAnimation();
    void repaintBusyRows();
    void updateFooter();
    // Tells a screen reader of a new stage of the focused row, once per stage (its percentage
    // changes many times a second and is read when the row is visited, not announced).
    void announceStage(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rememberCurrentStage();

    AppModel *m_model;
    JobListModel *m_rows;
    JobRow *m_delegate;
    QStackedWidget *m_pages;
    QListView *m_view;
    LinkButton *m_clearFinished;
    ElidedLabel *m_footer;
    // The menu showCurrentRowMenu opened last, while it lives.
    QPointer<QMenu> m_rowMenu;
    QTimer m_busyTimer;
    // Counting the waiting jobs walks the list: once per change burst is enough.
    QTimer m_footerTimer;
    bool m_syncing = false;
    // The current row's job and the stage a screen reader last heard of for it.
    QUuid m_spokenJob;
    int m_spokenStage = -1;
};

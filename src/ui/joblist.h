#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

class AppModel;
class Job;
class JobListModel;
class JobRow;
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
    // none when no row is current.
    QMenu *showCurrentRowMenu();

    QListView *view() const;
    JobListModel *rows() const;

private:
    void syncWithModel();
    void showSelection();
    void takeSelectionFromView();
    void showContextMenu(const QPoint &position);
    void updateBusyAnimation();
    void repaintBusyRows();

    AppModel *m_model;
    JobListModel *m_rows;
    JobRow *m_delegate;
    QStackedWidget *m_pages;
    QListView *m_view;
    LinkButton *m_clearFinished;
    QTimer m_busyTimer;
    bool m_syncing = false;
};

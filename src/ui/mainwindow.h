// SPDX-License-Identifier: MIT
#pragma once

#include "model/appmodel.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTimer>

class AboutDialog;
class ContentView;
class Job;
class QAction;
class QMenu;
class QToolBar;

// The application's one window, titled "Quorvel": the menu bar, the "Tools" toolbar button and
// the content view. Emits shown() on its first show, when the shell hands the model to the
// delegate. Closing it (the close button, Ctrl+W, File > Quit) while jobs run or wait asks
// first; a quit the application itself asks for (a signal, the session ending) does not.
// Closing stores its place and size, which the next run opens at.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // The smallest size the window can be given.
    static constexpr int kMinimumWidth = 640;
    static constexpr int kMinimumHeight = 480;

    explicit MainWindow(AppModel *model, QWidget *parent = nullptr);
    ~MainWindow() override;

    ContentView *contentView() const;
    QAction *toolsAction() const;
    // The symbol the "Tools" button shows now.
    QString toolsSymbol() const;

    // The size the window opens at: `wanted`, no larger than `available` (the screen's area
    // for windows, less the window's frame once that is known), yet never below `minimum`.
    static QSize fittedSize(const QSize &wanted, const QSize &minimum, const QSize &available);

    // The menu items, for tests and the shell.
    enum class Item {
        AddFiles,
        AddLink,
        OpenOutputFolder,
        Quit,
        CloseWindow,
        CopyText,
        SelectAll,
        Find,
        FindNext,
        FindPrevious,
        Cancel,
        Retry,
        Remove,
        ClearFinished,
        RemoveWaiting,
        ShowInFolder,
        OpenTranscript,
        CheckTools,
        Models,
        About,
    };
    QAction *action(Item item) const;
    // The "About Quorvel" dialog while it is open.
    AboutDialog *aboutDialog() const;

signals:
    void shown();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addItem(QMenu *menu, Item item, const QString &text, const QKeySequence &keys = {});
    void buildMenus();
    // The one place the window listens to the model: the toolbar icon follows the tool check,
    // the enabled items the list and the selection, and the selected job's own changes.
    void followModel(AppModel::Changes what = AppModel::Change::Everything);
    // Enables each item exactly when it applies now (most to the selected job). Visits no job
    // but the selected one.
    void updateActions();
    // updateActions() once the event loop comes round.
    void scheduleActions();
    void updateToolsIcon();
    void showAbout();
    // On a first run, once the frame is known: the whole frame, title bar included, within
    // the screen's available area (the minimum size gives way on a screen too small for it).
    // Does nothing after that, nor for a window placed where the last run left it.
    void fitFrameToScreen();

    AppModel *m_model;
    ContentView *m_content;
    QAction *m_tools;
    QToolBar *m_toolbar = nullptr;
    QString m_toolsSymbol;
    QMap<Item, QAction *> m_actions;
    QPointer<Job> m_watchedJob;
    QMetaObject::Connection m_watchedConnection;
    QTimer m_actionsTimer;
    QPointer<AboutDialog> m_about;
    bool m_shownOnce = false;
    bool m_fitFramePending = false;
    // The application is quitting on its own (QCoreApplication::quit); nothing to ask.
    bool m_applicationQuits = false;
};

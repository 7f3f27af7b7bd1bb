// SPDX-License-Identifier: MIT
#include "ui/mainwindow.h"

#include "engines/engineregistry.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "model/listedjobs.h"
#include "outputs/outputformats.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "ui/aboutdialog.h"
#include "ui/contentview.h"
#include "ui/findbar.h"
#include "ui/jobdetail.h"
#include "ui/joblist.h"
#include "ui/modelrefetchprompt.h"
#include "ui/modelswindow.h"
#include "ui/openfolder.h"
#include "ui/opensetup.h"
#include "ui/quitconfirmation.h"
#include "ui/removeconfirmation.h"
#include "ui/symbolicon.h"
#include "ui/textpane.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QListView>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

namespace {

// What the window would like to open at, before the screen has its say.
constexpr int kPreferredWidth = 820;
constexpr int kPreferredHeight = 640;

} // namespace

MainWindow::MainWindow(AppModel *model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_content(new ContentView(model, this))
    //: The toolbar button that opens the check of the programs Quorvel needs.
    , m_tools(new QAction(tr("Tools"), this))
{
    setWindowTitle(QStringLiteral("Quorvel"));
    setUnifiedTitleAndToolBarOnMac(true);
    setCentralWidget(m_content);

    //: The toolbar's name, as its context menu shows it.
    m_toolbar = new QToolBar(tr("Toolbar"), this);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolbar->addAction(m_tools);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    // The Tools menu holds the same action, so the toolbar may go (View menu, or its own
    // context menu); the choice is kept.
    m_toolbar->setVisible(Settings::toolbarShown());
    QAction *showToolbar = m_toolbar->toggleViewAction();
    showToolbar->setText(tr("Show &Toolbar"));
    connect(showToolbar, &QAction::triggered, this, [](bool shown) { Settings::setToolbarShown(shown); });
    connect(m_tools, &QAction::triggered, this, [this] { openSetup(*m_model); });

    buildMenus();
    // A job that failed on a damaged model file asks before the file is fetched again.
    new ModelRefetchPrompt(model, this);
    // A job's changes come in bursts; the items follow once per turn of the event loop.
    m_actionsTimer.setSingleShot(true);
    m_actionsTimer.setInterval(0);
    connect(&m_actionsTimer, &QTimer::timeout, this, &MainWindow::updateActions);
    connect(m_model, &AppModel::changed, this, &MainWindow::followModel);
    followModel();

    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // A place and size from the last run are put back as they were (Qt brings a window that
    // would be off screen back onto one); a first run opens at the preferred size, and its
    // frame is fitted to the screen once the window manager has framed it.
    const QByteArray saved = Settings::windowGeometry();
    if (saved.isEmpty() || !restoreGeometry(saved)) {
        const QSize wanted = sizeHint().expandedTo(QSize(kPreferredWidth, kPreferredHeight));
        resize(fittedSize(wanted, minimumSize(), screen()->availableGeometry().size()));
        m_fitFramePending = true;
    }

    // Qt's own quit closes every window first; it must not ask (see closeEvent).
    qApp->installEventFilter(this);
}

// The filter sits on an object that does not belong to this window, so it is taken off here while
// the window's members still exist.
MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

QSize MainWindow::fittedSize(const QSize &wanted, const QSize &minimum, const QSize &available)
{
    // The order decides who wins: the minimum is applied last. Wanting 820 by 640 with 1280 by 600
    // available gives 820 by 600; with 600 by 400 available and a minimum of 640 by 480 the result
    // is 640 by 480, larger than the screen area.
    return wanted.boundedTo(available).expandedTo(minimum);
}

// The window is the action's parent in both cases. Without a menu the action is added to the
// window itself, which keeps its shortcut working though no menu shows it. Empty keys mean no
// shortcut. Each Item should be added once, as a second insert would replace the pointer that
// action() returns.
QAction *MainWindow::addItem(QMenu *menu, Item item, const QString &text, const QKeySequence &keys)
{
    auto *action = new QAction(text, this);
    action->setShortcut(keys);
    if (menu)
        menu->addAction(action);
    else
        addAction(action);
    m_actions.insert(item, action);
    return action;
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();

    QMenu *file = bar->addMenu(tr("&File"));
    connect(addItem(file, Item::AddFiles, tr("&Add Files\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, m_content, &ContentView::chooseFiles);
    connect(addItem(file, Item::AddLink, tr("Add &Link"), QKeySequence(Qt::CTRL | Qt::Key_L)), &QAction::triggered,
            m_content, &ContentView::focusLinkField);
    connect(addItem(file, Item::OpenOutputFolder, tr("&Open Output Folder")), &QAction::triggered, m_content,
            &ContentView::openOutputFolder);
    file->addSeparator();
    // Quitting and closing the one window are the same; both go through closeEvent.
    connect(addItem(file, Item::Quit, tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this,
            &QWidget::close);
    connect(addItem(nullptr, Item::CloseWindow, tr("Close Window"), QKeySequence(Qt::CTRL | Qt::Key_W)),
            &QAction::triggered, this, &QWidget::close);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    connect(addItem(edit, Item::CopyText, tr("&Copy Text")), &QAction::triggered, this, [this] {
        const std::shared_ptr<Job> job = m_model->selectedJob();
        if (const std::optional<QUrl> text = job ? job->output(OutputFormats::kText) : std::nullopt)
            JobDetail::copyText(*text);
    });
    connect(addItem(edit, Item::SelectAll, tr("Select &All"), QKeySequence::SelectAll), &QAction::triggered, this,
            [this] {
                JobDetail *detail = m_content->jobDetail();
                if (!detail || !m_model->selectedJob())
                    return;
                TextPane *text = detail->textPane();
                text->selectAll();
                text->setFocus(Qt::ShortcutFocusReason);
            });
    edit->addSeparator();
    const auto findBar = [this] {
        JobDetail *detail = m_content->jobDetail();
        return detail && m_model->selectedJob() ? detail->findBar() : nullptr;
    };
    connect(addItem(edit, Item::Find, tr("&Find\u2026"), QKeySequence::Find), &QAction::triggered, this, [findBar] {
        if (FindBar *bar = findBar())
            bar->open();
    });
    connect(addItem(edit, Item::FindNext, tr("Find &Next"), QKeySequence(Qt::Key_F3)), &QAction::triggered, this,
            [findBar] {
                if (FindBar *bar = findBar())
                    bar->findNext();
            });
    connect(addItem(edit, Item::FindPrevious, tr("Find &Previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3)),
            &QAction::triggered, this, [findBar] {
                if (FindBar *bar = findBar())
                    bar->findPrevious();
            });

    QMenu *view = bar->addMenu(tr("&View"));
    view->addAction(m_toolbar->toggleViewAction());

    QMenu *jobs = bar->addMenu(tr("&Jobs"));
    //: Menu item: stop the selected job.
    connect(addItem(jobs, Item::Cancel, tr("&Cancel")), &QAction::triggered, this, [this] {
        if (const std::shared_ptr<Job> job = m_model->selectedJob())
            m_model->cancel(job);
    });
    //: Menu item: run the selected failed or cancelled job again.
    connect(addItem(jobs, Item::Retry, tr("&Retry")), &QAction::triggered, this, [this] {
        if (const std::shared_ptr<Job> job = m_model->selectedJob())
            m_model->retry(job);
    });
    //: Menu item: take the selected job off the list.
    QAction *remove = addItem(jobs, Item::Remove, tr("Re&move"), QKeySequence(Qt::Key_Delete));
    // Delete removes while the list has the focus, never from a text field or a picker.
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_content->jobList()->view()->addAction(remove);
    connect(remove, &QAction::triggered, this, [this] {
        if (const std::shared_ptr<Job> job = m_model->selectedJob())
            RemoveConfirmation::remove(this, *m_model, job);
    });
    connect(addItem(jobs, Item::ClearFinished, tr("C&lear Finished")), &QAction::triggered, m_model,
            &AppModel::clearFinished);
    // The way back from a batch added by mistake.
    connect(addItem(jobs, Item::RemoveWaiting, tr("Remove All &Waiting")), &QAction::triggered, m_model,
            &AppModel::removeWaiting);
    jobs->addSeparator();
    connect(addItem(jobs, Item::OpenTranscript, tr("&Open Transcript")), &QAction::triggered, this, [this] {
        if (const std::shared_ptr<Job> job = m_model->selectedJob())
            openTranscript(*job);
    });
    // The same call as the detail's button.
    connect(addItem(jobs, Item::ShowInFolder, showInFolderItem()), &QAction::triggered, this, [this] {
        if (const std::shared_ptr<Job> job = m_model->selectedJob())
            showJobInFolder(*job);
    });

    QMenu *tools = bar->addMenu(tr("&Tools"));
    connect(addItem(tools, Item::CheckTools, tr("&Check Tools\u2026"), QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, [this] { openSetup(*m_model); });
    //: Menu item: opens the window for downloading and deleting speech models.
    connect(addItem(tools, Item::Models, tr("&Models\u2026")), &QAction::triggered, this,
            [this] { ModelsWindow::open(this); });

    QMenu *help = bar->addMenu(tr("&Help"));
    connect(addItem(help, Item::About, tr("&About Quorvel")), &QAction::triggered, this, &MainWindow::showAbout);

    // "Clear Finished" and "Remove All Waiting" follow every job, not only the selected one:
    // look again before showing.
    for (QMenu *menu : {file, edit, view, jobs, tools, help})
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateActions);
}

void MainWindow::followModel(AppModel::Changes what)
{
    using Change = AppModel::Change;
    if (what & Change::Tools) {
        updateToolsIcon();
        // The engine's program is the one the check looks for; a new engine is checked at once.
        const std::optional<Engine> engine = EngineRegistry::find(Preferences::shared().engine());
        //: Tooltip of the Tools button; %1 is the engine's name, such as whisper.cpp.
        m_tools->setToolTip(engine ? tr("Check %1, ffmpeg and yt-dlp").arg(engine->name())
                                   : tr("Check ffmpeg and yt-dlp"));
    }
    // Appended jobs are new and queued, and the tools and the tab enable nothing here: while a
    // folder comes in, the pass over every job below would be repeated for each batch.
    if (!what.testAnyFlags(Change::Jobs | Change::Selection))
        return;
    const std::shared_ptr<Job> selected = m_model->selectedJob();
    if (selected.get() != m_watchedJob.data()) {
        disconnect(m_watchedConnection);
        m_watchedJob = selected.get();
        // Only a new stage or new files change what applies to the job; its lines do not.
        if (selected)
            m_watchedConnection = connect(selected.get(), &Job::changed, this, [this](Job::Changes what) {
                if (what.testAnyFlags(Job::Change::StageKind | Job::Change::Files))
                    scheduleActions();
            });
    }
    updateActions();
}

void MainWindow::scheduleActions()
{
    if (!m_actionsTimer.isActive())
        m_actionsTimer.start();
}

void MainWindow::updateActions()
{
    const std::shared_ptr<Job> job = m_model->selectedJob();
    const Stage::Kind kind = job ? job->stage().kind() : Stage::Kind::Queued;
    const bool active = job && job->stage().isActive();
    m_actionsTimer.stop();
    const bool anyFinished = m_model->listedJobs().finishedCount() > 0;

    action(Item::CopyText)->setEnabled(job && job->output(OutputFormats::kText));
    action(Item::SelectAll)->setEnabled(job != nullptr);
    for (Item find : {Item::Find, Item::FindNext, Item::FindPrevious})
        action(find)->setEnabled(job != nullptr);
    action(Item::Cancel)->setEnabled(job && (kind == Stage::Kind::Queued || active));
    action(Item::Retry)->setEnabled(job && (kind == Stage::Kind::Failed || kind == Stage::Kind::Cancelled));
    action(Item::Remove)->setEnabled(job != nullptr);
    action(Item::ClearFinished)->setEnabled(anyFinished);
    action(Item::RemoveWaiting)->setEnabled(m_model->listedJobs().queuedCount() > 0);
    action(Item::ShowInFolder)->setEnabled(job && job->outputDir());
    action(Item::OpenTranscript)->setEnabled(job && job->output(OutputFormats::kText));
}

QAction *MainWindow::action(Item item) const
{
    // Gives null for an item that was not added; buildMenus() adds every value of Item, so this
    // matters before it has run.
    return m_actions.value(item);
}

AboutDialog *MainWindow::aboutDialog() const
{
    // Null before the first opening and again after the dialog is closed, since closing deletes it
    // and the QPointer follows.
    return m_about;
}

void MainWindow::showAbout()
{
    if (m_about) {
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    // The tool paths need the login shell's answer; it is nearly always in by now.
    m_model->whenLocatorReady(this, [this] {
        if (m_about)
            return;
        auto *about = new AboutDialog(m_model->locator(), m_model->engineInUse(), this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        m_about = about;
        about->open();
    });
}

ContentView *MainWindow::contentView() const
{
    return m_content;
}

QAction *MainWindow::toolsAction() const
{
    return m_tools;
}

QString MainWindow::toolsSymbol() const
{
    return m_toolsSymbol;
}

void MainWindow::updateToolsIcon()
{
    const QString symbol = m_model->missingTools().isEmpty() ? QStringLiteral("wrench.and.screwdriver")
                                                             : QStringLiteral("exclamationmark.triangle");
    // Skips making the icon again when a check ends with the same result. The stored symbol starts
    // empty, so the first call gets past this and sets an icon.
    if (symbol == m_toolsSymbol)
        return;
    m_toolsSymbol = symbol;
    m_tools->setIcon(SymbolIcon::icon(symbol));
}

void MainWindow::fitFrameToScreen()
{
    if (!m_fitFramePending || !isVisible() || !windowHandle())
        return;
    // The frame is known once the window manager has put its title bar and borders round the
    // window; until then there is nothing to fit (and with no window manager, no frame).
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    m_fitFramePending = false;
    const QRect available = screen()->availableGeometry();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = available.size() - frameSize;
    // On a screen of the smallest size the window still fits whole, frame and all.
    setMinimumSize(QSize(kMinimumWidth, kMinimumHeight).boundedTo(room));
    const QSize client = fittedSize(size(), minimumSize(), room);
    if (client != size())
        resize(client);
    const QSize outer = client + frameSize;
    const QPoint place = frameGeometry().topLeft();
    const int x = std::clamp(place.x(), available.left(),
                             std::max(available.left(), available.right() + 1 - outer.width()));
    const int y = std::clamp(place.y(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != place)
        move(x, y);
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    fitFrameToScreen();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitFrameToScreen();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    fitFrameToScreen();
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    emit shown();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The user closing the window is asked; the application quitting by itself (Ctrl+C in the
    // terminal, a signal, the session ending) is not.
    const bool userCloses = !m_applicationQuits && !qApp->isSavingSession();
    const QString loss = userCloses ? QuitConfirmation::message(*m_model) : QString();
    if (!loss.isEmpty() && !QuitConfirmation::ask(this, loss)) {
        event->ignore();
        return;
    }
    Settings::setWindowGeometry(saveGeometry());
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees events meant for other objects too, hence the check
    // of the receiver. It runs before the application handles the quit, so the flag is already set
    // when the windows are closed. The event is noted, not swallowed: the base class's answer is
    // passed on.
    if (watched == qApp && event->type() == QEvent::Quit)
        m_applicationQuits = true;
    return QMainWindow::eventFilter(watched, event);
}

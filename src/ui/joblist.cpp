// SPDX-License-Identifier: MIT
#include "ui/joblist.h"

#include "job/job.h"
#include "model/appmodel.h"
#include "model/queueestimate.h"
#include "outputs/outputformats.h"
#include "ui/accessiblenews.h"
#include "ui/elidedlabel.h"
#include "ui/focusring.h"
#include "ui/joblistmodel.h"
#include "ui/joblistview.h"
#include "ui/jobrow.h"
#include "ui/linkbutton.h"
#include "ui/openfolder.h"
#include "ui/removeconfirmation.h"
#include "ui/style.h"
#include "ui/symbolicon.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The pages' indexes in m_pages, used to insert them and again by syncWithModel to pick one. The
// empty page has to be inserted first: a QStackedWidget appends when the index lies past its end,
// so inserting the list page first would put it at 0.
constexpr int kEmptyPage = 0;
constexpr int kListPage = 1;
constexpr int kEmptyIconSize = 34;
constexpr int kEmptySpacing = 8;
constexpr int kClearInset = 8;
// A translated estimate beside "Clear Finished" on the narrowest list may wrap: Russian's
// "less than a minute left" takes three lines there.
constexpr int kFooterLines = 3;
// The busy bars move at about 30 frames a second while some active job has no progress.
constexpr int kBusyFrameMs = 33;
// The footer's figures move with the jobs; a few updates a second are plenty.
constexpr int kFooterUpdateMs = 250;

} // namespace

// Builds the empty page and the list page, then wires both directions of the selection: a change
// in the model reaches the view through syncWithModel, and a click or key in the view reaches the
// model through takeSelectionFromView. The row model's dataChanged separately drives the busy
// animation, the spoken stage and the footer.
JobList::JobList(AppModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_rows(new JobListModel(model, this))
    , m_delegate(new JobRow(this))
    , m_pages(new QStackedWidget(this))
    , m_view(new JobListView(this))
    , m_clearFinished(new LinkButton(tr("Clear Finished"), this))
    , m_footer(new ElidedLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pages);

    auto *empty = new QWidget(m_pages);
    auto *emptyLayout = new QVBoxLayout(empty);
    emptyLayout->setSpacing(kEmptySpacing);
    emptyLayout->addStretch();
    auto *emptyIcon = new QLabel(empty);
    emptyIcon->setPixmap(SymbolIcon::icon(QStringLiteral("text.bubble"), Style::tertiary(palette()))
                             .pixmap(kEmptyIconSize, kEmptyIconSize));
    emptyIcon->setAlignment(Qt::AlignCenter);
    //: The picture over "No transcriptions yet", as a screen reader names it.
    emptyIcon->setAccessibleName(tr("No transcriptions"));
    auto *emptyText = new QLabel(tr("No transcriptions yet"), empty);
    emptyText->setObjectName(QStringLiteral("emptyText"));
    emptyText->setAlignment(Qt::AlignCenter);
    Style::setTextColour(emptyText, Style::secondary(palette()));
    emptyLayout->addWidget(emptyIcon);
    emptyLayout->addWidget(emptyText);
    emptyLayout->addStretch();
    m_pages->insertWidget(kEmptyPage, empty);

    auto *listPage = new QWidget(m_pages);
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    m_view->setObjectName(QStringLiteral("jobListView"));
    //: The job list, as a screen reader names it.
    m_view->setAccessibleName(tr("Jobs"));
    // setModel gives the view a new selection model, so it has to come before the connections to
    // selectionModel() below; setting another model later would leave them on the old one.
    m_view->setModel(m_rows);
    m_view->setItemDelegate(m_delegate);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FocusRing::attach(m_view);
    // The keyboard's ways to a row's menu: the Menu key and Shift+F10, as on every Linux desktop.
    auto *menuKeys = new QShortcut(m_view);
    menuKeys->setKeys({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    // With this context the keys work only while the view itself has the focus, not the footer's
    // button or another pane.
    menuKeys->setContext(Qt::WidgetShortcut);
    connect(menuKeys, &QShortcut::activated, this, &JobList::showCurrentRowMenu);
    // A request from the keyboard carries the mouse pointer's place, not the current row's.
    m_view->installEventFilter(this);
    listLayout->addWidget(m_view);
    auto *clearRow = new QHBoxLayout;
    clearRow->setContentsMargins(kClearInset, kClearInset, kClearInset, kClearInset);
    m_footer->setObjectName(QStringLiteral("footer"));
    m_footer->setFont(Style::font(font(), Style::Size::Caption));
    Style::setTextColour(m_footer, Style::secondary(palette()));
    // The row grows for the lines a longer language needs.
    m_footer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_footer->setMaximumLines(kFooterLines);
    m_footer->setElideMode(Qt::ElideRight);
    clearRow->addWidget(m_footer);
    clearRow->addStretch();
    m_clearFinished->setFont(Style::font(font(), Style::Size::Caption));
    m_clearFinished->setAccessibleName(m_clearFinished->text());
    clearRow->addWidget(m_clearFinished);
    listLayout->addLayout(clearRow);
    m_pages->insertWidget(kListPage, listPage);

    m_busyTimer.setInterval(kBusyFrameMs);
    connect(&m_busyTimer, &QTimer::timeout, this, &JobList::repaintBusyRows);
    connect(m_rows, &QAbstractItemModel::dataChanged, this, &JobList::updateBusyAnimation);
    // Removing the last busy row need not come with a dataChanged, so without this connection the
    // timer could go on ticking for nothing.
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, &JobList::updateBusyAnimation);
    connect(m_clearFinished, &QPushButton::clicked, this, [this] { m_model->clearFinished(); });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &JobList::takeSelectionFromView);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &JobList::rememberCurrentStage);
    connect(m_rows, &QAbstractItemModel::dataChanged, this, &JobList::announceStage);
    connect(m_view, &QWidget::customContextMenuRequested, this, &JobList::showContextMenu);
    connect(m_model, &AppModel::changed, this, &JobList::syncWithModel);
    m_footerTimer.setSingleShot(true);
    m_footerTimer.setInterval(kFooterUpdateMs);
    connect(&m_footerTimer, &QTimer::timeout, this, &JobList::updateFooter);
    // Stages and lengths change in the jobs, the list in the model.
    // Started, never restarted: a steady stream of changes still updates it.
    const auto scheduleFooter = [this] {
        // With a change every 100 ms, a timer restarted each time would never reach its 250 ms;
        // this one fires 250 ms after the first change and is armed again by the next.
        if (!m_footerTimer.isActive())
            m_footerTimer.start();
    };
    connect(m_rows, &QAbstractItemModel::dataChanged, this, scheduleFooter);
    connect(m_model, &AppModel::changed, this, scheduleFooter);
    // The signals report only later changes, so the model's present state is fetched once here,
    // and the footer is filled at once instead of after the timer's delay.
    syncWithModel(AppModel::Change::Everything);
    updateFooter();
}

JobList::~JobList() = default;

QListView *JobList::view() const
{
    return m_view;
}

JobListModel *JobList::rows() const
{
    return m_rows;
}

ElidedLabel *JobList::footer() const
{
    return m_footer;
}

void JobList::updateFooter()
{
    const QString text = QueueEstimate::footer(m_model->waitingCount(), m_model->secondsLeft());
    // Told first: the label takes its text as its accessible name as well.
    AccessibleNews::rename(m_footer, text);
    m_footer->setFullText(text);
}

// Keeps the current row's job and stage as the baseline that announceStage compares with. It runs
// on each change of the current row, so moving between rows is not taken for a change of stage.
// Without a current row the stage is -1.
void JobList::rememberCurrentStage()
{
    const QModelIndex current = m_view->currentIndex();
    m_spokenJob = current.data(JobListModel::IdRole).toUuid();
    m_spokenStage = current.isValid() ? current.data(JobListModel::StageKindRole).toInt() : -1;
}

// Tells a screen reader when the stage of the current row's job changes. The range check drops
// changes to other rows: with row 4 current, a change of rows 0 to 2 ends here.
void JobList::announceStage(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid() || current.row() < topLeft.row() || current.row() > bottomRight.row())
        return;
    const QUuid job = m_spokenJob;
    const int stage = m_spokenStage;
    // The new baseline is stored before the focus is checked, so a stage reached while the view
    // had no focus is not announced late, at some unrelated change after the focus returns.
    rememberCurrentStage();
    // If the current row now holds another job, the two stages belong to different jobs and their
    // difference means nothing.
    if (job != m_spokenJob || stage == m_spokenStage || !m_view->hasFocus())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_view);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface *row = table ? table->cellAt(current.row(), 0) : nullptr;
    if (!row)
        return;
    QAccessibleEvent event(row, QAccessible::DescriptionChanged);
    AccessibleNews::send(&event);
}

void JobList::syncWithModel(AppModel::Changes what)
{
    using Change = AppModel::Change;
    if (!what.testAnyFlags(Change::Jobs | Change::JobsAppended | Change::Selection))
        return;
    // The rows follow the model's job list by themselves; this shows the page and the selection.
    m_syncing = true;
    m_pages->setCurrentIndex(m_rows->rowCount() == 0 ? kEmptyPage : kListPage);
    // Rows added at the end leave the selected one where it was; scrolling would have the
    // view lay out every row again.
    showSelection(what.testAnyFlags(Change::Jobs | Change::Selection));
    m_syncing = false;
    // Newly added rows may already be busy, and the animation is otherwise only checked on changed
    // data and removed rows.
    updateBusyAnimation();
}

// Brings the view's selection and current row in line with the model's selection. It touches the
// selection model only where something differs, so a repeated sync emits no needless selection
// signals.
void JobList::showSelection(bool scroll)
{
    const std::optional<QUuid> selection = m_model->selection();
    const int row = selection ? m_rows->rowOf(*selection) : -1;
    QItemSelectionModel *selectionModel = m_view->selectionModel();
    if (row < 0) {
        // clearSelection leaves the current index alone, so the keyboard keeps its place in the
        // list.
        if (selectionModel->hasSelection())
            selectionModel->clearSelection();
        return;
    }
    const QModelIndex index = m_rows->index(row);
    // Three cases: the row is not the sole selected one, so it replaces the selection; it is
    // selected but not current, so only the current index moves and NoUpdate leaves the selection
    // as it is; or both already match and nothing is set.
    if (!selectionModel->isSelected(index) || selectionModel->selectedIndexes().size() != 1)
        selectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else if (selectionModel->currentIndex() != index)
        selectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (scroll)
        m_view->scrollTo(index);
}

// Hands the user's selection to the model. Changes made by showSelection during a sync, or by rows
// being moved, are not the user's and are ignored; otherwise a passing state of the view could
// overwrite the model's selection.
void JobList::takeSelectionFromView()
{
    if (m_syncing || m_rows->isMovingRows())
        return;
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    std::optional<QUuid> id;
    if (!selected.isEmpty())
        id = selected.first().data(JobListModel::IdRole).toUuid();
    // Setting only a differing id keeps the view and the model from answering each other's
    // changes. An empty selection is passed on as no id.
    if (id != m_model->selection())
        m_model->setSelection(id);
}

// Builds the menu from the job's state at this moment; the entries don't follow a stage that
// changes while the menu is open. The caller sets the deletion and shows it.
QMenu *JobList::createMenu(const std::shared_ptr<Job> &job, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // The actions hold the job weakly, so an open menu doesn't keep it alive. If it is gone by the
    // time an entry is chosen, lock() gives null and nothing happens; otherwise the locked pointer
    // holds it for the length of the call.
    const std::weak_ptr<Job> weak = job;
    const Stage stage = job->stage();
    if (stage.kind() == Stage::Kind::Queued || stage.isActive()) {
        //: Menu item: stop this job.
        menu->addAction(tr("&Cancel"), this, [this, weak] {
            if (const auto job = weak.lock())
                m_model->cancel(job);
        });
    }
    if (stage.kind() == Stage::Kind::Failed || stage.kind() == Stage::Kind::Cancelled) {
        //: Menu item: run this failed or cancelled job again.
        menu->addAction(tr("&Retry"), this, [this, weak] {
            if (const auto job = weak.lock())
                m_model->retry(job);
        });
    }
    if (job->output(OutputFormats::kText)) {
        menu->addAction(tr("&Open Transcript"), this, [weak] {
            if (const auto job = weak.lock())
                openTranscript(*job);
        });
    }
    if (job->outputDir()) {
        menu->addAction(showInFolderItem(), this, [weak] {
            if (const auto job = weak.lock())
                showJobInFolder(*job);
        });
    }
    menu->addSeparator();
    //: Menu item: take this job off the list.
    menu->addAction(tr("Re&move"), this, [this, weak] {
        if (const auto job = weak.lock())
            RemoveConfirmation::remove(this, *m_model, job);
    });
    return menu;
}

void JobList::showContextMenu(const QPoint &position)
{
    // Below the last row the index is invalid and its row is -1, for which jobAt has to return
    // null so that no menu opens.
    const QModelIndex index = m_view->indexAt(position);
    const std::shared_ptr<Job> job = m_rows->jobAt(index.row());
    if (!job)
        return;
    QMenu *menu = createMenu(job, this);
    // popup() returns at once, so the menu must delete itself on closing; otherwise each one would
    // stay with its parent until the list is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_view->viewport()->mapToGlobal(position));
}

bool JobList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        // Returning true keeps the event from the view, which would otherwise emit
        // customContextMenuRequested and open a menu at the pointer through showContextMenu.
        showCurrentRowMenu();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QMenu *JobList::showCurrentRowMenu()
{
    // The shortcut and the keyboard's context menu event both lead here, so a second call while
    // the menu is open returns that menu rather than stacking another over it.
    if (m_rowMenu && m_rowMenu->isVisible())
        return m_rowMenu;
    const QModelIndex index = m_view->currentIndex();
    const std::shared_ptr<Job> job = m_rows->jobAt(index.row());
    if (!job)
        return nullptr;
    // Scrolling comes first because visualRect is relative to the viewport: measured earlier, the
    // place would be wrong for a row that had to be scrolled into sight.
    m_view->scrollTo(index);
    const QRect row = m_view->visualRect(index);
    QMenu *menu = createMenu(job, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_view->viewport()->mapToGlobal(QPoint(row.left(), row.bottom())));
    m_rowMenu = menu;
    return menu;
}

void JobList::updateBusyAnimation()
{
    const bool busy = !m_rows->busyRows().isEmpty();
    // Starting a running timer would begin its interval again, and data changing more often than
    // every 33 ms would then hold back each frame.
    if (busy && !m_busyTimer.isActive())
        m_busyTimer.start();
    else if (!busy)
        m_busyTimer.stop();
}

void JobList::repaintBusyRows()
{
    // Updating the view repaints just these rows without a dataChanged, so a frame sets off
    // neither the footer's timer nor the stage check.
    for (const int row : m_rows->busyRows())
        m_view->update(m_rows->index(row));
}

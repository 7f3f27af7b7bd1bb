// SPDX-License-Identifier: MIT
#include "job/job.h"
#include "ui/accessiblenews.h"
#include "ui/elidedlabel.h"
#include "ui/joblist.h"
#include "ui/joblistmodel.h"
#include "ui/jobrow.h"
#include "ui/linkbutton.h"
#include "ui/style.h"
#include "uifixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolTip>

// Drives the job list widget through a fixture that holds the model and fake desktop services: a
// test adds file jobs, sets their stage or progress directly, and checks what the list shows,
// announces, paints or offers in a menu. Changes to a job may reach the view only once the event
// loop runs, so tests poll for an expected result and wait a fixed time where nothing should
// happen. The two accessibility tests share file-level lists that are filled only while a
// Listening object lives. Stage is registered as a metatype here so that it can be a column of
// test data.
Q_DECLARE_METATYPE(Stage)

namespace {

// An item as it reads: without the "&" of its access key.
QString shown(const QAction *action)
{
    // Every "&" goes, wherever it stands, so "&Remove" and "Re&move" both read "Remove".
    return QString(action->text()).remove(u'&');
}

// Separators are kept as a dash, so a comparison with the result checks where the dividing line
// falls as well as the order of the items.
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : shown(action));
    return texts;
}

// Finds the first item with that visible text, or null if there is none. The callers trigger the
// result directly, so the text must be one the menu has at that stage of the job.
QAction *menuAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (shown(action) == text)
            return action;
    }
    return nullptr;
}

// Gives -1 both for no selection and for more than one selected index, so a row number also proves
// that the selection is single.
int selectedRow(const JobList &list)
{
    const QModelIndexList rows = list.view()->selectionModel()->selectedIndexes();
    return rows.size() == 1 ? rows.first().row() : -1;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in "_data" is not a
// test itself: it fills the table for the slot of the same name, which then runs once for each
// row, so the two names must stay in step.
class TestJobList : public QObject
{
    Q_OBJECT

private slots:
    void keyboardOpensTheRowMenu_data();
    void keyboardOpensTheRowMenu();
    void menuKeyOpensOneMenu_data();
    void menuKeyOpensOneMenu();
    void rowShowsEachStage_data();
    void rowShowsEachStage();
    void rowTextsStayOnOneLine();
    void aLoopingTranscriptMarksTheRow();
    void selectedRowIsReadable_data();
    void selectedRowIsReadable();
    void selectedFailedRowKeepsItsRedMark();
    void menuItems_data();
    void menuItems();
    void menuActions();
    void emptyStateAndClearFinished();
    void selectionIsTwoWay();
    void onlyTheChangedRowUpdates();
    void addingAJobInsertsOnlyItsRow_data();
    void addingAJobInsertsOnlyItsRow();
    void footerIsRenamedOnlyWhenItsTextChanges();
    void aLongFooterWraps_data();
    void aLongFooterWraps();
    void focusedRowAnnouncesItsStageNotItsPercent();
};

namespace {

// What assistive technology hears: the objects renamed, the descriptions of rows told changed.
QList<QObject *> g_renamed;
// Holds the texts rather than the interfaces, so an entry keeps what was heard at that moment even
// when the row's description changes again. The list above holds bare pointers, which are only
// compared and never followed.
QStringList g_described;

// Called for accessibility events while a Listening object lives. A description change without an
// interface is dropped, since there is no text to read from it; other event types are ignored.
void recordEvent(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::NameChanged)
        g_renamed << event->object();
    else if (event->type() == QAccessible::DescriptionChanged && event->accessibleInterface())
        g_described << event->accessibleInterface()->text(QAccessible::Description);
}

// Listens as a screen reader would while it lives.
class Listening final
{
public:
    Listening()
    {
        // The lists outlive a test, so they are emptied before the listener goes in; otherwise an
        // earlier test's events would add to this one's counts.
        g_renamed.clear();
        g_described.clear();
        AccessibleNews::setListener(recordEvent);
    }
    ~Listening() { AccessibleNews::setListener({}); }
    Q_DISABLE_COPY_MOVE(Listening)
};

} // namespace

void TestJobList::footerIsRenamedOnlyWhenItsTextChanges()
{
    // The footer is looked at again on every change of a job; a screen reader hears it only
    // when it says something new.
    UiFixture fixture;
    fixture.addFile(QStringLiteral("waiting.wav"));
    // This job is moved out of the queue below, so it does not count as waiting: two jobs, yet the
    // footer says "1 waiting".
    const auto running = fixture.addFile(QStringLiteral("running.wav"));
    running->setStage(Stage::transcribing());
    JobList list(&fixture.model);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTRY_COMPARE(list.footer()->text(), QStringLiteral("1 waiting"));

    // Starts only after the footer has settled on its first text, so that setting it is not
    // counted. Being declared after the list, it is destroyed first, and the listener is gone
    // before the list is torn down.
    const Listening listening;
    for (int step = 1; step <= 5; ++step) {
        // Runs from 0.1 to 0.5. The pause after each step lets a delayed footer update happen, so
        // a needless rename would be recorded before the count is checked.
        running->setProgress(step / 10.0);
        QTest::qWait(60);
    }
    QCOMPARE(g_renamed.count(list.footer()), 0);
    fixture.addFile(QStringLiteral("another.wav"));
    QTRY_COMPARE(list.footer()->text(), QStringLiteral("2 waiting"));
    // The text is already right here; the extra wait gives a second, superfluous rename time to
    // arrive, so the count of 1 below means exactly one.
    QTest::qWait(60);
    QCOMPARE(g_renamed.count(list.footer()), 1);
    QCOMPARE(list.footer()->accessibleName(), QStringLiteral("2 waiting"));
}

// The second row has the shorter estimate but the longer button text, which leaves the footer less
// room, so the footer's width is tested from both sides.
void TestJobList::aLongFooterWraps_data()
{
    QTest::addColumn<QString>("estimate");
    QTest::addColumn<QString>("clearFinished");
    QTest::newRow("two lines") << QStringLiteral("4 в очереди \u00b7 осталось около 1 ч 25 мин")
                               << QStringLiteral("Clear Finished");
    QTest::newRow("three lines, beside a longer button")
        << QStringLiteral("1 в очереди \u00b7 осталось меньше минуты") << QStringLiteral("Убрать завершённые");
}

void TestJobList::aLongFooterWraps()
{
    // A translated estimate can be longer than the room beside "Clear Finished" on the
    // narrowest list: it wraps rather than being cut off.
    QFETCH(QString, estimate);
    QFETCH(QString, clearFinished);
    UiFixture fixture;
    fixture.addFile(QStringLiteral("waiting.wav"))->setStage(Stage::done());
    JobList list(&fixture.model);
    // Set before the list is sized and shown, so the footer is laid out beside the button's final
    // text.
    list.findChild<LinkButton *>()->setText(clearFinished);
    list.resize(240, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.footer()->setFullText(estimate);
    // Wrapping puts line breaks into the label's text. With each turned back into a space the
    // whole estimate must return, so a text cut short with an ellipsis fails here.
    QTRY_COMPARE(list.footer()->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), estimate);
    // The label must be at least as tall as its wrapped text needs at its present width, or the
    // last line would be clipped although the text itself is complete.
    QTRY_VERIFY(list.footer()->height() >= list.footer()->heightForWidth(list.footer()->width()));
    // The footer's rectangle is mapped into the list's coordinates, because growing taller must
    // not push it past the list's edge.
    QVERIFY(list.rect().contains(QRect(list.footer()->mapTo(&list, QPoint(0, 0)), list.footer()->size())));
}

void TestJobList::focusedRowAnnouncesItsStageNotItsPercent()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.wav"));
    const auto other = fixture.addFile(QStringLiteral("other.wav"));
    // The job is selected before the list is built, so its row is the current one when the view
    // takes the focus; the other job's row never is.
    fixture.model.setSelection(job->id());
    JobList list(&fixture.model);
    list.show();
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.view()->setFocus();
    QTRY_VERIFY(list.view()->hasFocus());

    const Listening listening;
    job->setStage(Stage::converting());
    QTRY_COMPARE(g_described.size(), 1);
    QVERIFY2(g_described.first().startsWith(QStringLiteral("Converting")), qPrintable(g_described.first()));
    // Many percentages, no word; the next stage, one.
    for (int step = 1; step <= 5; ++step) {
        job->setProgress(step / 10.0);
        QTest::qWait(40);
    }
    // Still the single "Converting" entry: the five progress steps, each given time to be
    // delivered, added none.
    QCOMPARE(g_described.size(), 1);
    job->setStage(Stage::transcribing());
    QTRY_COMPARE(g_described.size(), 2);
    QVERIFY2(g_described.last().startsWith(QStringLiteral("Transcribing")), qPrintable(g_described.last()));
    // Another row's stage is not the focused row's news.
    other->setStage(Stage::converting());
    // That nothing happens cannot be polled for, so a fixed wait comes before the count is checked
    // again.
    QTest::qWait(60);
    QCOMPARE(g_described.size(), 2);
}

// An invalid QVariant stands for a job without known progress, which is different from a progress
// of 0.
void TestJobList::rowShowsEachStage_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QVariant>("progress");

    QTest::newRow("queued") << Stage::queued() << QVariant();
    QTest::newRow("downloading busy") << Stage::downloading() << QVariant();
    QTest::newRow("converting") << Stage::converting() << QVariant(0.25);
    QTest::newRow("transcribing") << Stage::transcribing() << QVariant(0.5);
    QTest::newRow("done") << Stage::done() << QVariant(1.0);
    QTest::newRow("failed") << Stage::failed(QStringLiteral("no audio stream")) << QVariant();
    QTest::newRow("cancelled") << Stage::cancelled() << QVariant();
}

void TestJobList::rowShowsEachStage()
{
    QFETCH(Stage, stage);
    QFETCH(QVariant, progress);

    UiFixture fixture;
    const QString title = QStringLiteral("a rather long recording of the weekly meeting, part two.mov");
    const auto job = fixture.addFile(title);
    job->setStage(stage);
    // Without a value the job is left as it was created, and the model is expected to return an
    // invalid variant for the progress role too.
    if (progress.isValid())
        job->setProgress(progress.toDouble());
    JobList list(&fixture.model);
    const QModelIndex row = list.rows()->index(0);
    QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), title);
    // The fixture finds no tools, so a queued file job says which ones it waits for; the
    // description adds the percentage while the job is worked on.
    const QString label = stage.kind() == Stage::Kind::Queued ? QStringLiteral("Waiting for whisper and ffmpeg")
                                                              : stage.label();
    // The percentage is cut to a whole number, not rounded: 0.25 gives " 25%". A job at work
    // without known progress, as in "downloading busy", gets no percentage.
    const QString percent = stage.isActive() && progress.isValid()
                                ? QStringLiteral(" %1%").arg(int(progress.toDouble() * 100))
                                : QString();
    QCOMPARE(row.data(Qt::AccessibleDescriptionRole).toString(), label + percent);
    QCOMPARE(row.data(JobListModel::ProgressRole), progress);

    // The row paints in a narrow list without trouble, the title shortened in the middle.
    list.resize(240, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(!list.grab().isNull());
}

void TestJobList::rowTextsStayOnOneLine()
{
    // A row whose title and failure message hold line breaks paints exactly like one holding
    // spaces in their place.
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    // "\r\n" is two characters but one break, so it must be painted as one space, as in the plain
    // title set later. The message below holds a Unicode line separator, which also breaks lines.
    job->setTitle(QStringLiteral("Weekly\nmeeting\r\npart two"));
    job->setStage(Stage::failed(QStringLiteral("no audio\nstream\u2028found")));
    JobList list(&fixture.model);
    list.resize(320, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QWidget *viewport = list.view()->viewport();
    // Both pictures come from the same viewport at the same size, so only the texts can make them
    // differ.
    const QImage withBreaks = viewport->grab().toImage();

    job->setTitle(QStringLiteral("Weekly meeting part two"));
    job->setStage(Stage::failed(QStringLiteral("no audio stream found")));
    // Waits for the model to give the new title, so the second picture is not taken from the old
    // one.
    QTRY_COMPARE(list.rows()->index(0).data(Qt::DisplayRole).toString(), QStringLiteral("Weekly meeting part two"));
    QCOMPARE(viewport->grab().toImage(), withBreaks);
}

void TestJobList::aLoopingTranscriptMarksTheRow()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::done());
    JobList list(&fixture.model);
    list.resize(320, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QWidget *viewport = list.view()->viewport();
    const QModelIndex row = list.rows()->index(0);
    // The rectangle derives from the row's visual rectangle and so is in viewport coordinates, the
    // same ones the tooltip events below use.
    const QRect mark = JobRow::warningMarkRect(list.view()->visualRect(row));
    // Sends a tooltip event straight to the viewport and returns the text shown. The old tip is
    // hidden first, so that its text is not taken for the answer to this request.
    const auto toolTipAt = [viewport](QPoint position) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, position, viewport->mapToGlobal(position));
        QApplication::sendEvent(viewport, &help);
        return QToolTip::text();
    };

    // A normal transcript: no mark, the row's tooltip everywhere.
    QCOMPARE(row.data(JobListModel::LoopWarningRole).toString(), QString());
    QCOMPARE(row.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Done"));
    QCOMPARE(toolTipAt(mark.center()), QStringLiteral("talk.mov"));
    // Taken before the loop is set, as the picture that the marked row must differ from at the
    // end.
    const QImage plain = viewport->grab().toImage();

    const TranscriptLoop loop(TranscriptLoop::Kind::RepeatedLines, QStringLiteral("Thank you."), 41,
                              QStringLiteral("12:34"), QStringLiteral("15:50"), 2, 30, 18);
    job->setLoop(loop);
    QTRY_COMPARE(row.data(JobListModel::LoopWarningRole).toString(), loop.warning());
    QCOMPARE(row.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Done. ") + loop.warning());
    QCOMPARE(toolTipAt(mark.center()), loop.warning());
    // A point 60 pixels left of the mark, at the same height, still gives the title: the warning
    // belongs to the mark and not to the whole row.
    QCOMPARE(toolTipAt(QPoint(mark.left() - 60, mark.center().y())), QStringLiteral("talk.mov"));
    QToolTip::hideText();
    // The roles and tooltips could be right with nothing drawn, so the row's picture must change
    // as well.
    QTRY_VERIFY(viewport->grab().toImage() != plain);
}

// Crosses 8 stages with 3 palettes, 24 rows named like "queued, dark". "application" has no branch
// in the test and so leaves the view's own palette as it is.
void TestJobList::selectedRowIsReadable_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("palette");

    const std::pair<const char *, Stage> stages[] = {
        {"queued", Stage::queued()},
        {"downloading", Stage::downloading()},
        {"downloading model", Stage::downloadingModel(5, 10)},
        {"converting", Stage::converting()},
        {"transcribing", Stage::transcribing()},
        {"done", Stage::done()},
        {"failed", Stage::failed(QStringLiteral("no audio stream"))},
        {"cancelled", Stage::cancelled()},
    };
    for (const char *palette : {"application", "dark", "pale selection"}) {
        for (const auto &[name, stage] : stages)
            QTest::addRow("%s, %s", name, palette) << stage << QString::fromLatin1(palette);
    }
}

void TestJobList::selectedRowIsReadable()
{
    // Every text and glyph of a selected row stands out from the selection (a failure's red
    // glyph from the light badge it sits on), in the application's palette and in palettes
    // whose own highlighted-text colour would not.
    QFETCH(Stage, stage);
    QFETCH(QString, palette);

    UiFixture fixture;
    JobList list(&fixture.model);
    // A copy: the changed colours go straight to the function that picks the row's colours, and
    // the view itself is neither recoloured nor shown.
    QPalette colours = list.view()->palette();
    if (palette == QLatin1String("dark")) {
        colours.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        colours.setColor(QPalette::Text, Qt::white);
        colours.setColor(QPalette::Highlight, QColor(0x1d, 0x54, 0x8f));
        // A highlighted-text colour that is weak on the highlight set above, so a row that simply
        // used it would not be readable. The pale selection does the same with white on light
        // blue.
        colours.setColor(QPalette::HighlightedText, QColor(0x9a, 0xb0, 0xc8));
    } else if (palette == QLatin1String("pale selection")) {
        colours.setColor(QPalette::Highlight, QColor(0xcc, 0xe4, 0xf7));
        colours.setColor(QPalette::HighlightedText, Qt::white);
    }
    const QColor selection = colours.color(QPalette::Highlight);
    const JobRow::Colours row = JobRow::colours(stage.kind(), colours, true);
    QVERIFY2(Style::contrast(row.title, selection) >= Style::kMinimumContrast, "title");
    QVERIFY2(Style::contrast(row.label, selection) >= Style::kMinimumContrast, "stage label");
    QVERIFY2(Style::contrast(row.bar, selection) >= Style::kMinimumContrast, "progress bar");
    // A valid badge colour means the glyph is drawn on a badge, so the contrast that counts is
    // with the badge and not with the selection.
    const QColor behindGlyph = row.badge.isValid() ? row.badge : selection;
    QVERIFY2(Style::contrast(row.glyph, behindGlyph) >= Style::kMinimumContrast,
             qPrintable(QStringLiteral("glyph %1").arg(Style::contrast(row.glyph, behindGlyph))));
    // Contrast alone would let a failure's glyph turn white or black; it has to stay red in every
    // palette.
    if (stage.kind() == Stage::Kind::Failed)
        QCOMPARE(row.glyph, Style::red());
}

void TestJobList::selectedFailedRowKeepsItsRedMark()
{
    // Painted for real: the selected failed row shows its red glyph on a light badge.
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::failed(QStringLiteral("no audio stream")));
    fixture.model.setSelection(job->id());
    JobList list(&fixture.model);
    list.resize(280, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QRect rect = list.view()->visualRect(list.rows()->index(0));
    // Only the row's own rectangle is grabbed, so pixels elsewhere in the list cannot add to the
    // counts.
    const QImage image = list.view()->viewport()->grab(rect).toImage();
    int red = 0;
    int badge = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each comparison adds 0 or 1. Only exact matches count, so blended pixels at the
            // edges of a shape are left out, and the limits below ask for just over 10 of each
            // colour.
            red += pixel == Style::red();
            badge += pixel == Style::badge();
        }
    }
    QVERIFY(red > 10);
    QVERIFY(badge > 10);
}

// The stage decides the first item: "Cancel" for waiting and working jobs, "Retry" for failed and
// cancelled ones, neither for done ones. An output folder adds "Show in Folder" and a transcript
// adds "Open Transcript". The dash is how menuTexts writes a separator.
void TestJobList::menuItems_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<bool>("hasFolder");
    QTest::addColumn<bool>("hasTranscript");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("queued") << Stage::queued() << false << false << QStringList{"Cancel", "—", "Remove"};
    QTest::newRow("downloading") << Stage::downloading() << false << false << QStringList{"Cancel", "—", "Remove"};
    QTest::newRow("converting, folder") << Stage::converting() << true << false
                                        << QStringList{"Cancel", "Show in Folder", "—", "Remove"};
    QTest::newRow("transcribing, folder")
        << Stage::transcribing() << true << false << QStringList{"Cancel", "Show in Folder", "—", "Remove"};
    QTest::newRow("done, folder") << Stage::done() << true << false << QStringList{"Show in Folder", "—", "Remove"};
    QTest::newRow("done, transcript") << Stage::done() << true << true
                                      << QStringList{"Open Transcript", "Show in Folder", "—", "Remove"};
    // With nothing to offer above it the separator still comes first, ahead of "Remove".
    QTest::newRow("done, no folder") << Stage::done() << false << false << QStringList{"—", "Remove"};
    QTest::newRow("failed") << Stage::failed(QStringLiteral("x")) << false << false
                            << QStringList{"Retry", "—", "Remove"};
    QTest::newRow("failed, folder") << Stage::failed(QString()) << true << false
                                    << QStringList{"Retry", "Show in Folder", "—", "Remove"};
    QTest::newRow("cancelled") << Stage::cancelled() << false << false << QStringList{"Retry", "—", "Remove"};
}

void TestJobList::menuItems()
{
    QFETCH(Stage, stage);
    QFETCH(bool, hasFolder);
    QFETCH(bool, hasTranscript);
    QFETCH(QStringList, items);

    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(stage);
    if (hasFolder)
        job->setOutputDir(QUrl::fromLocalFile(fixture.path(QStringLiteral("talk"))));
    if (hasTranscript)
        job->addOutput(
            OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(fixture.path(QStringLiteral("talk/talk.txt")))});
    JobList list(&fixture.model);
    // The menu has the list as its parent and the pointer as its owner. That works because the
    // pointer is declared after the list: the menu is deleted first and leaves its parent's
    // children, so it is not deleted twice.
    const std::unique_ptr<QMenu> menu(list.createMenu(job, &list));
    QCOMPARE(menuTexts(menu.get()), items);
}

void TestJobList::menuActions()
{
    UiFixture fixture;
    const auto queued = fixture.addFile(QStringLiteral("one.mov"));
    const auto failed = fixture.addFile(QStringLiteral("two.mov"));
    const auto done = fixture.addFile(QStringLiteral("three.mov"));
    failed->setStage(Stage::failed(QStringLiteral("x")));
    done->setStage(Stage::done());
    const QString folder = fixture.path(QStringLiteral("out/three"));
    done->setOutputDir(QUrl::fromLocalFile(folder));
    JobList list(&fixture.model);

    std::unique_ptr<QMenu> menu(list.createMenu(queued, &list));
    menuAction(menu.get(), QStringLiteral("Cancel"))->trigger();
    QCOMPARE(queued->stage(), Stage::cancelled());

    menu.reset(list.createMenu(failed, &list));
    menuAction(menu.get(), QStringLiteral("Retry"))->trigger();
    QCOMPARE(fixture.model.jobs().size(), 3);
    // Retrying puts a new job in the failed one's place: there are still three jobs, and index 1
    // holds a different one with the same title.
    QVERIFY(fixture.model.jobs().at(1) != failed);
    QCOMPARE(fixture.model.jobs().at(1)->title(), QStringLiteral("two.mov"));

    // "Show in Folder" makes a folder that went missing, then opens it.
    menu.reset(list.createMenu(done, &list));
    menuAction(menu.get(), QStringLiteral("Show in Folder"))->trigger();
    QVERIFY(QDir(folder).exists());
    // The fixture records the opened URLs instead of opening them. Exactly one is expected, so the
    // cancel and the retry above opened nothing.
    QCOMPARE(fixture.urls.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});

    // "Open Transcript" hands the TXT itself to the desktop, for its editor.
    const QUrl txt = QUrl::fromLocalFile(folder + QStringLiteral("/three.txt"));
    done->addOutput(OutputFile{QStringLiteral("txt"), txt});
    // The menu is built anew because the one made before the output was added has no "Open
    // Transcript" item.
    menu.reset(list.createMenu(done, &list));
    // Forgets the folder opened above, so the comparison below sees the transcript alone.
    fixture.urls.opened.clear();
    menuAction(menu.get(), QStringLiteral("Open Transcript"))->trigger();
    QCOMPARE(fixture.urls.opened, QList<QUrl>{txt});

    // The job to be removed is selected and last, at index 2. Once it is gone the selection falls
    // back to the new last job, index 1, in the model and in the view.
    fixture.model.setSelection(done->id());
    menuAction(menu.get(), QStringLiteral("Remove"))->trigger();
    QCOMPARE(fixture.model.jobs().size(), 2);
    QCOMPARE(list.rows()->rowCount(), 2);
    QCOMPARE(fixture.model.selection(), fixture.model.jobs().last()->id());
    QCOMPARE(selectedRow(list), 1);
}

void TestJobList::emptyStateAndClearFinished()
{
    UiFixture fixture;
    JobList list(&fixture.model);
    // The empty text and the list sit on separate pages, so which one is showing is told by asking
    // which of them the current page contains.
    auto *pages = list.findChild<QStackedWidget *>();
    QVERIFY(pages->currentWidget()->isAncestorOf(list.findChild<QLabel *>(QStringLiteral("emptyText"))));
    QCOMPARE(list.findChild<QLabel *>(QStringLiteral("emptyText"))->text(), QStringLiteral("No transcriptions yet"));

    const auto done = fixture.addFile(QStringLiteral("one.mov"));
    const auto queued = fixture.addFile(QStringLiteral("two.mov"));
    QVERIFY(pages->currentWidget()->isAncestorOf(list.view()));
    LinkButton *clear = list.findChild<LinkButton *>();
    QCOMPARE(clear->text(), QStringLiteral("Clear Finished"));

    // Only queued and running jobs: nothing to clear.
    clear->click();
    QCOMPARE(fixture.model.jobs().size(), 2);

    done->setStage(Stage::done());
    // Only the done job goes; the queued one stays and moves up to row 0.
    clear->click();
    QCOMPARE(fixture.model.jobs().size(), 1);
    QCOMPARE(list.rows()->rowCount(), 1);
    QCOMPARE(list.rows()->jobAt(0), queued);

    // A cancelled job counts as finished too. Clearing it takes the last row, and the empty page
    // comes back.
    queued->setStage(Stage::cancelled());
    clear->click();
    QVERIFY(pages->currentWidget()->isAncestorOf(list.findChild<QLabel *>(QStringLiteral("emptyText"))));
}

void TestJobList::selectionIsTwoWay()
{
    UiFixture fixture;
    JobList list(&fixture.model);
    const auto first = fixture.addFile(QStringLiteral("one.mov"));
    const auto second = fixture.addFile(QStringLiteral("two.mov"));
    const auto third = fixture.addFile(QStringLiteral("three.mov"));
    // Nothing has been selected explicitly yet: the first job is the selected one, and adding two
    // more did not move the selection.
    QCOMPARE(selectedRow(list), 0);

    fixture.model.setSelection(third->id());
    QCOMPARE(selectedRow(list), 2);

    // Selects as a user would, from the view's side. The flag replaces the old selection; without
    // it two rows could be selected, or the current row could change without being selected.
    list.view()->selectionModel()->setCurrentIndex(list.rows()->index(1), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(fixture.model.selection(), second->id());

    // Removing the selected job moves both selections to the last job.
    fixture.model.remove(second);
    // The third job is now both the last and the one that followed, and its row drops from 2 to 1.
    QCOMPARE(fixture.model.selection(), third->id());
    QCOMPARE(selectedRow(list), 1);

    fixture.model.setSelection(std::nullopt);
    QCOMPARE(selectedRow(list), -1);
    QVERIFY(first);
}

void TestJobList::onlyTheChangedRowUpdates()
{
    UiFixture fixture;
    fixture.addFile(QStringLiteral("one.mov"));
    const auto second = fixture.addFile(QStringLiteral("two.mov"));
    fixture.addFile(QStringLiteral("three.mov"));
    JobList list(&fixture.model);
    // The spies are attached after the list is built, so they count only what the changes below
    // cause.
    QSignalSpy changes(list.rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(list.rows(), &QAbstractItemModel::modelReset);

    second->setStage(Stage::converting());
    // One stage change and 101 progress values are set without returning to the event loop. They
    // must be gathered into a single dataChanged whose first and last row are both 1, and the last
    // value, 1.0, is the one the model then gives.
    for (int i = 0; i <= 100; ++i)
        second->setProgress(i / 100.0);
    QTRY_COMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(changes.first().at(1).toModelIndex().row(), 1);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(list.rows()->index(1).data(JobListModel::ProgressRole).toDouble(), 1.0);
}

// The same signal counts are expected for both sizes, so the work of adding a job must not grow
// into a reset or extra insertions on a long list.
void TestJobList::addingAJobInsertsOnlyItsRow_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("10 jobs") << 10;
    QTest::newRow("1,000 jobs") << 1000;
}

void TestJobList::addingAJobInsertsOnlyItsRow()
{
    QFETCH(int, count);
    UiFixture fixture;
    for (int i = 0; i < count; ++i)
        fixture.addFile(QStringLiteral("job-%1.mov").arg(i));
    JobList list(&fixture.model);
    QSignalSpy inserted(list.rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list.rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(list.rows(), &QAbstractItemModel::modelReset);

    const auto added = fixture.addFile(QStringLiteral("new.mov"));
    // Checked without polling: the row has to be there as soon as the job has been added.
    QCOMPARE(inserted.size(), 1);
    // The arguments of rowsInserted are parent, first and last. With 10 jobs at rows 0 to 9 the
    // new one is row 10, so first and last both equal the count.
    QCOMPARE(inserted.first().at(1).toInt(), count);
    QCOMPARE(inserted.first().at(2).toInt(), count);
    QCOMPARE(list.rows()->rowOf(added->id()), count);
    QCOMPARE(list.rows()->jobAt(count), added);
    // Another try at starting the queue (the tools checked again) leaves the rows alone.
    fixture.model.toolsInstalled();
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(resets.size(), 0);

    added->setStage(Stage::converting());
    // A row is busy while its job is at work without known progress. Setting 0.5 takes it off the
    // list, and clearing the progress further down puts it back.
    QTRY_COMPARE(list.rows()->busyRows(), QList<int>{count});
    added->setProgress(0.5);
    QTRY_VERIFY(list.rows()->busyRows().isEmpty());

    // A row going puts the numbers of the ones after it right.
    fixture.model.remove(fixture.model.jobs().first());
    QCOMPARE(removed.size(), 1);
    // With 10 jobs at the start there are 11 here, the added one at row 10. Removing row 0 leaves
    // 10 and moves it to row 9, and the busy row reported afterwards must use the new number as
    // well.
    QCOMPARE(list.rows()->rowOf(added->id()), count - 1);
    QCOMPARE(list.rows()->rowCount(), count);
    added->setProgress(std::nullopt);
    QTRY_COMPARE(list.rows()->busyRows(), QList<int>{count - 1});
}

// Key and modifiers are stored as plain integers, which need no metatype of their own, and are
// cast back where the key is sent.
void TestJobList::keyboardOpensTheRowMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

void TestJobList::keyboardOpensTheRowMenu()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    UiFixture fixture;
    fixture.addFile(QStringLiteral("a.mp4"));
    const auto second = fixture.addFile(QStringLiteral("b.mp4"));
    second->setStage(Stage::failed(QStringLiteral("no audio")));
    // The failed job is the selected one because its menu starts with "Retry", while the queued
    // job above it would offer "Cancel"; the items thus tell which row the menu belongs to.
    fixture.model.setSelection(second->id());
    JobList list(&fixture.model);
    list.resize(300, 300);
    list.show();
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.view()->setFocus();
    QTRY_VERIFY(list.view()->hasFocus());

    QTest::keyClick(list.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu *menu = nullptr;
    // The assignment is repeated on each poll until the active popup is a menu, and its extra
    // parentheses mark it as meant. The pointer can be used afterwards, since a timeout ends the
    // test here.
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QStringList items;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items << shown(action);
    }
    // The menu of the selected row: the failed job's.
    QCOMPARE(items, (QStringList{"Retry", "Remove"}));
    // An open popup would otherwise still be the active one when the next row of data runs.
    menu->close();
}

void TestJobList::menuKeyOpensOneMenu_data()
{
    QTest::addColumn<bool>("requestFirst");
    // X11 turns the Menu key into a context-menu request as well as the key itself, the
    // request first; other systems may send either alone.
    QTest::newRow("request, then key") << true;
    QTest::newRow("key, then request") << false;
}

// The Menu key reaches the list twice: one menu opens, the current row's, below that row,
// wherever the mouse pointer is.
void TestJobList::menuKeyOpensOneMenu()
{
    QFETCH(bool, requestFirst);

    UiFixture fixture;
    const auto first = fixture.addFile(QStringLiteral("a.mp4"));
    const auto second = fixture.addFile(QStringLiteral("b.mp4"));
    second->setStage(Stage::failed(QStringLiteral("no audio")));
    fixture.model.setSelection(second->id());
    JobList list(&fixture.model);
    list.resize(300, 300);
    list.show();
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    QListView *view = list.view();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());

    // The pointer rests on the first row, as X11 reports it with the request.
    const QPoint pointer = view->viewport()->mapTo(view, view->visualRect(list.rows()->index(0)).center());
    const auto request = [&] {
        // Built as a keyboard request although it carries the pointer's position. It is sent
        // directly and handled before the call returns, so the event can live on the stack.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, pointer, view->mapToGlobal(pointer));
        QApplication::sendEvent(view, &event);
    };
    if (requestFirst)
        request();
    QTest::keyClick(view, Qt::Key_Menu);
    if (!requestFirst)
        request();

    QList<QMenu *> menus;
    // Looks through all top-level widgets, because the active popup alone would hide a second menu
    // open beneath it.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
            menus << menu;
    }
    QCOMPARE(menus.size(), 1);
    QStringList items;
    for (QAction *action : menus.first()->actions()) {
        if (!action->isSeparator())
            items << shown(action);
    }
    // "Retry" shows that this is the selected row's menu; the queued row under the pointer would
    // have given "Cancel".
    QCOMPARE(items, (QStringList{"Retry", "Remove"}));
    menus.first()->close();
    Q_UNUSED(first);
}

// Generates the main function that creates the application and runs the class. The moc output is
// included after it because a class with Q_OBJECT that is declared in a source file needs its
// generated code in that same file.
QTEST_MAIN(TestJobList)
#include "tst_joblist.moc"

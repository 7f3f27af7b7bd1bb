// SPDX-License-Identifier: MIT
#include "engines/enginetools.h"
#include "job/job.h"
#include "job/transcripttext.h"
#include "model/appmodel.h"
#include "settings/settings.h"
#include "testfiles.h"
#include "tools/bundledengine.h"
#include "tools/toollocator.h"
#include "ui/aboutdialog.h"
#include "ui/contentview.h"
#include "ui/dropzone.h"
#include "ui/filedialogs.h"
#include "ui/findbar.h"
#include "ui/jobdetail.h"
#include "ui/joblist.h"
#include "ui/joblistmodel.h"
#include "ui/linkbutton.h"
#include "ui/mainwindow.h"
#include "ui/modelswindow.h"
#include "ui/quitconfirmation.h"
#include "ui/removeconfirmation.h"
#include "ui/setupview.h"
#include "ui/textpane.h"
#include "ui/waitreason.h"
#include "uifixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

// Drives the main window the way a user would, with key clicks, triggered actions and synthetic
// mouse events, and checks what the window, its views and the application model show afterwards.
// The window tests build a fixture or model of their own first and then the window, so the window
// goes away before the model it points to. Dialogs that block are answered by a zero timer queued
// before the call that opens them, because that call does not return until the dialog closes.
// States that settle in the event loop are polled with the QTRY macros, while plain comparisons
// follow steps that take effect at once. Slots ending in _data supply the rows for the slot of the
// same name.
Q_DECLARE_METATYPE(Stage)

namespace {

using Item = MainWindow::Item;

// Stands in for the file chooser, which would otherwise block the test on a dialog nobody can
// answer. It hands back the scripted list at once and counts its calls, so a test can tell that a
// shortcut reached the chooser exactly once.
class ScriptedDialogs final : public FileDialogs
{
public:
    QList<QUrl> files;
    int mediaDialogs = 0;

    QList<QUrl> chooseMediaFiles(QWidget *) override
    {
        ++mediaDialogs;
        return files;
    }
};

// The items whose enabled state depends on the jobs, by name.
const QList<std::pair<Item, QString>> &jobItems()
{
    // The order here matters: the test collects enabled names by walking this list and compares
    // string lists element by element. The expected lists in menuItemsPerStage_data must therefore
    // follow this order, for instance "cancel" before "remove" and "removeWaiting" last.
    static const QList<std::pair<Item, QString>> items = {
        {Item::CopyText, QStringLiteral("copy")},       {Item::SelectAll, QStringLiteral("selectAll")},
        {Item::Find, QStringLiteral("find")},           {Item::Cancel, QStringLiteral("cancel")},
        {Item::Retry, QStringLiteral("retry")},         {Item::Remove, QStringLiteral("remove")},
        {Item::ClearFinished, QStringLiteral("clear")}, {Item::ShowInFolder, QStringLiteral("show")},
        {Item::OpenTranscript, QStringLiteral("open")}, {Item::RemoveWaiting, QStringLiteral("removeWaiting")},
    };
    return items;
}

// What is wrong with the access keys of `texts`, one menu's items or one dialog's buttons: a
// text without one, or two with the same; "" when nothing is.
QString accessKeyFault(const QStringList &texts)
{
    // Maps each key to the text that took it first, so that a clash can name both texts.
    QHash<QKeySequence, QString> taken;
    for (const QString &text : texts) {
        // Qt turns the letter after a single "&" into an Alt sequence, so "Re&move" gives Alt+M
        // and "&Retry" gives Alt+R. Letter case makes no difference. A text without "&" gives an
        // empty sequence, which is the first fault reported.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return QStringLiteral("\"%1\" has no access key").arg(text);
        // The search ends at the first fault, so a menu with several shows them one run at a time.
        // With "&Retry" and "&Remove" in one list, the second would find Alt+R taken and both
        // texts would be named.
        if (taken.contains(key))
            return QStringLiteral("\"%1\" and \"%2\" share %3").arg(taken.value(key), text, key.toString());
        taken.insert(key, text);
    }
    return {};
}

// Leaves separators out because they have no text, and accessKeyFault would report each one as an
// item without an access key.
QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *item : menu->actions()) {
        if (!item->isSeparator())
            texts << item->text();
    }
    return texts;
}

// Searches the whole widget tree and ignores visibility, so buttons that a dialog shows only in
// some states are checked against the others as well.
QStringList buttonTexts(const QWidget *dialog)
{
    QStringList texts;
    // Buttons of a picture alone (a table's corner) have no text to take a key.
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty())
            texts << button->text();
    }
    return texts;
}

// A bin folder holding stand-ins called `names`, and a locator on it.
std::unique_ptr<ToolLocator> locatorWith(const UiFixture &fixture, const QStringList &names)
{
    // The locator gets this one folder and an empty process environment, so the PATH of the
    // machine running the tests is not handed to it. A tool left out of the names is then reported
    // as missing, which the waiting and About tests depend on.
    const QString bin = fixture.path(QStringLiteral("tools-bin"));
    QDir().mkpath(bin);
    for (const QString &name : names)
        TestFiles::writeExecutable(bin + QLatin1Char('/') + name, "#!/bin/sh\n");
    return std::make_unique<ToolLocator>(QStringList{bin}, QProcessEnvironment());
}

// Answers the quit question, once it is up, by `answer`, and records its sentence.
struct QuitAnswer
{
    QString sentence;
    // Stays false when no box ever appears, which is how a test proves that nothing was asked.
    bool asked = false;
};

// Answers the question box named `name`, once it is up over `window`, by `respond`.
void answerQuestion(QWidget *window, const QString &name, QuitAnswer *answer,
                    std::function<void(QMessageBox *)> respond)
{
    // The timer fires inside the event loop that the question box runs, so this must be called
    // before the step that opens the box. The window is the timer's context: once it is destroyed,
    // a pending try is dropped. The answer, and anything the response captures by reference, must
    // live as long as events may still be processed.
    QTimer::singleShot(0, window, [window, name, answer, respond] {
        auto *box = window->findChild<QMessageBox *>(name);
        if (!box || !box->isVisible()) {
            // Queues another try instead of waiting here. Each call returns before the next one
            // runs, so the stack does not grow, and the polling goes on through the event loop for
            // as long as no box turns up.
            answerQuestion(window, name, answer, respond);
            return;
        }
        // Everything is recorded before the response runs, because the response closes the box and
        // the code that opened it may then discard it.
        answer->asked = true;
        answer->sentence = box->informativeText();
        respond(box);
    });
}

void answerQuitQuestion(QWidget *window, QuitAnswer *answer, std::function<void(QMessageBox *)> respond)
{
    answerQuestion(window, QStringLiteral("quitConfirmation"), answer, std::move(respond));
}

void pressReturn(QMessageBox *box)
{
    // Return presses the box's default button. The callers expect the window or the job to be kept
    // afterwards, so this also pins down that the default is the harmless choice.
    QTest::keyClick(box, Qt::Key_Return);
}

void chooseQuit(QMessageBox *box)
{
    // Looks the button up by object name, so its label and access key can change without touching
    // the tests.
    box->findChild<QPushButton *>(QStringLiteral("quit"))->click();
}

void showActive(QWidget &window)
{
    // Focus and shortcuts need an active window, so tests that send keys start here. A failed
    // QVERIFY returns from this helper only: the test is marked as failed, but its caller runs on.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Swallows the application's quit after the window has seen it, so the test run goes on.
class QuitSwallower final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true stops the event before the application handles it, and only Quit sent to
        // the application object itself is stopped. Other events pass through untouched.
        return watched == qApp && event->type() == QEvent::Quit;
    }
};

} // namespace

// Qt Test finds these private slots through the meta-object and runs them in the order declared. A
// slot with a matching _data slot is run once for each row, so the two names must stay in step.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void toolsButtonWithToolsMissing();
    void toolsButtonWithEverythingPresent();
    void shownOnce();
    void menus();
    void accessKeys();
    void menuItemsPerStage_data();
    void menuItemsPerStage();
    void shortcuts();
    void openTranscript();
    void findInTheTranscript();
    void deleteRemovesOnlyFromTheList();
    void deleteAsksOnlyForARunningJob_data();
    void deleteAsksOnlyForARunningJob();
    void focusAtLaunch();
    void quitMessage_data();
    void quitMessage();
    void quitConfirmation_data();
    void quitConfirmation();
    void applicationQuitDoesNotAsk();
    void waitReasonLabels_data();
    void waitReasonLabels();
    void waitReasonInRowAndDetail();
    void smallScreen();
    void opensWithinTheScreen();
    void fittedSize_data();
    void fittedSize();
    void windowStateOutlivesTheRun();
    void about();
    void aboutNamesTheEngine_data();
    void aboutNamesTheEngine();
    void textsNameTheEngine_data();
    void textsNameTheEngine();
};

void TestMainWindow::layout()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(window.centralWidget(), window.contentView());
    QCOMPARE(window.toolsAction()->text(), QStringLiteral("Tools"));
    QCOMPARE(window.toolsAction()->toolTip(), QStringLiteral("Check Whisper, ffmpeg and yt-dlp"));
    QVERIFY(!window.toolsAction()->icon().isNull());
    // The toolbar must hold the very same action object, not a copy of it, so its icon, tooltip
    // and enabled state cannot drift apart from what toolsAction() returns.
    QVERIFY(window.findChild<QToolBar *>()->actions().contains(window.toolsAction()));
}

void TestMainWindow::toolsButtonWithToolsMissing()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
    // Triggering the action checks the tools and opens the setup sheet before it returns, so the
    // results can be compared directly without polling. The fixture's model finds tools missing,
    // hence the warning symbol.
    window.toolsAction()->trigger();
    QVERIFY(fixture.model.toolsChecked());
    QVERIFY(fixture.model.showSetup());
    QCOMPARE(window.toolsSymbol(), QStringLiteral("exclamationmark.triangle"));
}

void TestMainWindow::toolsButtonWithEverythingPresent()
{
    UiFixture fixture;
    const QString bin = fixture.path(QStringLiteral("full-bin"));
    QVERIFY(QDir().mkpath(bin));
    // These are the three tools the button's tooltip names. Each only has to exist and be
    // executable to count as found.
    for (const QString &name : {QStringLiteral("whisper"), QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")}) {
        QVERIFY(TestFiles::writeExecutable(bin + QLatin1Char('/') + name, "#!/bin/sh\n"));
    }
    // The model is given a pointer to this locator, so the locator is declared first. Locals are
    // destroyed in reverse order: window, then model, then locator.
    const ToolLocator locator(QStringList{bin}, QProcessEnvironment());
    AppModel model(&locator);
    MainWindow window(&model);
    window.toolsAction()->trigger();
    QVERIFY(model.toolsChecked());
    QVERIFY(model.missingTools().isEmpty());
    // Nothing missing, and still the sheet opens.
    QVERIFY(model.showSetup());
    QCOMPARE(window.toolsSymbol(), QStringLiteral("wrench.and.screwdriver"));
}

void TestMainWindow::shownOnce()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
    // The spy is attached before the first show() so that it cannot miss the signal. The window is
    // then hidden and shown again, and the count must still be 1: the signal marks the first
    // showing, not every one.
    QSignalSpy shown(&window, &MainWindow::shown);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.hide();
    window.show();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(window.minimumSize(), QSize(640, 480));
}

void TestMainWindow::menus()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
    QStringList menus;
    QStringList items;
    for (QAction *menuAction : window.menuBar()->actions()) {
        menus << menuAction->text();
        for (QAction *item : menuAction->menu()->actions()) {
            // Each item is written as text, a bar and its shortcut in Qt's portable form, which
            // does not depend on the locale. An item without a shortcut ends in a bare bar, so
            // adding or losing a shortcut changes the comparison too.
            if (!item->isSeparator())
                items << item->text() + QLatin1Char('|') + item->shortcut().toString();
        }
    }
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "&Jobs", "&Tools", "&Help"}));
    QCOMPARE(items, (QStringList{"&Add Files\u2026|Ctrl+O",
                                 "Add &Link|Ctrl+L",
                                 "&Open Output Folder|",
                                 "&Quit|Ctrl+Q",
                                 "&Copy Text|",
                                 "Select &All|Ctrl+A",
                                 "&Find\u2026|Ctrl+F",
                                 "Find &Next|F3",
                                 "Find &Previous|Shift+F3",
                                 "Show &Toolbar|",
                                 "&Cancel|",
                                 "&Retry|",
                                 "Re&move|Del",
                                 "C&lear Finished|",
                                 "Remove All &Waiting|",
                                 "&Open Transcript|",
                                 "&Show in Folder|",
                                 "&Check Tools\u2026|Ctrl+T",
                                 "&Models\u2026|",
                                 "&About Quorvel|"}));
    // Closing the window has a shortcut but no entry in the menus listed above, so it is looked up
    // by its item instead.
    QCOMPARE(window.action(Item::CloseWindow)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
}

void TestMainWindow::accessKeys()
{
    // Every menu item, picker label, check box and dialog button has an access key, none shared
    // within one menu or dialog; the window's own (menu titles, labels, check boxes) are one set.
    UiFixture fixture;
    MainWindow window(&fixture.model);
    showActive(window);
    QStringList windowKeys;
    for (QAction *menuAction : window.menuBar()->actions()) {
        windowKeys << menuAction->text();
        QVERIFY2(accessKeyFault(itemTexts(menuAction->menu())).isEmpty(),
                 qPrintable(accessKeyFault(itemTexts(menuAction->menu()))));
    }
    // A label's access key works only through its buddy, the control that gets the focus. Labels
    // without one are plain text and need no key.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy())
            windowKeys << label->text();
    }
    for (const QCheckBox *box : window.findChildren<QCheckBox *>())
        windowKeys << box->text();
    QVERIFY2(accessKeyFault(windowKeys).isEmpty(), qPrintable(accessKeyFault(windowKeys)));
    // An access key names the control to a screen reader without its "&".
    QCOMPARE(window.contentView()->enginePicker()->accessibleName(), QStringLiteral("Engine"));
    QCOMPARE(window.contentView()->translateBox()->accessibleName(), QStringLiteral("Translate to English"));

    // A job's menu in each stage, with all its items: a done job has a transcript and a folder.
    const auto job = fixture.addFile(QStringLiteral("talk.wav"));
    job->setOutputDir(QUrl::fromLocalFile(fixture.path(QStringLiteral("out"))));
    job->addOutput(
        OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.txt")))});
    for (const Stage &stage :
         {Stage::queued(), Stage::transcribing(), Stage::done(), Stage::failed(QStringLiteral("x"))}) {
        job->setStage(stage);
        // The menu has the window as its parent, but each one is deleted at the end of its turn.
        // Deleting a child takes it off the parent's list, so the window does not delete it a
        // second time.
        std::unique_ptr<QMenu> menu(window.contentView()->jobList()->createMenu(job, &window));
        QVERIFY2(accessKeyFault(itemTexts(menu.get())).isEmpty(), qPrintable(accessKeyFault(itemTexts(menu.get()))));
    }

    // The transcript's own menu.
    QStringList paneItems;
    TextPane *pane = window.contentView()->jobDetail()->textPane();
    // Queued before the event is sent because the pane's menu is expected to run its own event
    // loop: the timer reads the items there and closes the menu, which lets sendEvent return. It
    // tries only once, and a menu that was not up leaves the list empty and fails the check below.
    QTimer::singleShot(0, &window, [&paneItems] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            paneItems = itemTexts(menu);
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1), pane->mapToGlobal(QPoint(1, 1)));
    // Sent to the viewport because in a scroll area that is the widget under the text; the area
    // handles the events its viewport receives.
    QCoreApplication::sendEvent(pane->viewport(), &request);
    QVERIFY(!paneItems.isEmpty());
    QVERIFY2(accessKeyFault(paneItems).isEmpty(), qPrintable(accessKeyFault(paneItems)));

    // The dialogs: the setup sheet (every button, shown or not), the Models window, About, the
    // quit and remove questions.
    SetupView sheet(&fixture.model);
    QVERIFY2(accessKeyFault(buttonTexts(&sheet)).isEmpty(), qPrintable(accessKeyFault(buttonTexts(&sheet))));
    ModelsWindow models;
    QVERIFY2(accessKeyFault(buttonTexts(&models)).isEmpty(), qPrintable(accessKeyFault(buttonTexts(&models))));
    AboutDialog about(fixture.locator, fixture.model.engineInUse());
    QVERIFY2(accessKeyFault(buttonTexts(&about)).isEmpty(), qPrintable(accessKeyFault(buttonTexts(&about))));
    QStringList quitButtons;
    QuitAnswer answer;
    // Collects the buttons while the box exists and then rejects it, so the window stays open for
    // the remove question that follows.
    answerQuitQuestion(&window, &answer, [&quitButtons](QMessageBox *box) {
        quitButtons = buttonTexts(box);
        box->reject();
    });
    QuitConfirmation::ask(&window, QStringLiteral("The running job will be cancelled."));
    QVERIFY(answer.asked);
    QVERIFY2(accessKeyFault(quitButtons).isEmpty(), qPrintable(accessKeyFault(quitButtons)));
    QStringList removeButtons;
    QuitAnswer removeAnswer;
    answerQuestion(&window, QStringLiteral("removeConfirmation"), &removeAnswer, [&removeButtons](QMessageBox *box) {
        removeButtons = buttonTexts(box);
        box->reject();
    });
    // Only a running job brings up the remove question. Left in the failed stage from the loop
    // above, the job would be removed at once and there would be no buttons to check.
    job->setStage(Stage::transcribing());
    RemoveConfirmation::remove(&window, fixture.model, job);
    QVERIFY(removeAnswer.asked);
    QVERIFY2(accessKeyFault(removeButtons).isEmpty(), qPrintable(accessKeyFault(removeButtons)));
}

void TestMainWindow::menuItemsPerStage_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("outputs");
    // The names of the items that must be enabled, in the order of jobItems(). Items not named
    // must be disabled, since the comparison covers the whole list.
    QTest::addColumn<QStringList>("enabled");

    // Every job gets an output folder once it runs; a done one has its TXT too.
    QTest::newRow("queued") << "queued" << false
                            << QStringList{"selectAll", "find", "cancel", "remove", "removeWaiting"};
    QTest::newRow("downloading") << "downloading" << true
                                 << QStringList{"selectAll", "find", "cancel", "remove", "show"};
    QTest::newRow("converting") << "converting" << true << QStringList{"selectAll", "find", "cancel", "remove", "show"};
    QTest::newRow("transcribing") << "transcribing" << true
                                  << QStringList{"selectAll", "find", "cancel", "remove", "show"};
    // The folder alone enables "show", as the running rows have it. "open" appears only here,
    // where the job has its TXT as well.
    QTest::newRow("done") << "done" << true
                          << QStringList{"copy", "selectAll", "find", "remove", "clear", "show", "open"};
    QTest::newRow("failed") << "failed" << false << QStringList{"selectAll", "find", "retry", "remove", "clear"};
    QTest::newRow("cancelled") << "cancelled" << false << QStringList{"selectAll", "find", "retry", "remove", "clear"};
    // A finished job in the list, none selected: only the list-wide item applies.
    QTest::newRow("none selected") << "none" << true << QStringList{"clear"};
}

void TestMainWindow::menuItemsPerStage()
{
    QFETCH(QString, stage);
    QFETCH(bool, outputs);
    QFETCH(QStringList, enabled);

    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mp4"));
    MainWindow window(&fixture.model);
    // The states follow the job as it changes after the window is built.
    const QHash<QString, Stage> stages = {
        {"queued", Stage::queued()},
        {"downloading", Stage::downloading()},
        {"converting", Stage::converting()},
        {"transcribing", Stage::transcribing()},
        {"done", Stage::done()},
        {"failed", Stage::failed(QStringLiteral("no audio"))},
        {"cancelled", Stage::cancelled()},
        {"none", Stage::done()},
    };
    // The "none" row also uses the done stage, so that a finished job is in the list. It differs
    // from "done" only by the selection cleared below.
    job->setStage(stages.value(stage));
    if (outputs) {
        job->setOutputDir(QUrl::fromLocalFile(fixture.path(QStringLiteral("out"))));
        if (stage == QLatin1String("done") || stage == QLatin1String("none"))
            job->addOutput(
                OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.txt")))});
    }
    // The other rows never select anything and still expect job items to be enabled, so an added
    // file must become the selection by itself. This row has to undo that.
    if (stage == QLatin1String("none"))
        fixture.model.setSelection(std::nullopt);

    // The items follow the job's changes once the event loop comes round.
    const auto enabledItems = [&window] {
        QStringList actual;
        for (const auto &[item, name] : jobItems()) {
            if (window.action(item)->isEnabled())
                actual << name;
        }
        return actual;
    };
    // The lambda is called again on each try, so the comparison sees the current states and not a
    // list taken once.
    QTRY_COMPARE(enabledItems(), enabled);
    // These do not depend on a job or on the selection, so they are checked in every row,
    // including the one with nothing selected.
    for (Item always : {Item::AddFiles, Item::AddLink, Item::OpenOutputFolder, Item::Quit, Item::CloseWindow,
                        Item::CheckTools, Item::Models, Item::About})
        QVERIFY(window.action(always)->isEnabled());
}

void TestMainWindow::openTranscript()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mp4"));
    const QUrl txt = QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.txt")));
    job->setStage(Stage::done());
    job->addOutput(OutputFile{QStringLiteral("txt"), txt});
    MainWindow window(&fixture.model);
    // The wait comes first because the item's state follows the job through the event loop, and
    // triggering a disabled action does nothing.
    QTRY_VERIFY(window.action(Item::OpenTranscript)->isEnabled());
    window.action(Item::OpenTranscript)->trigger();
    // The fixture records the URLs it is asked to open, so no desktop program is started.
    // Comparing the whole list also shows that the file was opened once and not twice.
    QCOMPARE(fixture.urls.opened, QList<QUrl>{txt});
}

void TestMainWindow::findInTheTranscript()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mp4"));
    job->setStage(Stage::done());
    // The word searched for occurs in the first two segments and not in the third, which gives the
    // "1 of 2" and "2 of 2" expected below.
    job->setSegments({TranscriptSegment{0.0, 2.0, QStringLiteral("We met."), {}},
                      TranscriptSegment{2.0, 4.0, QStringLiteral("Then we met again."), {}},
                      TranscriptSegment{4.0, 6.0, QStringLiteral("We parted."), {}}});
    MainWindow window(&fixture.model);
    showActive(window);
    JobDetail *detail = window.contentView()->jobDetail();
    QVERIFY(detail);
    TextPane *text = detail->textPane();
    // The pane fills through the event loop. Searching before its text has arrived would find
    // nothing to count.
    QTRY_COMPARE(text->text(), TranscriptText::of(job->segments()));
    auto *count = window.findChild<QLabel *>(QStringLiteral("findCount"));

    // Ctrl+F from anywhere in the window opens the bar with its field focused.
    window.contentView()->jobList()->view()->setFocus();
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), detail->findBar()->field());
    QTest::keyClicks(detail->findBar()->field(), QStringLiteral("met"));
    QTRY_COMPARE(count->text(), QStringLiteral("1 of 2"));
    // F3 is sent to the window and not to the find field. It steps from match 1 to 2, and Shift+F3
    // steps back to 1, so that the first "met" is the one selected when the bar closes.
    QTest::keyClick(&window, Qt::Key_F3);
    QCOMPARE(count->text(), QStringLiteral("2 of 2"));
    QTest::keyClick(&window, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(count->text(), QStringLiteral("1 of 2"));

    // Escape closes it; the match is the selection, ready for Ctrl+C.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(detail->findBar()->isHidden());
    QCOMPARE(text->selectedText(), QStringLiteral("met"));
    QTRY_COMPARE(QApplication::focusWidget(), text);
}

void TestMainWindow::shortcuts()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // Ownership moves to the content view below. The raw pointer is kept to read the call count
    // and must not be used after the view drops its dialogs.
    ScriptedDialogs *script = dialogs.get();
    script->files = {QUrl::fromLocalFile(fixture.path(QStringLiteral("a.mp4")))};
    window.contentView()->setFileDialogs(std::move(dialogs));
    showActive(window);

    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(script->mediaDialogs, 1);
    // The chosen file has become a job. It stays waiting until the end of the test, which is why
    // the quit shortcuts below have something to ask about.
    QCOMPARE(fixture.model.jobs().size(), 1);

    // Moves the focus away from the link field first, so that finding it there after Ctrl+L proves
    // the shortcut did it.
    window.contentView()->jobList()->view()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window.contentView()->jobList()->view());
    window.contentView()->linkField()->setText(QStringLiteral("youtu.be/abc"));
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), window.contentView()->linkField());
    // The old link is selected in full, so whatever is typed or pasted next replaces it.
    QCOMPARE(window.contentView()->linkField()->selectedText(), QStringLiteral("youtu.be/abc"));

    // The sheet may already be flagged as showing. Clearing the flag makes the check after Ctrl+T
    // depend on the shortcut alone.
    fixture.model.setShowSetup(false);
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(fixture.model.showSetup());

    // With a job waiting, Ctrl+Q and Ctrl+W ask; Return keeps the window.
    for (const Qt::Key key : {Qt::Key_Q, Qt::Key_W}) {
        QuitAnswer answer;
        // Armed before the key click, since the click does not return until the question has been
        // answered.
        answerQuitQuestion(&window, &answer, pressReturn);
        QTest::keyClick(&window, key, Qt::ControlModifier);
        QVERIFY(answer.asked);
        QVERIFY(window.isVisible());
        // The offscreen platform leaves no window active after a dialog; a desktop would.
        showActive(window);
    }
    // Quitting comes last because it closes the window that the earlier steps need.
    QuitAnswer answer;
    answerQuitQuestion(&window, &answer, chooseQuit);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(answer.asked);
    QVERIFY(!window.isVisible());
}

void TestMainWindow::deleteRemovesOnlyFromTheList()
{
    UiFixture fixture;
    fixture.addFile(QStringLiteral("a.mp4"));
    fixture.addFile(QStringLiteral("b.mp4"));
    MainWindow window(&fixture.model);
    showActive(window);

    window.contentView()->linkField()->setText(QStringLiteral("abc"));
    window.contentView()->linkField()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window.contentView()->linkField());
    // While the link field has the focus, Delete belongs to text editing and must not reach the
    // Remove shortcut. Both jobs therefore have to be there still.
    QTest::keyClick(&window, Qt::Key_Delete);
    QCOMPARE(fixture.model.jobs().size(), 2);

    QListView *list = window.contentView()->jobList()->view();
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    // With the focus in the list, the same key removes the selected job. That is the first one
    // added, so "b.mp4" remains.
    QTest::keyClick(&window, Qt::Key_Delete);
    QCOMPARE(fixture.model.jobs().size(), 1);
    QCOMPARE(fixture.model.jobs().first()->title(), QStringLiteral("b.mp4"));
}

void TestMainWindow::deleteAsksOnlyForARunningJob_data()
{
    QTest::addColumn<Stage>("stage");
    // How the box is answered: "return" and "escape" are keys, "remove" clicks the button. It is
    // empty where no box may appear, and there the column is never read.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("removed");

    QTest::newRow("waiting") << Stage::queued() << "" << false << true;
    QTest::newRow("done") << Stage::done() << "" << false << true;
    QTest::newRow("failed") << Stage::failed(QStringLiteral("no audio")) << "" << false << true;
    QTest::newRow("cancelled") << Stage::cancelled() << "" << false << true;
    // Return and Escape must both keep the job, so neither the default button nor a dismissed box
    // can stop a transcription. Only an explicit click on Remove does.
    QTest::newRow("running, Return") << Stage::transcribing() << "return" << true << false;
    QTest::newRow("running, Escape") << Stage::converting() << "escape" << true << false;
    QTest::newRow("running, Remove") << Stage::downloading() << "remove" << true << true;
}

// Delete on a running job asks first, Cancel the default; other jobs go at once.
void TestMainWindow::deleteAsksOnlyForARunningJob()
{
    QFETCH(Stage, stage);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, removed);

    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("a.mp4"));
    job->setStage(stage);
    fixture.addFile(QStringLiteral("b.mp4"));
    // Selects the job under test explicitly, so that Delete acts on it and not on the second,
    // waiting job, which would go without a question.
    fixture.model.setSelection(job->id());
    MainWindow window(&fixture.model);
    showActive(window);
    QListView *list = window.contentView()->jobList()->view();
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);

    QuitAnswer question;
    QString title;
    // For rows where no box is expected this keeps polling in vain, and "asked" stays false. If a
    // box does appear against expectation, it is answered with Escape, so the test fails on the
    // comparison and does not hang.
    answerQuestion(&window, QStringLiteral("removeConfirmation"), &question, [&answer, &title](QMessageBox *box) {
        title = box->text();
        if (answer == QLatin1String("remove"))
            box->findChild<QPushButton *>(QStringLiteral("remove"))->click();
        else
            QTest::keyClick(box, answer == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Escape);
    });
    // When a question comes up, this returns only after it has been answered, so the outcome can
    // be checked straight away.
    QTest::keyClick(&window, Qt::Key_Delete);
    QCOMPARE(question.asked, asked);
    if (asked) {
        QCOMPARE(title, QStringLiteral("Remove the running job?"));
        QCOMPARE(question.sentence, QStringLiteral("Its transcription will be stopped."));
    }
    QCOMPARE(fixture.model.jobs().contains(job), !removed);
    QCOMPARE(fixture.model.jobs().size(), removed ? 1 : 2);
    // A job kept runs on: the question stopped nothing.
    if (!removed)
        QCOMPARE(job->stage(), stage);
}

void TestMainWindow::focusAtLaunch()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
    showActive(window);
    QTRY_COMPARE(QApplication::focusWidget(), window.contentView()->linkField());
}

void TestMainWindow::quitMessage_data()
{
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("message");

    // The rows cover each combination of running and waiting jobs, and the singular as well as the
    // plural. An empty message means there is nothing to lose, and the window then closes without
    // asking.
    QTest::newRow("running and many waiting")
        << 1 << 190 << "The running job will be cancelled and 190 waiting jobs dropped.";
    QTest::newRow("running and one waiting")
        << 1 << 1 << "The running job will be cancelled and 1 waiting job dropped.";
    QTest::newRow("running alone") << 1 << 0 << "The running job will be cancelled.";
    QTest::newRow("waiting only") << 0 << 3 << "3 waiting jobs will be dropped.";
    QTest::newRow("one waiting") << 0 << 1 << "1 waiting job will be dropped.";
    QTest::newRow("idle") << 0 << 0 << "";
}

void TestMainWindow::quitMessage()
{
    QFETCH(int, running);
    QFETCH(int, waiting);
    QFETCH(QString, message);
    QCOMPARE(QuitConfirmation::message(running, waiting), message);
}

void TestMainWindow::quitConfirmation_data()
{
    QTest::addColumn<QStringList>("stages");
    QTest::addColumn<QString>("sentence");

    // Finished jobs count for nothing: of these four, one is running and two are waiting, so the
    // sentence speaks of 2 waiting jobs.
    QTest::newRow("running") << QStringList{"done", "transcribing", "queued", "queued"}
                             << "The running job will be cancelled and 2 waiting jobs dropped.";
    QTest::newRow("waiting") << QStringList{"failed", "queued"} << "1 waiting job will be dropped.";
    QTest::newRow("idle") << QStringList{"done", "cancelled", "failed"} << "";
}

void TestMainWindow::quitConfirmation()
{
    QFETCH(QStringList, stages);
    QFETCH(QString, sentence);

    UiFixture fixture;
    for (const QString &stage : stages) {
        // The file is named after its stage, so the "running" row adds "queued.mp4" twice. Both
        // must count as jobs of their own, or the sentence would say 1 waiting job. A "queued"
        // entry needs no stage set, as that is how a new job starts.
        const auto job = fixture.addFile(stage + QStringLiteral(".mp4"));
        if (stage == QLatin1String("done"))
            job->setStage(Stage::done());
        else if (stage == QLatin1String("transcribing"))
            job->setStage(Stage::transcribing());
        else if (stage == QLatin1String("failed"))
            job->setStage(Stage::failed(QStringLiteral("no audio")));
        else if (stage == QLatin1String("cancelled"))
            job->setStage(Stage::cancelled());
    }
    MainWindow window(&fixture.model);
    showActive(window);

    if (sentence.isEmpty()) {
        // Nothing to lose: the window closes at once, asking nothing.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        return;
    }
    QuitAnswer kept;
    answerQuitQuestion(&window, &kept, pressReturn);
    // close() returns false when the window turns the request down, here because Return kept it
    // open.
    QVERIFY(!window.close());
    QCOMPARE(kept.sentence, sentence);
    QVERIFY(window.isVisible());
    QCOMPARE(fixture.model.jobs().size(), stages.size());

    // The second round goes through the Quit action where the first closed the window, so both
    // ways out must ask with the same sentence.
    QuitAnswer quit;
    answerQuitQuestion(&window, &quit, chooseQuit);
    window.action(Item::Quit)->trigger();
    QCOMPARE(quit.sentence, sentence);
    QVERIFY(!window.isVisible());
}

void TestMainWindow::applicationQuitDoesNotAsk()
{
    UiFixture fixture;
    // A waiting job would normally bring up the question. Without it the test would pass even if
    // the window ignored the application's quit.
    fixture.addFile(QStringLiteral("a.mp4"));
    QuitSwallower swallower;
    // Qt runs the filter installed last first. Installing this one before the window is built lets
    // a filter the window puts on the application see Quit before it is swallowed.
    qApp->installEventFilter(&swallower);
    MainWindow window(&fixture.model);
    showActive(window);
    // Qt's quit (from a signal handler or the session) sends Quit to the application and then
    // closes every window; the window sees the first and asks nothing at the second.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    qApp->removeEventFilter(&swallower);
    // No answer is armed here on purpose, as nothing may be asked. A question box would have
    // nobody to close it.
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void TestMainWindow::waitReasonLabels_data()
{
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("advice");

    // With no tool missing, both texts are empty, not a sentence without a name in it.
    QTest::newRow("none") << QStringList{} << ""
                          << "";
    // One tool is "it", several are "them". With three names, commas separate all but the last,
    // which is joined by "and".
    QTest::newRow("whisper") << QStringList{"whisper"} << "Waiting for whisper"
                             << "Waiting for whisper \u2014 install it from Tools";
    QTest::newRow("two") << QStringList{"whisper", "ffmpeg"} << "Waiting for whisper and ffmpeg"
                         << "Waiting for whisper and ffmpeg \u2014 install them from Tools";
    QTest::newRow("three") << QStringList{"whisper", "ffmpeg", "yt-dlp"} << "Waiting for whisper, ffmpeg and yt-dlp"
                           << "Waiting for whisper, ffmpeg and yt-dlp \u2014 install them from Tools";
}

void TestMainWindow::waitReasonLabels()
{
    QFETCH(QStringList, tools);
    QFETCH(QString, label);
    QFETCH(QString, advice);
    QList<Tool> list;
    for (const QString &name : tools)
        list.append(*EngineTools::fromRawValue(name));
    QCOMPARE(WaitReason::label(list), label);
    QCOMPARE(WaitReason::advice(list), advice);
}

void TestMainWindow::waitReasonInRowAndDetail()
{
    UiFixture fixture;
    // Only whisper is missing.
    const auto locator = locatorWith(fixture, {QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")});
    AppModel model(locator.get());
    model.add(QList<QUrl>{QUrl::fromLocalFile(fixture.path(QStringLiteral("talk.mp4")))});
    model.add(QList<QUrl>{QUrl::fromLocalFile(fixture.path(QStringLiteral("next.mp4")))});
    MainWindow window(&model);
    showActive(window);
    ContentView *content = window.contentView();

    JobListModel *rows = content->jobList()->rows();
    // Both rows give the reason, not only the selected one whose detail is shown.
    for (int row = 0; row < 2; ++row)
        QCOMPARE(rows->index(row).data(JobListModel::StageLabelRole).toString(), QStringLiteral("Waiting for whisper"));
    QVERIFY(content->jobDetail());
    auto *reason = content->jobDetail()->findChild<QLabel *>(QStringLiteral("waitReason"));
    auto *openTools = content->jobDetail()->findChild<QPushButton *>(QStringLiteral("openTools"));
    QVERIFY(reason->isVisible());
    QCOMPARE(reason->text(), QStringLiteral("Waiting for whisper \u2014 install it from Tools"));
    QCOMPARE(content->jobDetail()->findChild<QLabel *>(QStringLiteral("stage"))->text(),
             QStringLiteral("Waiting for whisper"));

    // Clears the flag so that the sheet showing afterwards can only come from the button in the
    // detail.
    model.setShowSetup(false);
    openTools->click();
    QVERIFY(model.showSetup());

    // A job that no longer waits says so no more.
    model.cancel(model.jobs().first());
    QTRY_VERIFY(!reason->isVisible());
    QTRY_COMPARE(rows->index(0).data(JobListModel::StageLabelRole).toString(), QStringLiteral("Cancelled"));
    QCOMPARE(rows->index(1).data(JobListModel::StageLabelRole).toString(), QStringLiteral("Waiting for whisper"));
}

void TestMainWindow::smallScreen()
{
    UiFixture fixture;
    // A done job with a folder, a transcript and an MP3 gives the detail pane its output controls,
    // so the small size is tried with a filled pane and not an empty one.
    const auto job = fixture.addFile(QStringLiteral("talk.mp4"));
    job->setStage(Stage::done());
    job->setOutputDir(QUrl::fromLocalFile(fixture.path(QStringLiteral("out"))));
    job->addOutput(
        OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.txt")))});
    job->setMp3(QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.mp3"))));
    MainWindow window(&fixture.model);
    // A window whose layout needs more than this could not be shrunk to 640 by 480, and the size
    // comparison below would fail with less to go on.
    QVERIFY(window.minimumSizeHint().width() <= 640);
    QVERIFY(window.minimumSizeHint().height() <= 480);
    window.resize(640, 480);
    showActive(window);
    QCOMPARE(window.size(), QSize(640, 480));

    ContentView *content = window.contentView();
    QScrollArea *input = content->inputArea();
    const QList<QWidget *> controls = {
        content->dropZone()->chooseButton(),
        content->dropZone()->chooseFolderButton(),
        content->linkField(),
        content->transcribeButton(),
        content->enginePicker(),
        content->modelPicker(),
        content->languagePicker(),
        content->subtitlePicker(),
        content->translateBox(),
        content->skipSilenceBox(),
        content->changeButton(),
        content->openButton(),
    };
    // The input area scrolls only up and down: nothing in it may need more than its width.
    QVERIFY(input->widget()->minimumSizeHint().width() <= input->viewport()->width());
    for (QWidget *control : controls) {
        // Every control keeps at least its smallest usable size and can be brought into view.
        QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(control->objectName()));
        // The whole control: ensureWidgetVisible would settle for a line edit's cursor.
        const QRect place(control->mapTo(input->widget(), QPoint(0, 0)), control->size());
        // The margins are half the control plus one pixel on each side of its centre. For a
        // control 100 wide, the centre is 49 from its left edge and the margin is 51, which
        // reaches past both edges despite the rounding.
        input->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
        // The visible region is clipped by the scroll area, so its size equals the control's only
        // when no part is cut off.
        const QRect shown = control->visibleRegion().boundingRect();
        QVERIFY2(shown.size() == control->size(), qPrintable(control->metaObject()->className()));
    }
    // The list and the detail keep their widths.
    const QList<int> panes = content->splitter()->sizes();
    QVERIFY(panes.at(0) >= 240);
    QVERIFY(panes.at(1) >= content->detailPane()->minimumWidth());
    QVERIFY(content->splitter()->height() >= content->splitter()->minimumSizeHint().height());

    // With room to spare, the pickers get their full widths.
    window.resize(1100, 800);
    // The widths are those of the pickers' parent widgets, which hold the fixed column. The first
    // comparison waits for the layout to follow the resize; after that, the second can be made at
    // once.
    QTRY_COMPARE(content->modelPicker()->parentWidget()->width(), 300);
    QCOMPARE(content->languagePicker()->parentWidget()->width(), 190);
    QTRY_COMPARE(input->verticalScrollBar()->isVisible(), false);
}

void TestMainWindow::opensWithinTheScreen()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
    // The available geometry leaves out panels and docks, so the window must fit in what is really
    // free and not just on the screen.
    const QSize available = window.screen()->availableGeometry().size();
    QVERIFY(window.width() <= available.width());
    QVERIFY(window.height() <= available.height());
}

void TestMainWindow::fittedSize_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("expected");

    // With room to spare the preferred 820 by 640 is kept. Each dimension is cut on its own: at
    // 933 by 570 the width stays 820 and only the height drops to 570.
    QTest::newRow("large screen") << QSize(1920, 1080) << QSize(820, 640);
    // 1400x900 at 1.5x, 1366x768 at 125 %, each less a panel.
    QTest::newRow("1400x900 at 1.5x") << QSize(933, 570) << QSize(820, 570);
    QTest::newRow("1366x768 at 125%") << QSize(1093, 580) << QSize(820, 580);
    // The minimum wins over the screen: 600 by 400 would give a window smaller than its contents
    // allow, so the result is 640 by 480 even though it does not fit.
    QTest::newRow("smaller than the minimum") << QSize(600, 400) << QSize(640, 480);
}

void TestMainWindow::fittedSize()
{
    QFETCH(QSize, available);
    QFETCH(QSize, expected);
    QCOMPARE(MainWindow::fittedSize(QSize(820, 640), QSize(640, 480), available), expected);
}

void TestMainWindow::windowStateOutlivesTheRun()
{
    UiFixture fixture;
    const QPoint place(30, 40);
    const QSize size(700, 520);
    int listWidth = 0;
    QPoint closedAt;
    {
        // The inner block destroys this window before the next one is built, so what the second
        // window knows can only come from what was saved.
        MainWindow window(&fixture.model);
        window.resize(size);
        window.move(place);
        showActive(window);
        // The divider dragged by the mouse, the toolbar hidden from the View menu.
        QSplitter *split = window.contentView()->splitter();
        // Handle 0 lies before the first pane and is never shown. Handle 1 is the divider between
        // the list and the detail.
        QSplitterHandle *handle = split->handle(1);
        const QPoint grip = handle->rect().center();
        const int before = split->sizes().at(0);
        constexpr int kDrag = 60;
        // A drag takes a press, a move and a release with matching global positions. The move
        // reports no button of its own but the left one as held, and the release reports none held
        // any more, as real mouse events do.
        QMouseEvent press(QEvent::MouseButtonPress, grip, handle->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        const QPoint to = grip + QPoint(kDrag, 0);
        QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
        listWidth = split->sizes().at(0);
        // Only growth is required, not the full 60 pixels, because the panes' minimum widths may
        // stop the divider earlier. The width actually reached is what must come back.
        QVERIFY(listWidth > before);
        QToolBar *toolbar = window.findChild<QToolBar *>();
        QAction *showToolbar = nullptr;
        // Menu 2 is View, after File and Edit. Moving it in the menu bar means changing this index
        // as well.
        for (QAction *item : window.menuBar()->actions().at(2)->menu()->actions()) {
            if (item->text() == QStringLiteral("Show &Toolbar"))
                showToolbar = item;
        }
        QVERIFY(showToolbar && showToolbar->isChecked());
        showToolbar->trigger();
        QVERIFY(!toolbar->isVisible());
        // The toolbar's own context menu offers the same item.
        const std::unique_ptr<QMenu> context(window.createPopupMenu());
        QVERIFY(context->actions().contains(showToolbar));
        // Read just before closing instead of reusing the requested position, since the platform
        // may have placed the window somewhere else.
        closedAt = window.frameGeometry().topLeft();
        window.close();
    }

    MainWindow next(&fixture.model);
    // Compared before the window is shown, so the size has to be restored during construction.
    QCOMPARE(next.size(), size);
    showActive(next);
    QCOMPARE(next.frameGeometry().topLeft(), closedAt);
    QCOMPARE(next.contentView()->splitter()->sizes().at(0), listWidth);
    QVERIFY(!next.findChild<QToolBar *>()->isVisible());
    // Hiding the toolbar hides only the button. The action itself must stay enabled, because the
    // Tools menu and Ctrl+T still offer the check.
    QVERIFY(next.toolsAction()->isEnabled());
}

void TestMainWindow::about()
{
    UiFixture fixture;
    const auto locator = locatorWith(fixture, {QStringLiteral("ffmpeg")});
    AppModel model(locator.get());
    MainWindow window(&model);
    showActive(window);
    window.action(Item::About)->trigger();
    // The dialog is waited for, not assumed to be there when trigger() returns. The window also
    // forgets it once it is closed, which the last line of this test waits for.
    QTRY_VERIFY(window.aboutDialog());
    AboutDialog *about = window.aboutDialog();
    QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvel"));
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("version"))->text(),
             QStringLiteral("Version ") + QStringLiteral(QUORVEL_VERSION));
    QVERIFY(!QStringLiteral(QUORVEL_VERSION).isEmpty());
    QVERIFY(about->findChild<QLabel *>(QStringLiteral("licence"))->text().contains(QStringLiteral("MIT")));
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("engine"))->text(),
             QStringLiteral("Whisper: whisper not found"));

    // The tools are a list a screen reader reads line by line.
    const QString ffmpeg = fixture.path(QStringLiteral("tools-bin/ffmpeg"));
    const QStringList lines = {QStringLiteral("whisper: not found"), QStringLiteral("ffmpeg: ") + ffmpeg,
                               QStringLiteral("yt-dlp: not found")};
    auto *tools = about->findChild<QListWidget *>(QStringLiteral("tools"));
    QVERIFY(tools);
    // Asks for the interface a screen reader would use. The names are then read through the list's
    // children, so the test covers what is announced and not just the item texts.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tools);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Tools found"));
    QStringList read;
    for (int row = 0; row < list->childCount(); ++row)
        read << list->child(row)->text(QAccessible::Name);
    QCOMPARE(read, lines);
    about->reject();
    QTRY_VERIFY(!window.aboutDialog());
}

void TestMainWindow::aboutNamesTheEngine_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("install");
    QTest::addColumn<QString>("expected");

    // "%1" stands for the temporary folder and "%2" for the version of the bundled engine. Neither
    // is known until the test runs.
    QTest::newRow("whisper from pipx") << "whisper"
                                       << "pipx"
                                       << "Whisper: whisper 20240930, %1/pipx-bin/whisper";
    QTest::newRow("whisper on the path") << "whisper"
                                         << "path"
                                         << "Whisper: whisper (version not known), %1/plain-bin/whisper";
    QTest::newRow("whisper.cpp bundled") << "whisper-cpp"
                                         << "bundled"
                                         << "whisper.cpp: whisper-cli %2, %1/engine/whisper-cli, the one that comes "
                                            "with Quorvel";
    QTest::newRow("faster-whisper missing") << "faster-whisper"
                                            << "none"
                                            << "faster-whisper: whisper-ctranslate2 not found";
    // An engine name that matches nothing is quoted back as it stands, so a setting the program
    // cannot use is still visible to the user.
    QTest::newRow("an unknown engine") << "whisper-9000"
                                       << "none"
                                       << "\u201cwhisper-9000\u201d, an engine Quorvel does not know";
}

void TestMainWindow::aboutNamesTheEngine()
{
    QFETCH(QString, engine);
    QFETCH(QString, install);
    QFETCH(QString, expected);
    // Without a bundled version there is no text to compare with, so the row is skipped and not
    // counted as a failure.
    if (install == QLatin1String("bundled") && BundledEngine::version().isEmpty())
        QSKIP("This build bundles no whisper.cpp");
    QTemporaryDir dir;
    const QString root = dir.path();
    QStringList path;
    QString bundled;
    if (install == QLatin1String("pipx")) {
        // pipx links ~/.local/bin/whisper into the package's own environment.
        const QString venv = root + QStringLiteral("/venvs/openai-whisper");
        const QString info = venv + QStringLiteral("/lib/python3.11/site-packages/openai_whisper-20240930.dist-info");
        QVERIFY(QDir().mkpath(info) && QDir().mkpath(venv + QStringLiteral("/bin"))
                && QDir().mkpath(root + QStringLiteral("/pipx-bin")));
        QVERIFY(TestFiles::writeExecutable(venv + QStringLiteral("/bin/whisper"), "#!/bin/sh\n"));
        QVERIFY(TestFiles::writeFile(info + QStringLiteral("/METADATA"), "Name: openai-whisper\nVersion: 20240930\n"));
        // The tool is found through the link while its package data lies beside the link's target.
        // The expected text takes the version from there but shows the path of the link, in
        // pipx-bin.
        QVERIFY(QFile::link(venv + QStringLiteral("/bin/whisper"), root + QStringLiteral("/pipx-bin/whisper")));
        path << root + QStringLiteral("/pipx-bin");
    } else if (install == QLatin1String("path")) {
        QVERIFY(QDir().mkpath(root + QStringLiteral("/plain-bin")));
        QVERIFY(TestFiles::writeExecutable(root + QStringLiteral("/plain-bin/whisper"), "#!/bin/sh\n"));
        path << root + QStringLiteral("/plain-bin");
    } else if (install == QLatin1String("bundled")) {
        bundled = root + QStringLiteral("/engine");
        QVERIFY(QDir().mkpath(bundled));
        QVERIFY(TestFiles::writeExecutable(bundled + QStringLiteral("/whisper-cli"), "#!/bin/sh\n"));
    }
    // The bundled folder is a separate argument and not part of the search path, which is how the
    // text can say where the engine came from. It is empty in the other rows.
    const ToolLocator locator(path, QProcessEnvironment(), bundled);
    // Both values go in with one call, so a percent sign in the temporary path cannot be mistaken
    // for the second mark. Rows that lack a mark keep their text unchanged.
    QCOMPARE(AboutDialog::engineText(engine, locator), expected.arg(root, BundledEngine::version()));
}

void TestMainWindow::textsNameTheEngine_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("whisper") << "whisper"
                             << "Check Whisper, ffmpeg and yt-dlp"
                             << "Loading Whisper model\u2026 (the first run downloads it)";
    // Its model file is fetched in a stage of its own before.
    QTest::newRow("whisper.cpp") << "whisper-cpp"
                                 << "Check whisper.cpp, ffmpeg and yt-dlp"
                                 << "Loading whisper.cpp model\u2026";
    QTest::newRow("faster-whisper") << "faster-whisper"
                                    << "Check faster-whisper, ffmpeg and yt-dlp"
                                    << "Loading faster-whisper model\u2026 (the first run downloads it)";
}

void TestMainWindow::textsNameTheEngine()
{
    QFETCH(QString, engine);
    QFETCH(QString, toolTip);
    QFETCH(QString, placeholder);
    UiFixture fixture;
    MainWindow window(&fixture.model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QComboBox *picker = window.contentView()->enginePicker();
    const int index = picker->findData(engine);
    picker->setCurrentIndex(index);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user. It is emitted by hand so the window reacts as to a real pick.
    emit picker->activated(index);
    QCOMPARE(window.toolsAction()->toolTip(), toolTip);

    // The job's options, as the queue fixes them when it starts, name the engine that runs.
    const auto job = fixture.addFile(QStringLiteral("talk.mp4"));
    // Must come after the pick above and before the next one: the options resolved here fix the
    // engine this job is tied to.
    job->setOptions(JobOptions::resolve({}));
    job->setStage(Stage::transcribing());
    fixture.model.setSelection(job->id());
    QTRY_VERIFY(window.contentView()->jobDetail());
    TextPane *pane = window.contentView()->jobDetail()->textPane();
    QTRY_COMPARE(pane->placeholderText(), placeholder);

    // Another engine picked while the job runs is for the next job: the pane still names this
    // job's engine.
    const int other = (index + 1) % picker->count();
    picker->setCurrentIndex(other);
    emit picker->activated(other);
    QVERIFY(window.toolsAction()->toolTip() != toolTip);
    // Selecting a waiting job first makes the pane change its text. Coming back then forces it to
    // work out the placeholder anew, where otherwise the old text might simply have been left
    // standing.
    const auto waiting = fixture.addFile(QStringLiteral("next.mp4"));
    fixture.model.setSelection(waiting->id());
    QTRY_COMPARE(pane->placeholderText(), QStringLiteral("Waiting in queue\u2026"));
    fixture.model.setSelection(job->id());
    QTRY_COMPARE(pane->placeholderText(), placeholder);
    // Puts the stored engine back, so the choice made here does not carry over into whatever runs
    // next.
    Settings::setEngine(QStringLiteral("whisper"));
}

// With Qt Widgets in use this creates a QApplication, which the windows need. The moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

// SPDX-License-Identifier: MIT
#include "fixedtranslator.h"
#include "job/job.h"
#include "job/joboptions.h"
#include "longertranslator.h"
#include "model/listedjobs.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "ui/contentview.h"
#include "ui/dropzone.h"
#include "ui/elidedlabel.h"
#include "ui/filedialogs.h"
#include "ui/focusring.h"
#include "ui/folderquestion.h"
#include "ui/jobdetail.h"
#include "ui/joblist.h"
#include "ui/joblistmodel.h"
#include "ui/linkbutton.h"
#include "ui/noticelabel.h"
#include "ui/textpane.h"
#include "uifixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Counts the times a widget comes into view.
class ShowCounter final : public QObject
{
public:
    // Starts at zero with the counter itself, so showings before the filter was installed are not
    // in it.
    int count = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        // The base class returns false, so the event goes on to the widget and watching it changes
        // nothing.
        return QObject::eventFilter(watched, event);
    }
};

// Answers the dialogs the way a test tells it to, without opening anything.
class ScriptedDialogs final : public FileDialogs
{
public:
    // The first two members are the answers to give; the last two note what the view asked for. No
    // files, or an unset folder, stands for a dialog the user cancelled.
    QList<QUrl> files;
    std::optional<QString> folder;
    QString folderStart;
    QString folderTitle;

    QList<QUrl> chooseMediaFiles(QWidget *) override { return files; }
    std::optional<QString> chooseFolder(QWidget *, const QString &title, const QString &start) override
    {
        // Noted even when the answer is a cancel, so a test can check title and start folder
        // without changing the setting.
        folderTitle = title;
        folderStart = start;
        return folder;
    }
};

QStringList jobSources(const AppModel &model)
{
    // File jobs give their local path and link jobs their link, in list order, so one comparison
    // covers content, order and count.
    QStringList sources;
    for (const auto &job : model.jobs())
        sources << (job->source().isFile() ? job->source().fileUrl().toLocalFile() : job->source().link());
    return sources;
}

// What the folder question asked and what the list held when it came.
struct FolderAnswer
{
    QString asked;
    // -1 means the question never came, which 0 could not say: 0 is the value expected when
    // nothing was listed yet.
    qsizetype listedWhenAsked = -1;
    bool cancelWasDefault = false;
};

// Answers the folder question the view asks once `model` holds a folder back: Add, or else
// Cancel. The view's own handler asks first, on the next turn, so this finds the question up.
void answerFolderQuestion(QWidget *view, AppModel &model, bool add, FolderAnswer *answer)
{
    // With `view` as context the connection ends when the view does. The model is captured by
    // reference and the answer by pointer, so both must still be alive when the event loop runs
    // the handler.
    QObject::connect(&model, &AppModel::folderHeld, view, [view, &model, add, answer] {
        // Counted when the folder is held back, before anyone has answered, to show that nothing
        // was listed ahead of the question.
        answer->listedWhenAsked = model.jobs().size();
        QTimer::singleShot(0, view, [view, add, answer] {
            auto *box = view->findChild<QMessageBox *>(QStringLiteral("folderQuestion"));
            // A failing QVERIFY leaves only this lambda. The test is marked as failed, but the
            // question then stays unanswered.
            QVERIFY(box && box->isVisible());
            answer->asked = box->text();
            QAbstractButton *cancel = box->button(QMessageBox::Cancel);
            // Read before the click below, which answers the question and closes the box.
            answer->cancelWasDefault = box->defaultButton() == cancel;
            (add ? box->findChild<QPushButton *>(QStringLiteral("add")) : cancel)->click();
        });
    });
}

// The engine, model, language and subtitle pickers' widths in a view with room for all of them.
QList<int> pickerWidths(UiFixture &fixture)
{
    // Built anew on each call, so the view takes its texts from whichever translator is installed
    // at that moment.
    ContentView view(&fixture.model);
    view.resize(1600, 700);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return {};
    // Not reached if the window never appears: the caller then gets an empty list and notices by
    // its size.
    QList<int> widths;
    for (const QComboBox *picker :
         {view.enginePicker(), view.modelPicker(), view.languagePicker(), view.subtitlePicker()})
        widths.append(picker->width());
    return widths;
}

} // namespace

// Tests that need a model declare a UiFixture before the ContentView, so the view is destroyed
// first, while its model still stands. The view is driven through its widgets, and the results are
// read from the model, the settings and the URLs the fixture recorded as opened.
class TestContentView : public QObject
{
    Q_OBJECT

private slots:
    void transcribeDisabledForBlankText_data();
    void transcribeDisabledForBlankText();
    void returnSubmitsAndClears();
    void textThatIsNoLinkStaysAndIsExplained();
    void longPastedLinkIsKeptWhole();
    void returnAnywhereMeansTranscribe_data();
    void returnAnywhereMeansTranscribe();
    void drops_data();
    void drops();
    void dragLightsUpTheDropZone();
    void chooseFiles();
    void outputFolder();
    void outputFolderWithATilde();
    void outputButtonsFollowThePath();
    void openCreatesMissingFolder();
    void settingsPickers();
    void subtitlePicker();
    void skipSilenceFollowsTheEngine();
    void alsoSaveBoxes();
    void detailPaneFollowsSelection();
    void firstShowChecksToolsOnce();
    void sizes();
    void dropZoneShowsLongerTextsWhole();
    void pickersKeepTheirWidthBesideLongerLabels();
    void pickersMakeRoomForTheirWidestEntry();
    void severalLinksInTheField();
    void aDropOfManyFilesIsOneChangeOfTheList();
    void aDroppedFolderListsEveryMediaFileInOrder();
    void aLargeFolderIsAskedAboutFirst_data();
    void aLargeFolderIsAskedAboutFirst();
    void aFolderWithoutMediaSaysSoUntilTheNextInput_data();
    void aFolderWithoutMediaSaysSoUntilTheNextInput();
    void chooseFolder();
    void footerCountsTheWaitingJobs();
    void doneJobShowsItsLengthAndSpeed();
    void returnOnAFocusedLinkButton();
    void focusIsDrawn_data();
    void focusIsDrawn();
};

void TestContentView::transcribeDisabledForBlankText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("empty") << "" << false;
    // Blank means nothing but whitespace: spaces and tabs count as empty, while blanks around a
    // link do no harm.
    QTest::newRow("spaces") << "   " << false;
    QTest::newRow("tabs and spaces") << "\t \t" << false;
    QTest::newRow("link") << "youtu.be/abc" << true;
    QTest::newRow("link in spaces") << "  youtu.be/abc  " << true;
}

void TestContentView::transcribeDisabledForBlankText()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    UiFixture fixture;
    ContentView view(&fixture.model);
    view.linkField()->setText(text);
    QCOMPARE(view.transcribeButton()->isEnabled(), enabled);
}

void TestContentView::returnSubmitsAndClears()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    view.show();
    // Key presses and focus need a window on screen, so tests that type wait for it first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.linkField()->setFocus();

    // Blank text: Return still submits, the model ignores it, the field empties.
    QTest::keyClicks(view.linkField(), QStringLiteral("   "));
    QTest::keyClick(view.linkField(), Qt::Key_Return);
    QCOMPARE(fixture.model.jobs().size(), 0);
    QCOMPARE(view.linkField()->text(), QString());

    QTest::keyClicks(view.linkField(), QStringLiteral("  youtu.be/abc "));
    QTest::keyClick(view.linkField(), Qt::Key_Return);
    QCOMPARE(jobSources(fixture.model), QStringList{"https://youtu.be/abc"});
    QCOMPARE(view.linkField()->text(), QString());

    view.linkField()->setText(QStringLiteral("vimeo.com/42"));
    // The button takes the same way as Return: the link is added after the first one and the field
    // empties.
    view.transcribeButton()->click();
    QCOMPARE(jobSources(fixture.model), (QStringList{"https://youtu.be/abc", "https://vimeo.com/42"}));
    QCOMPARE(view.linkField()->text(), QString());
    // Emptying the field must switch the button off again, although no key was pressed.
    QVERIFY(!view.transcribeButton()->isEnabled());
}

void TestContentView::textThatIsNoLinkStaysAndIsExplained()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.linkField()->setFocus();
    QTest::keyClicks(view.linkField(), QStringLiteral("not a link at all"));
    QTest::keyClick(view.linkField(), Qt::Key_Return);
    QCOMPARE(fixture.model.jobs().size(), 0);
    // Unlike blank text, which is cleared away, text that cannot be used stays in the field for
    // the user to correct.
    QCOMPARE(view.linkField()->text(), QStringLiteral("not a link at all"));
    QVERIFY(view.noticeLabel()->isVisible());
    QCOMPARE(view.noticeLabel()->text(), QStringLiteral("\u201cnot a link at all\u201d is not a link or a file"));
}

void TestContentView::longPastedLinkIsKeptWhole()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Longer than a line edit keeps by default (32,767 characters).
    const QString link = QStringLiteral("https://example.com/watch?v=") + QString(40'000, u'a');
    // Pasted through the clipboard, the way a user brings in a long link, so the field's own limit
    // on length applies.
    QApplication::clipboard()->setText(link);
    view.linkField()->setFocus();
    view.linkField()->paste();
    // 28 characters of address and 40,000 letters make 40,028. A field with the default limit
    // would cut the text to 32,767, and the job would get a broken link.
    QCOMPARE(view.linkField()->text().size(), link.size());
    QTest::keyClick(view.linkField(), Qt::Key_Return);
    QCOMPARE(jobSources(fixture.model), QStringList{link});
}

void TestContentView::returnAnywhereMeansTranscribe_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("transcribes");

    // The key is stored as an int, a type that QtTest columns already know, and turned back into a
    // Qt::Key in the test.
    QTest::newRow("Return in a picker") << QStringLiteral("picker") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter in a picker") << QStringLiteral("picker") << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in the job list") << QStringLiteral("list") << int(Qt::Key_Return) << true;
    // From here on the focused widget has its own use for the key, or none, and Return there must
    // not submit the link.
    QTest::newRow("Return on a focused button") << QStringLiteral("button") << int(Qt::Key_Return) << false;
    QTest::newRow("Return on the check box") << QStringLiteral("checkbox") << int(Qt::Key_Return) << false;
    QTest::newRow("Return in the text area") << QStringLiteral("text") << int(Qt::Key_Return) << false;
}

void TestContentView::returnAnywhereMeansTranscribe()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, transcribes);

    UiFixture fixture;
    // One job has to exist, so that the list has a row and the detail pane a text area to focus.
    fixture.addLink(QStringLiteral("https://example.org/first"));
    ContentView view(&fixture.model);
    // Return on the focused button presses it. The scripted dialog answers with no files at once,
    // where a real one would wait for a user.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    view.setFileDialogs(std::move(dialogs));
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));

    QWidget *target = nullptr;
    if (focus == QLatin1String("picker"))
        target = view.modelPicker();
    else if (focus == QLatin1String("list"))
        target = view.jobList()->view();
    else if (focus == QLatin1String("button"))
        target = view.dropZone()->chooseButton();
    else if (focus == QLatin1String("checkbox"))
        target = view.translateBox();
    else
        target = view.jobDetail()->findChild<QWidget *>(QStringLiteral("text"));
    // The last branch finds the text area by its object name, and the lookup gives null if no
    // widget has that name.
    QVERIFY(target);
    const QStringList before = jobSources(fixture.model);

    // Blank link: "Transcribe" is off, so Return does nothing anywhere.
    view.linkField()->setText(QStringLiteral("  "));
    target->setFocus();
    // Focus moves through the event loop, so the test waits for it; a key sent earlier might meet
    // another widget.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(jobSources(fixture.model), before);

    view.linkField()->setText(QStringLiteral("vimeo.com/42"));
    QTest::keyClick(target, Qt::Key(key));
    // The list starts with one job. A row that transcribes ends with two and an empty field; one
    // that does not keeps one job and the text.
    const QStringList expected = transcribes ? before + QStringList{"https://vimeo.com/42"} : before;
    QCOMPARE(jobSources(fixture.model), expected);
    QCOMPARE(view.linkField()->text(), transcribes ? QString() : QStringLiteral("vimeo.com/42"));

    // In the link field Return submits once, by the field's own handling.
    view.linkField()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), view.linkField());
    view.linkField()->setText(QStringLiteral("youtu.be/abc"));
    QTest::keyClick(view.linkField(), Qt::Key(key));
    // One new job, not two: the field's own handling and the view's handling of Return elsewhere
    // must not both act on one key press.
    QCOMPARE(jobSources(fixture.model), expected + QStringList{"https://youtu.be/abc"});
}

void TestContentView::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("sources");

    const QList<QUrl> files{QUrl::fromLocalFile(QStringLiteral("/media/a.mov")),
                            QUrl::fromLocalFile(QStringLiteral("/media/b c.mp3")),
                            QUrl::fromLocalFile(QStringLiteral("/media/c.wav"))};
    // The drop gives one job per file in the order dropped, and a blank in a name is kept as it
    // is.
    QTest::newRow("three files") << files << QString() << true
                                 << QStringList{"/media/a.mov", "/media/b c.mp3", "/media/c.wav"};
    // A browser's link drag carries the URL and its text; the URL is used, once.
    QTest::newRow("web link") << QList<QUrl>{QUrl(QStringLiteral("https://www.youtube.com/watch?v=abc&t=10"))}
                              << QStringLiteral("https://www.youtube.com/watch?v=abc&t=10") << true
                              << QStringList{"https://www.youtube.com/watch?v=abc&t=10"};
    // The link's full text as sent: spaces and letters beyond ASCII percent-encoded.
    QTest::newRow("web link with a space and umlauts")
        << QList<QUrl>{QUrl(QStringLiteral("https://example.org/talks/a b/Grüße.mp4?q=ä"))} << QString() << true
        << QStringList{"https://example.org/talks/a%20b/Gr%C3%BC%C3%9Fe.mp4?q=%C3%A4"};
    // The host is turned into its ASCII form, "xn--bcher-kva", in the link the job holds.
    QTest::newRow("web link with an international domain")
        << QList<QUrl>{QUrl(QStringLiteral("https://bücher.example/v/1"))} << QString() << true
        << QStringList{"https://xn--bcher-kva.example/v/1"};
    // Dropped text is treated like typed text: blanks and the line break go, and the scheme is
    // added.
    QTest::newRow("plain text") << QList<QUrl>() << QStringLiteral("  vimeo.com/42\n") << true
                                << QStringList{"https://vimeo.com/42"};
    QTest::newRow("path as text") << QList<QUrl>() << QStringLiteral("/media/d.mkv") << true
                                  << QStringList{"/media/d.mkv"};
    // Among several links, words that are none are passed over without spoiling the rest: three
    // links come out of four lines and pieces.
    QTest::newRow("several links as text")
        << QList<QUrl>()
        << QStringLiteral("https://example.org/1\nnot a link\nhttps://example.org/2 https://example.org/3\n") << true
        << QStringList{"https://example.org/1", "https://example.org/2", "https://example.org/3"};
    QTest::newRow("nothing usable") << QList<QUrl>() << QString() << false << QStringList();
}

void TestContentView::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QStringList, sources);

    UiFixture fixture;
    ContentView view(&fixture.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    // Bytes of a type the view has no use for, so the refused drop does carry something and is not
    // merely empty.
    if (urls.isEmpty() && text.isEmpty())
        data.setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02"));

    // Made after the view is built and shown, so it counts only the signals that the drag and the
    // drop cause.
    QSignalSpy modelChanges(&fixture.model, &AppModel::changed);
    // Sent before the drop, as in a real drag, where a widget sees the pointer come in first.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &drop);
    QCOMPARE(jobSources(fixture.model), sources);
    // Acceptance is reported back to the program the drag came from, so it must be right even when
    // no job results.
    QCOMPARE(drop.isAccepted(), accepted);
    if (!accepted)
        QCOMPARE(modelChanges.size(), 0);
    // Every job came from a call of its own: each file job holds exactly one file, in drop order.
    for (const auto &job : fixture.model.jobs())
        QCOMPARE(job->stage(), Stage::queued());
    // The batch's first job gets selected, not the last one added.
    if (!sources.isEmpty())
        QCOMPARE(fixture.model.selection(), fixture.model.jobs().first()->id());
}

void TestContentView::dragLightsUpTheDropZone()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/media/a.mov"))});
    // The view receives the event, yet the drop zone lights up: the whole view takes drops and the
    // zone only shows it.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(view.dropZone()->isTargeted());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&view, &leave);
    // Leaving without a drop has to put the light out, or the zone would stay lit with no drag
    // above it.
    QVERIFY(!view.dropZone()->isTargeted());

    // Data that cannot be used is refused on entry, so the zone never promises a drop that would
    // come to nothing.
    QMimeData unusable;
    unusable.setData(QStringLiteral("application/octet-stream"), QByteArray("x"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &unusable, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &refused);
    QVERIFY(!refused.isAccepted());
    QVERIFY(!view.dropZone()->isTargeted());
}

void TestContentView::chooseFiles()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The view takes over the dialogs. The plain pointer lets the test change the answers later
    // and is good only while the view keeps them.
    ScriptedDialogs *script = dialogs.get();
    view.setFileDialogs(std::move(dialogs));

    // No files are set yet, which is a cancelled dialog: the click must add no job.
    view.dropZone()->chooseButton()->click();
    QCOMPARE(fixture.model.jobs().size(), 0);

    script->files = {QUrl::fromLocalFile(QStringLiteral("/media/a.mov")),
                     QUrl::fromLocalFile(QStringLiteral("/media/b.mp3"))};
    view.dropZone()->chooseButton()->click();
    QCOMPARE(jobSources(fixture.model), (QStringList{"/media/a.mov", "/media/b.mp3"}));

    QVERIFY(FileDialogs::mediaFilters().first().contains(QLatin1String("*.opus")));
    QCOMPARE(FileDialogs::mediaFilters().last(), QStringLiteral("All files (*)"));
}

void TestContentView::outputFolder()
{
    UiFixture fixture;
    const QByteArray oldHome = qgetenv("HOME");
    const QString home = fixture.path(QStringLiteral("home"));
    QDir().mkpath(home);
    // QDir takes the home folder from HOME on Unix. It is set before the view is built, so the
    // view shortens its paths against this folder.
    qputenv("HOME", home.toLocal8Bit());

    Settings::setOutputDirectory(home + QStringLiteral("/Movies/Talks"));
    ContentView view(&fixture.model);
    QCOMPARE(view.outputPath()->fullText(), QStringLiteral("~/Movies/Talks"));
    QCOMPARE(ContentView::abbreviatedPath(home), QStringLiteral("~"));
    // "x/y" is glued to the home path without a slash, which names a neighbour such as
    // "/tmp/homex/y". A plain comparison of the beginnings would wrongly shorten it.
    QCOMPARE(ContentView::abbreviatedPath(home + QStringLiteral("x/y")), home + QStringLiteral("x/y"));
    QCOMPARE(ContentView::abbreviatedPath(QStringLiteral("/srv/media")), QStringLiteral("/srv/media"));

    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs *script = dialogs.get();
    view.setFileDialogs(std::move(dialogs));
    // The scripted answer is still unset, so this is a cancel: the dialog opens at the stored
    // folder, and the setting stays as it was.
    view.changeButton()->click();
    QCOMPARE(script->folderStart, home + QStringLiteral("/Movies/Talks"));
    QCOMPARE(script->folderTitle, QStringLiteral("Choose Where to Save"));
    QCOMPARE(Settings::outputDirectory(), home + QStringLiteral("/Movies/Talks"));

    script->folder = QStringLiteral("/srv/media/a very long folder name that will not fit/transcripts");
    view.changeButton()->click();
    QCOMPARE(Settings::outputDirectory(), *script->folder);
    // The label follows the new choice at once. The folder is outside home, so it appears in full.
    QCOMPARE(view.outputPath()->fullText(), *script->folder);

    // Too narrow: shortened in the middle, keeping the start and the end.
    ElidedLabel narrow;
    narrow.setFullText(*script->folder);
    // Half the width the text needs, measured in the label's own font, forces it to be shortened
    // whatever font the platform has.
    narrow.resize(narrow.fontMetrics().horizontalAdvance(*script->folder) / 2, narrow.sizeHint().height());
    narrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&narrow));
    const QString shown = narrow.text();
    // U+2026 is the single ellipsis character, not three dots.
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(QLatin1String("/srv")));
    QVERIFY(shown.endsWith(QLatin1String("transcripts")));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&narrow);
    QVERIFY(accessible);
    // Shortening is for the eye only: a screen reader still gets the whole path as the label's
    // name.
    QCOMPARE(accessible->text(QAccessible::Name), *script->folder);

    qputenv("HOME", oldHome);
}

// A stored "~/x" is the same folder to "Open", to the folder chooser and to the jobs: the
// home folder's "x", never a folder named "~" where the program was started.
void TestContentView::outputFolderWithATilde()
{
    UiFixture fixture;
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldWork = QDir::currentPath();
    const QString home = fixture.path(QStringLiteral("home"));
    const QString work = fixture.path(QStringLiteral("work"));
    QDir().mkpath(home);
    QDir().mkpath(work);
    qputenv("HOME", home.toLocal8Bit());
    // The working folder is empty and known, so a "~" wrongly taken as a relative name would turn
    // up in it as a folder.
    QVERIFY(QDir::setCurrent(work));

    Settings::setOutputDirectory(QStringLiteral("~/Talks"));
    ContentView view(&fixture.model);
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs *script = dialogs.get();
    view.setFileDialogs(std::move(dialogs));
    view.openOutputFolder();
    view.changeButton()->click();
    // Noted now and checked only after the old folder and HOME are back, because a failing check
    // returns at once and would leave both changed for later tests.
    const bool madeTilde = QFileInfo::exists(work + QStringLiteral("/~"));
    QDir::setCurrent(oldWork);
    qputenv("HOME", oldHome);

    QCOMPARE(fixture.urls.opened, QList<QUrl>{QUrl::fromLocalFile(home + QStringLiteral("/Talks"))});
    QVERIFY(QFileInfo(home + QStringLiteral("/Talks")).isDir());
    QVERIFY(!madeTilde);
    // The folder chooser starts at the expanded path, while the label goes on showing the short
    // "~/Talks".
    QCOMPARE(script->folderStart, home + QStringLiteral("/Talks"));
    QCOMPARE(view.outputPath()->fullText(), QStringLiteral("~/Talks"));
}

void TestContentView::outputButtonsFollowThePath()
{
    UiFixture fixture;
    Settings::setOutputDirectory(QStringLiteral("/srv/out"));
    ContentView view(&fixture.model);
    view.resize(1000, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // A short path: "Change…" right after it, "Open" right after that, the space at the end.
    const QRect path = view.outputPath()->geometry();
    const QRect change = view.changeButton()->geometry();
    const QRect open = view.openButton()->geometry();
    // Up to 12 pixels may lie between neighbours. More would mean that free space had crept in
    // between them.
    const int gap = 2 * 6;
    QCOMPARE(view.outputPath()->text(), QStringLiteral("/srv/out"));
    // QRect::right() is the last column inside the rectangle, so a widget that follows without
    // overlap must begin beyond it.
    QVERIFY2(change.left() > path.right() && change.left() - path.right() <= gap,
             qPrintable(QStringLiteral("%1 %2").arg(path.right()).arg(change.left())));
    QVERIFY(open.left() > change.right() && open.left() - change.right() <= gap);
    // More than half of the row lies free behind "Open": in a view 1000 pixels wide, the button
    // ends before column 500.
    QVERIFY(view.width() - open.right() > view.width() / 2);

    // A path longer than the row: shortened in the middle, both buttons still in view.
    const QString longPath = QStringLiteral("/srv/") + QString(300, QLatin1Char('x')) + QStringLiteral("/end");
    Settings::setOutputDirectory(longPath);
    view.hide();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The label can shorten its text only once the layout has given it a width, so the check waits
    // for that.
    QTRY_VERIFY2(view.outputPath()->text().endsWith(QLatin1String("xx/end")), qPrintable(view.outputPath()->text()));
    QVERIFY(view.outputPath()->text().startsWith(QLatin1String("/srv/xx")));
    QVERIFY(view.outputPath()->text().contains(QChar(0x2026)));
    // A long path must give way to the buttons. If the label insisted on its full width, they
    // would be pushed out of the window.
    QVERIFY(view.openButton()->geometry().right() < view.width());
    QVERIFY(view.changeButton()->geometry().left() > view.outputPath()->geometry().right());
}

void TestContentView::openCreatesMissingFolder()
{
    UiFixture fixture;
    // Three levels are missing, so making only the last folder would not be enough.
    const QString folder = fixture.path(QStringLiteral("not/there/yet"));
    Settings::setOutputDirectory(folder);
    ContentView view(&fixture.model);
    view.openButton()->click();
    QVERIFY(QDir(folder).exists());
    // The fixture notes the URL instead of opening it. The folder has to exist by then, as a file
    // manager cannot show a missing one.
    QCOMPARE(fixture.urls.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void TestContentView::settingsPickers()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    // Entries are compared by the id in their data, not by their text, which a translation
    // changes.
    QCOMPARE(view.modelPicker()->currentData().toString(), QStringLiteral("turbo"));
    QCOMPARE(view.languagePicker()->currentData().toString(), QStringLiteral("auto"));
    QVERIFY(!view.translateBox()->isChecked());
    // The models, a separator and "Manage Models…".
    QCOMPARE(view.modelPicker()->count(), Settings::models().size() + 2);
    QCOMPARE(view.languagePicker()->count(), Settings::languages().size());

    const int tiny = view.modelPicker()->findData(QStringLiteral("tiny"));
    view.modelPicker()->setCurrentIndex(tiny);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user.
    // The test therefore emits it, and that is what gets the choice stored.
    emit view.modelPicker()->activated(tiny);
    QCOMPARE(Settings::whisperModel(), QStringLiteral("tiny"));

    const int last = view.languagePicker()->count() - 1;
    view.languagePicker()->setCurrentIndex(last);
    emit view.languagePicker()->activated(last);
    // This relies on the picker listing the languages in the order of Settings::languages(), with
    // the last entry at the last index.
    QCOMPARE(Settings::language(), Settings::languages().last().code);

    view.translateBox()->click();
    QCOMPARE(Settings::translateToEnglish(), true);

    // A new window reads what is stored.
    ContentView again(&fixture.model);
    QCOMPARE(again.modelPicker()->currentData().toString(), QStringLiteral("tiny"));
    QVERIFY(again.translateBox()->isChecked());
}

void TestContentView::subtitlePicker()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    QComboBox *picker = view.subtitlePicker();
    QCOMPARE(picker->count(), Settings::subtitleOptions().size());
    // The entry shown at the start is the default, found by its id; the text and the name for
    // screen readers are checked apart from it.
    QCOMPARE(picker->currentData().toString(), Settings::kSubtitlesAsMade.toString());
    QCOMPARE(picker->currentText(), QStringLiteral("As Whisper makes them"));
    QCOMPARE(picker->accessibleName(), QStringLiteral("Subtitle lines"));

    const int shortLines = picker->findData(QStringLiteral("short"));
    picker->setCurrentIndex(shortLines);
    // As with the other pickers, activated() marks a choice made by the user; moving the index
    // alone does not.
    emit picker->activated(shortLines);
    QCOMPARE(Settings::subtitleLines(), QStringLiteral("short"));
    ContentView again(&fixture.model);
    QCOMPARE(again.subtitlePicker()->currentText(), QStringLiteral("Short: 42 characters, 2 lines"));

    // A stored id the catalog does not have shows, and runs as, the default.
    Settings::setSubtitleLines(QStringLiteral("huge"));
    // Only a new view is checked here. With the unknown id it has to fall back to the default
    // entry and not to an empty picker.
    ContentView third(&fixture.model);
    QCOMPARE(third.subtitlePicker()->currentData().toString(), Settings::kSubtitlesAsMade.toString());
}

void TestContentView::skipSilenceFollowsTheEngine()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    QCheckBox *box = view.skipSilenceBox();
    // Off by default, and OpenAI whisper, the default engine, has no way to do it.
    QCOMPARE(Settings::engine(), QStringLiteral("whisper"));
    QVERIFY(!box->isChecked());
    // The box is greyed out, not hidden, and the tool tip checked next tells the user which
    // engines could do it.
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->toolTip(), QStringLiteral("Whisper cannot skip silence; whisper.cpp and faster-whisper can"));

    const int cpp = view.enginePicker()->findData(QStringLiteral("whisper-cpp"));
    view.enginePicker()->setCurrentIndex(cpp);
    emit view.enginePicker()->activated(cpp);
    // Changing the engine reaches the box in the same call, without a pass through the event loop.
    QVERIFY(box->isEnabled());
    QVERIFY(!box->toolTip().contains(QStringLiteral("cannot")));
    box->click();
    QCOMPARE(Settings::skipSilence(), true);
    ContentView again(&fixture.model);
    // The stored choice is shown because the stored engine is now whisper.cpp, which can skip
    // silence.
    QVERIFY(again.skipSilenceBox()->isChecked());

    // Back to whisper: shown off, but the choice stays for the engines that can.
    const int whisper = view.enginePicker()->findData(QStringLiteral("whisper"));
    view.enginePicker()->setCurrentIndex(whisper);
    emit view.enginePicker()->activated(whisper);
    QVERIFY(!box->isEnabled());
    QVERIFY(!box->isChecked());
    // What the box shows and what is stored part ways here on purpose: reading the box instead of
    // the setting would lose the user's choice.
    QCOMPARE(Settings::skipSilence(), true);
}

void TestContentView::alsoSaveBoxes()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    // Each box is found by the object name "alsoSave-" plus the format's id, so renaming an id
    // also changes the name to look for.
    auto *json = view.findChild<QCheckBox *>(QStringLiteral("alsoSave-json"));
    auto *csv = view.findChild<QCheckBox *>(QStringLiteral("alsoSave-csv"));
    const auto *formats = view.findChild<QLabel *>(QStringLiteral("outputFormats"));
    QVERIFY(json && csv && formats);
    // Off by default: the jobs write what the engine writes.
    QVERIFY(!json->isChecked() && !csv->isChecked());
    QCOMPARE(json->accessibleName(), QStringLiteral("Also save JSON"));
    QCOMPARE(formats->text(), QStringLiteral("Output: MP3 \u00b7 TXT \u00b7 SRT \u00b7 VTT"));

    // CSV is clicked before JSON, yet the stored list reads json, csv: the order is fixed and does
    // not follow the clicks.
    csv->click();
    QCOMPARE(Settings::alsoSave(), QStringList{"csv"});
    json->click();
    QCOMPARE(Settings::alsoSave(), (QStringList{"json", "csv"}));
    // The label lists the extra formats after the four usual ones, in the same fixed order as the
    // setting.
    QCOMPARE(formats->text(), QStringLiteral("Output: MP3 \u00b7 TXT \u00b7 SRT \u00b7 VTT \u00b7 JSON \u00b7 CSV"));
    // What the next job to start takes.
    QCOMPARE(JobOptions::resolve(RunOptions()).alsoSave, (QStringList{"json", "csv"}));

    // Another window shows the same choice; a change from elsewhere reaches this one.
    ContentView again(&fixture.model);
    QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("alsoSave-json"))->isChecked());
    // Changed behind the view's back, through the shared preferences. The boxes have to follow
    // without being clicked.
    Preferences::shared().setAlsoSave({});
    QVERIFY(!json->isChecked() && !csv->isChecked());
}

void TestContentView::detailPaneFollowsSelection()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    // The pane is a stack of pages. With no job, the current page is one that does not contain the
    // job detail; isAncestorOf() also holds when the detail sits deeper in its page.
    QVERIFY(!view.detailPane()->currentWidget()->isAncestorOf(view.jobDetail()));
    const auto first = fixture.addFile(QStringLiteral("one.mov"));
    QVERIFY(view.detailPane()->currentWidget()->isAncestorOf(view.jobDetail()));
    // No selection was set by hand, so the first job added to an empty list is selected and shown.
    QCOMPARE(view.jobDetail()->job(), first);
    const auto second = fixture.addFile(QStringLiteral("two.mov"));
    fixture.model.setSelection(second->id());
    QCOMPARE(view.jobDetail()->job(), second);
    fixture.model.remove(second);
    // Removing the selected job moves the selection to the one that is left, so the pane does not
    // go on showing a removed job.
    QCOMPARE(view.jobDetail()->job(), first);
    fixture.model.remove(first);
    QVERIFY(!view.detailPane()->currentWidget()->isAncestorOf(view.jobDetail()));
}

void TestContentView::firstShowChecksToolsOnce()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    QVERIFY(!fixture.model.toolsChecked());
    view.show();
    // The check starts with the first show and ends later, so the result is awaited and not
    // expected at once.
    QTRY_VERIFY(fixture.model.toolsChecked());
    // The tools are missing, so the setup sheet is asked for.
    QVERIFY(fixture.model.showSetup());

    // Cleared by hand, as if the user had closed the sheet, so that a second check asking for it
    // again would be noticed.
    fixture.model.setShowSetup(false);
    view.hide();
    ContentView second(&fixture.model);
    second.show();
    // Something that must not happen cannot be waited for, so the event loop gets 50 ms in which a
    // second check could show itself.
    QTest::qWait(50);
    QVERIFY(!fixture.model.showSetup());
}

void TestContentView::sizes()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    // Small screens: the content fits a 640x480 window (its menu and toolbar included).
    QVERIFY(view.minimumSizeHint().width() <= 640);
    // The limits of the splitter's two sides: the list stays between 240 and 400 pixels, and the
    // detail pane keeps at least 380.
    QCOMPARE(view.jobList()->minimumWidth(), 240);
    QCOMPARE(view.jobList()->maximumWidth(), 400);
    QCOMPARE(view.detailPane()->minimumWidth(), 380);
    QCOMPARE(view.dropZone()->height(), 84);
    view.resize(1000, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // At a width of 1000 both sides have room, so the list opens at its preferred 280 and is not
    // squeezed by the pane's 380.
    QCOMPARE(view.splitter()->sizes().first(), 280);
}

void TestContentView::dropZoneShowsLongerTextsWhole()
{
    // A translation's texts can wrap to more lines than the box's height holds in English: the
    // box grows to show them.
    DropZone zone;
    // The long name stands for a long translation: it goes into the zone's text and makes it wrap
    // without any translator.
    zone.setEngineName(QStringLiteral("faster-whisper (mit einem sehr langen Namen, wie ihn eine "
                                      "\u00dcbersetzung haben k\u00f6nnte)"));
    zone.resize(420, zone.height());
    zone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zone));
    // 84 is the zone's height with its English texts, as sizes() checks. The growth comes after a
    // layout pass, hence the wait.
    QTRY_VERIFY(zone.height() > 84);
    for (const QLabel *label : zone.findChildren<QLabel *>()) {
        // Only a label that wraps needs more height when it gets narrower, so the others say
        // nothing about this.
        if (!label->wordWrap())
            continue;
        // The label must be at least as tall as its text needs at the width it got, or the last
        // lines would be cut off.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
        // The label has to lie inside the zone as well: one that is tall enough could still stick
        // out at the bottom.
        QVERIFY2(zone.rect().contains(label->geometry()), qPrintable(label->text()));
    }
}

void TestContentView::pickersKeepTheirWidthBesideLongerLabels()
{
    // The pickers' boxes are as wide as their English labels leave them room for; a longer
    // label takes its own room, not its picker's (whose longer entries may widen it).
    UiFixture fixture;
    const QList<int> english = pickerWidths(fixture);
    // Four widths prove that the window was shown; a failed wait returns an empty list, and the
    // loop below would then check nothing.
    QCOMPARE(english.size(), 4);
    // Only texts in the "ContentView" context get longer, which covers the labels beside the
    // pickers.
    LongerTranslator translator({QStringLiteral("ContentView")});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QList<int> longer = pickerWidths(fixture);
    // Taken out before the checks, so that one that fails cannot leave it installed for the tests
    // that follow.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(longer.size(), english.size());
    // At least as wide, not equally wide, because longer entries are allowed to widen a picker.
    for (qsizetype index = 0; index < english.size(); ++index)
        QVERIFY2(longer.at(index) >= english.at(index), qPrintable(QString::number(index)));
}

void TestContentView::pickersMakeRoomForTheirWidestEntry()
{
    // A translated entry can be longer than any English one: with room in the row, the picker
    // shows it whole.
    FixedTranslator translator(
        {{"Language", "Auto-detect", QStringLiteral("Автоопределение языка по первым тридцати секундам")}});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The checks below may return early, so a guard removes the translator. Declared after the
    // translator and before the view, it runs once the view is gone and while the translator still
    // exists.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    UiFixture fixture;
    ContentView view(&fixture.model);
    view.resize(1600, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (const QComboBox *picker :
         {view.enginePicker(), view.modelPicker(), view.languagePicker(), view.subtitlePicker()}) {
        QComboBox whole;
        whole.setFont(picker->font());
        // A plain combo box with the same font and entries tells how wide the widest entry is, so
        // the test needs no pixel number that depends on the font.
        whole.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (int index = 0; index < picker->count(); ++index)
            whole.addItem(picker->itemText(index));
        QVERIFY2(picker->width() >= whole.sizeHint().width(), qPrintable(picker->accessibleName()));
    }
}

void TestContentView::severalLinksInTheField()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Pasted text keeps its line breaks in the field only as far as the field allows; blanks
    // separate the links either way.
    view.linkField()->setText(
        QStringLiteral("https://example.org/1\nhttps://example.org/2  example\thttps://example.org/3"));
    QTest::keyClick(view.linkField(), Qt::Key_Return);
    // A line break, blanks and a tab all separate, and the lone word "example" between two links
    // is dropped.
    QCOMPARE(jobSources(fixture.model),
             (QStringList{"https://example.org/1", "https://example.org/2", "https://example.org/3"}));
    QVERIFY(view.linkField()->text().isEmpty());

    view.linkField()->setText(QStringLiteral(" vimeo.com/42 "));
    // Here the button submits instead of Return, and a single link without a scheme is still
    // completed.
    view.transcribeButton()->click();
    QCOMPARE(jobSources(fixture.model).last(), QStringLiteral("https://vimeo.com/42"));
}

// A drop is one batch however many files it holds, and a link among them keeps its place: the
// list changes once, so the views do their work once, not once per file.
void TestContentView::aDropOfManyFilesIsOneChangeOfTheList()
{
    constexpr int kFiles = 5000;
    UiFixture fixture;
    ContentView view(&fixture.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QList<QUrl> urls;
    for (int i = 0; i < kFiles; ++i) {
        urls.append(QUrl::fromLocalFile(fixture.path(QStringLiteral("clip %1.mov").arg(i))));
        // The link goes in right after file number 2500, so 2501 files stand before it and its
        // index is 2501.
        if (i == kFiles / 2)
            urls.append(QUrl(QStringLiteral("https://example.org/watch?v=middle")));
    }
    QMimeData data;
    data.setUrls(urls);

    // The spies begin after the view is shown, so the counts belong to the drop alone.
    QSignalSpy inserted(&fixture.model.listedJobs(), &ListedJobs::inserted);
    QSignalSpy removed(&fixture.model.listedJobs(), &ListedJobs::removed);
    QSignalSpy modelChanges(&fixture.model, &AppModel::changed);
    // Called directly instead of through events; single files need no reading of folders, so the
    // list is complete on return.
    QVERIFY(view.handleDrop(&data));

    QCOMPARE(inserted.size(), 1);
    // The signal carries the first row and the number of rows: one block from row 0 with 5001
    // jobs, the files and the link.
    QCOMPARE(inserted.first().at(0).value<qsizetype>(), qsizetype(0));
    QCOMPARE(inserted.first().at(1).value<qsizetype>(), qsizetype(kFiles + 1));
    QCOMPARE(removed.size(), 0);
    // Other changes, such as one of the selection, may come as signals of their own. Only those
    // that say the list itself changed are counted, and there must be exactly one.
    const auto listChanges = std::count_if(modelChanges.cbegin(), modelChanges.cend(), [](const QList<QVariant> &args) {
        return args.at(0).value<AppModel::Changes>().testAnyFlags(AppModel::Change::JobsAppended
                                                                  | AppModel::Change::Jobs);
    });
    QCOMPARE(listChanges, 1);
    QCOMPARE(fixture.model.jobs().size(), qsizetype(kFiles + 1));
    // Index 2501 is the link: it was not moved to the end or the front when the files were added
    // as a batch.
    QCOMPARE(fixture.model.jobs().at(kFiles / 2 + 1)->source().isUrl(), true);
    QCOMPARE(fixture.model.jobs().last()->title(), QStringLiteral("clip %1.mov").arg(kFiles - 1));
}

void TestContentView::aDroppedFolderListsEveryMediaFileInOrder()
{
    UiFixture fixture;
    const QDir root(fixture.path(QStringLiteral("semester")));
    QStringList expected;
    constexpr int kFolders = 20;
    constexpr int kFiles = 100;
    // The expected names are built by counting, so "week 2" has to come before "week 10" and "part
    // 2" before "part 10". Sorting as plain text would give another order.
    for (int folder = 1; folder <= kFolders; ++folder) {
        const QString week = QStringLiteral("week %1").arg(folder);
        QVERIFY(QDir().mkpath(root.filePath(week)));
        for (int file = 1; file <= kFiles; ++file) {
            const QString name = root.filePath(week + QStringLiteral("/part %1.mp4").arg(file));
            QFile media(name);
            QVERIFY(media.open(QIODevice::WriteOnly));
            expected << name;
        }
        // A text file and a hidden file lie in each folder. Neither may be listed, although the
        // hidden one has a media file's ending.
        QFile notes(root.filePath(week + QStringLiteral("/notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QFile hidden(root.filePath(week + QStringLiteral("/.part 0.mp4")));
        QVERIFY(hidden.open(QIODevice::WriteOnly));
    }
    // A link back to the top folder makes a circle: following it would list files twice or never
    // come to an end.
    QVERIFY(QFile::link(root.path(), root.filePath(QStringLiteral("week 1/back to the top"))));

    ContentView view(&fixture.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // So many files are asked about first; the answer adds them.
    FolderAnswer answer;
    // Connected before the drop, since the folder may be held back as soon as the event loop runs.
    answerFolderQuestion(&view, fixture.model, true, &answer);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(root.path()), QUrl::fromLocalFile(QStringLiteral("/media/after.mp3"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &drop);
    QVERIFY(drop.isAccepted());
    // The drop returns at once: the folder is read elsewhere and its jobs come in through the
    // event loop, the file after it last.
    QVERIFY(fixture.model.isAdding());
    QVERIFY(fixture.model.jobs().isEmpty());
    // The wait also covers the question, which is answered inside this event loop; the minute is
    // only an upper bound.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.model.isAdding(), 60'000);
    expected << QStringLiteral("/media/after.mp3");
    // The 2000 files come first and after.mp3 last, in the order of the dropped URLs, although the
    // single file needed no reading.
    QCOMPARE(jobSources(fixture.model), expected);
    QCOMPARE(view.jobList()->rows()->rowCount(), int(expected.size()));
    QCOMPARE(view.jobList()->rows()->jobAt(int(expected.size()) - 1)->title(), QStringLiteral("after.mp3"));
    QCOMPARE(fixture.model.selectedJob(), fixture.model.jobs().first());
    // The number is written the way the user's locale writes it, such as "2,000" in English, and
    // counts only the folder's files, not after.mp3.
    QCOMPARE(answer.asked,
             QStringLiteral("Add %1 files from \u201csemester\u201d?").arg(QLocale().toString(kFolders * kFiles)));
}

void TestContentView::aLargeFolderIsAskedAboutFirst_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("asks");
    // The limit itself still passes without a question; one file more brings it up. The rows use
    // the constant, so they move along with it.
    QTest::newRow("at the limit: no question") << int(FolderQuestion::kAskAboveFiles) << true << false;
    QTest::newRow("above it, Add") << int(FolderQuestion::kAskAboveFiles) + 1 << true << true;
    QTest::newRow("above it, Cancel") << int(FolderQuestion::kAskAboveFiles) + 1 << false << true;
}

// A typed "/" would otherwise queue every media file on the disk: nothing of a folder that
// large is listed before the user agrees, and Cancel adds none of it, while what was given
// after it still comes.
void TestContentView::aLargeFolderIsAskedAboutFirst()
{
    QFETCH(int, files);
    QFETCH(bool, add);
    QFETCH(bool, asks);
    UiFixture fixture;
    const QDir root(fixture.path(QStringLiteral("everything")));
    QVERIFY(QDir().mkpath(root.path()));
    // The files are empty: for listing them only the names matter.
    for (int file = 1; file <= files; ++file) {
        QFile media(root.filePath(QStringLiteral("%1.mp3").arg(file)));
        QVERIFY(media.open(QIODevice::WriteOnly));
    }
    ContentView view(&fixture.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    FolderAnswer answer;
    answerFolderQuestion(&view, fixture.model, add, &answer);
    // The folder comes in as text typed into the link field, where a drop brings it in
    // aldroppedFolderListsEveryMediaFileInOrder().
    view.linkField()->setText(root.path());
    QTest::keyClick(view.linkField(), Qt::Key_Return);
    // Added while the folder is still being read or asked about. It has to wait its turn behind
    // the folder and must survive a Cancel.
    fixture.model.add(QStringLiteral("/media/after.mp3"));
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.model.isAdding(), 60'000);
    // With Add, or with no question, all files and after.mp3 are listed; after Cancel only
    // after.mp3 is, so the size is 1.
    QCOMPARE(fixture.model.jobs().size(), (add ? files : 0) + 1);
    QCOMPARE(fixture.model.jobs().last()->title(), QStringLiteral("after.mp3"));
    if (!asks) {
        QVERIFY(answer.asked.isEmpty());
        // Without a question the other fields of the answer keep their starting values, so the
        // checks below would fail for no reason.
        return;
    }
    QCOMPARE(answer.asked, QStringLiteral("Add %1 files from \u201ceverything\u201d?").arg(QLocale().toString(files)));
    // Not even the file added after the folder was listed while the question was open, so the
    // order still holds.
    QCOMPARE(answer.listedWhenAsked, 0);
    // Return pressed without reading must not add thousands of files, so Cancel has to be the
    // default button.
    QVERIFY(answer.cancelWasDefault);
}

void TestContentView::aFolderWithoutMediaSaysSoUntilTheNextInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("typing in the field") << "typing";
    QTest::newRow("a link submitted") << "link";
    QTest::newRow("a file dropped") << "drop";
}

void TestContentView::aFolderWithoutMediaSaysSoUntilTheNextInput()
{
    QFETCH(QString, input);
    UiFixture fixture;
    // The folder exists and is empty, so the message is about missing media and not about a
    // missing folder.
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("papers"))));
    ContentView view(&fixture.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    NoticeLabel *notice = view.noticeLabel();
    QVERIFY(!notice->isVisible());
    ShowCounter shows;
    // Installed before the first message, so that its coming into view is counted as well.
    notice->installEventFilter(&shows);
    const QString message = QStringLiteral("No video or audio files in \u201cpapers\u201d");
    // Given to the model directly, not through the view, so the notice has to come from the model
    // telling the view.
    fixture.model.add(QList<QUrl>{QUrl::fromLocalFile(fixture.path(QStringLiteral("papers")))});
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->text(), message);
    QVERIFY(fixture.model.jobs().isEmpty());
    // The notice must not be a dialog that stops the user from going on.
    QVERIFY(!QApplication::activeModalWidget());

    // A screen reader reads the message itself, as text.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::Notification);
    QCOMPARE(read->text(QAccessible::Name), message);
    QVERIFY(read->textInterface());
    QCOMPARE(read->textInterface()->text(0, read->textInterface()->characterCount()), message);
    // Coming into view is what a screen reader announces (AT-SPI's "showing"): the same message
    // again comes into view again.
    QCOMPARE(shows.count, 1);
    fixture.model.add(QList<QUrl>{QUrl::fromLocalFile(fixture.path(QStringLiteral("papers")))});
    // A widget that is already visible gets no new Show event, so the second count proves that the
    // notice was hidden and shown again.
    QTRY_COMPARE(shows.count, 2);
    QCOMPARE(notice->text(), message);

    // It outlasts the old few seconds, and goes with the next input.
    QTest::qWait(4500);
    QVERIFY(notice->isVisible());
    // Three ways to give new input, one for each data row, and each of them has to take the
    // message away.
    if (input == QLatin1String("typing")) {
        QTest::keyClicks(view.linkField(), QStringLiteral("h"));
    } else if (input == QLatin1String("link")) {
        view.linkField()->setText(QStringLiteral("https://example.com/watch?v=1"));
        view.submitLink();
    } else {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(fixture.path(QStringLiteral("talk.mp4")))});
        QVERIFY(view.handleDrop(&data));
    }
    // Checked without waiting: the notice has to be gone by the time the input has been handled.
    QVERIFY(!notice->isVisible());
}

void TestContentView::chooseFolder()
{
    UiFixture fixture;
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("talks"))));
    QFile media(fixture.path(QStringLiteral("talks/one.webm")));
    QVERIFY(media.open(QIODevice::WriteOnly));
    ContentView view(&fixture.model);
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs *script = dialogs.get();
    view.setFileDialogs(std::move(dialogs));

    // The folder is still unset, so the first click is a cancel: the title is noted, and no job is
    // added.
    view.dropZone()->chooseFolderButton()->click();
    QCOMPARE(fixture.model.jobs().size(), 0);
    QCOMPARE(script->folderTitle, QStringLiteral("Choose a Folder to Transcribe"));
    script->folder = fixture.path(QStringLiteral("talks"));
    view.dropZone()->chooseFolderButton()->click();
    // A folder is read outside the click and its jobs arrive through the event loop, so the test
    // waits for them.
    QTRY_COMPARE(jobSources(fixture.model), QStringList{fixture.path(QStringLiteral("talks/one.webm"))});
}

void TestContentView::footerCountsTheWaitingJobs()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    fixture.addFile(QStringLiteral("a.wav"));
    fixture.addFile(QStringLiteral("b.wav"));
    // This job is already at work, so the footer must leave it out: three jobs, two of them
    // waiting.
    fixture.addFile(QStringLiteral("c.wav"))->setStage(Stage::transcribing());
    QTRY_COMPARE(view.jobList()->footer()->fullText(), QStringLiteral("2 waiting"));
    // A cancelled job stays in the list but no longer waits, which leaves only b.wav to count.
    fixture.model.cancel(fixture.model.jobs().first());
    QTRY_COMPARE(view.jobList()->footer()->fullText(), QStringLiteral("1 waiting"));
}

void TestContentView::doneJobShowsItsLengthAndSpeed()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    const auto job = fixture.addFile(QStringLiteral("a.wav"));
    job->setMediaSeconds(12 * 60 + 34);
    QVERIFY(view.jobDetail());
    auto *summary = view.jobDetail()->findChild<QLabel *>(QStringLiteral("summary"));
    QVERIFY(summary);
    job->setStage(Stage::transcribing());
    // While the job runs there is no result to sum up, so the label is hidden.
    QTRY_VERIFY(summary->isHidden());
    // Set before the stage changes to done, so that the time is known when the summary is made.
    job->setWorkSeconds(3 * 60 + 10);
    job->setStage(Stage::done());
    // 754 seconds of audio in 190 seconds of work is 3.968 times real time. The text says 3.9, so
    // the figure is cut after one digit and not rounded to 4.0.
    QTRY_COMPARE(summary->text(), QStringLiteral("\u00b7 12:34 of audio in 3:10 \u00b7 3.9\u00d7 real time"));
    QVERIFY(!summary->isHidden());
}

void TestContentView::returnOnAFocusedLinkButton()
{
    UiFixture fixture;
    const QString folder = fixture.path(QStringLiteral("out"));
    Settings::setOutputDirectory(folder);
    ContentView view(&fixture.model);
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs *script = dialogs.get();
    view.setFileDialogs(std::move(dialogs));
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));

    view.changeButton()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), view.changeButton());
    QTest::keyClick(view.changeButton(), Qt::Key_Return);
    // The start folder is filled in only when the chooser was asked for, so it proves that Return
    // pressed the button. The dialog's answer is a cancel, which keeps the folder for the next
    // step.
    QCOMPARE(script->folderStart, folder);

    view.openButton()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), view.openButton());
    // Enter on the number pad is another key than Return and carries a modifier, so it is tested
    // as well.
    QTest::keyClick(view.openButton(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(fixture.urls.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void TestContentView::focusIsDrawn_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("job list") << QStringLiteral("list");
    QTest::newRow("text pane") << QStringLiteral("text");
    QTest::newRow("link button") << QStringLiteral("link");
}

void TestContentView::focusIsDrawn()
{
    QFETCH(QString, target);

    UiFixture fixture;
    fixture.addFile(QStringLiteral("talk.mp4"));
    ContentView view(&fixture.model);
    view.resize(900, 640);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // The casts give the branches of the conditional one common type, as the widgets are of
    // different classes.
    QWidget *widget = target == QLatin1String("list")   ? static_cast<QWidget *>(view.jobList()->view())
                      : target == QLatin1String("text") ? static_cast<QWidget *>(view.jobDetail()->textPane())
                                                        : static_cast<QWidget *>(view.changeButton());

    view.linkField()->setFocus();
    // The picture without focus must not be taken too early, or both pictures would show the ring
    // and be equal.
    QTRY_VERIFY(!widget->hasFocus());
    const QImage unfocused = widget->grab().toImage();
    // Focus given as if by the Tab key, the case in which a keyboard user has to see where they
    // are.
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QImage focused = widget->grab().toImage();
    // Any difference in pixels will do: how focus looks is left to the widget and the style.
    QVERIFY(focused != unfocused);

    // The ring is drawn over the widget, yet is no element of the accessible tree.
    if (auto *ring = widget->findChild<FocusRing *>()) {
        // Reached only for widgets that have a FocusRing; one that draws its focus in another way
        // is done with the comparison above.
        QVERIFY(ring->isVisible());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        // Each accessible child is compared by its object, so a screen reader will not come across
        // the ring as an element without meaning.
        for (int child = 0; child < accessible->childCount(); ++child)
            QVERIFY(accessible->child(child)->object() != ring);
        view.linkField()->setFocus();
        // When the focus goes elsewhere the ring must go too, or two places would seem to have it.
        QTRY_VERIFY(!ring->isVisible());
    }
}

// Widgets need a QApplication, which this macro creates; the tests of the tools make do with the
// GUI-less one.
QTEST_MAIN(TestContentView)
#include "tst_contentview.moc"

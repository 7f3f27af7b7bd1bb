// SPDX-License-Identifier: MIT
#include "job/job.h"
#include "job/transcripttext.h"
#include "longertranslator.h"
#include "outputs/outputformats.h"
#include "pipeline/loopscan.h"
#include "testfiles.h"
#include "ui/contentview.h"
#include "ui/elidedlabel.h"
#include "ui/jobdetail.h"
#include "ui/joblist.h"
#include "ui/textpane.h"
#include "uifixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <limits>

using Progress = std::optional<double>;
// Columns of a data table and QFETCH go through Qt's meta-type system, so both types have to be
// declared to it.
Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(Progress)

namespace {

// These are the indexes of the tab bar and also the values of the model's detailTab(), so the two
// must keep the same order.
constexpr int kTranscriptTab = 0;
constexpr int kLogTab = 1;

// Searches all levels below the view by object name and type, and returns null if nothing fits.
// Renaming an object in the views means renaming it here.
template<typename T>
T *part(const QWidget &view, const char *name)
{
    return view.findChild<T *>(QLatin1String(name));
}

// The text the pane shows: its text, or its placeholder while it has none.
// A segment of two seconds.
TranscriptSegment segment(double start, const QString &text)
{
    // The start shows up as the time in the transcript: segment(10, "Thank you.") reads "[00:10]
    // Thank you.".
    return TranscriptSegment{start, start + 2.0, text, {}};
}

// Text and placeholder look the same in the result. A test that must know the pane is really empty
// has to read text() and placeholderText() itself, as anotherJobShowsItsOwnText() does.
QString shownText(const JobDetail &detail)
{
    const auto *text = part<TextPane>(detail, "text");
    return text->text().isEmpty() ? text->placeholderText() : text->text();
}

// Visibility is asked relative to the parent, so this also works in tests that never show the
// window. A hidden label counts as empty text.
QString visibleText(const QLabel *label)
{
    return label->isVisibleTo(label->parentWidget()) ? label->text() : QString();
}

// Catches the drag a widget starts: Qt makes it a child of its source.
class DragCatcher final : public QObject
{
public:
    explicit DragCatcher(QWidget *source) { source->installEventFilter(this); }

    // The cast waits until here: when ChildAdded arrives the child is still being constructed and
    // is no more than a QObject, so a cast to QDrag in the filter would give null.
    QDrag *drag() const { return qobject_cast<QDrag *>(m_child.data()); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            m_child = static_cast<QChildEvent *>(event)->child();
        // The event is only watched; returning true would keep it from the button.
        return false;
    }

private:
    // A QPointer, because the drag can be deleted while the catcher lives; drag() then returns
    // null instead of a dangling pointer.
    QPointer<QObject> m_child;
};

} // namespace

class TestJobDetail : public QObject
{
    Q_OBJECT

private slots:
    // A slot whose name ends in _data fills the table for the slot of the same name without it,
    // which then runs once for each row.
    void showsEachStage_data();
    void showsEachStage();
    void percentage_data();
    void percentage();
    void languageInStageLine();
    void stageLineIsOneLine();
    void fileRow();
    void fileButtonsDragTheirFile_data();
    void fileButtonsDragTheirFile();
    void fileRowFitsTheNarrowestPane_data();
    void fileRowFitsTheNarrowestPane();
    void longTextsAreElided();
    void accessibleNames();
    void refreshesDoNotRenameAnything();
    void copyText_data();
    void copyText();
    void loopWarningShowsTheRepeatedLine();
    void actionButtonCallsTheModel();
    void tabsFollowTheModel();
    void tabListIsNamedForWhatItHolds();
    void tabsHoldTheirNames_data();
    void tabsHoldTheirNames();
    void tabFollowsTheJobsState();
    void alreadyFailedJobKeepsTheTab();
    void logAppendsAndStartsOverAfterACut();
    void transcriptResetIsShownWhole();
    void anotherJobShowsItsOwnText_data();
    void anotherJobShowsItsOwnText();
    void textIsSelectableFromTheKeyboard();
    void zoomIsRemembered();
    void manyChangesMakeOneUpdate();
    void autoScroll();
};

// An empty action means that the button must be hidden. "bar" is true for the three stages in
// which work is going on.
void TestJobDetail::showsEachStage_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("queued") << Stage::queued() << "Cancel" << false << "Waiting in queue\u2026";
    QTest::newRow("downloading") << Stage::downloading() << "Cancel" << true << "Preparing audio\u2026";
    QTest::newRow("converting") << Stage::converting() << "Cancel" << true << "Preparing audio\u2026";
    QTest::newRow("transcribing") << Stage::transcribing() << "Cancel" << true
                                  << "Loading Whisper model\u2026 (the first run downloads it)";
    QTest::newRow("done") << Stage::done() << "" << false << "";
    QTest::newRow("failed") << Stage::failed(QStringLiteral("no audio")) << "Retry" << false
                            << "Something went wrong \u2014 see the Log tab.";
    QTest::newRow("cancelled") << Stage::cancelled() << "Retry" << false << "";
}

void TestJobDetail::showsEachStage()
{
    QFETCH(Stage, stage);
    QFETCH(QString, action);
    QFETCH(bool, bar);
    QFETCH(QString, placeholder);

    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    // As the queue gives them when the job starts: the default engine.
    if (stage.kind() != Stage::Kind::Queued)
        job->setOptions(JobOptions::resolve({}));
    job->setStage(stage);
    // On the transcript tab, where the placeholder shows (a failed job opens on its log).
    fixture.model.setDetailTab(Stage::Kind::Failed, kTranscriptTab);
    // Made after the stage is set, so this tests how a job is first shown; other tests change a
    // job that is already on show.
    JobDetail detail(&fixture.model);
    detail.setJob(job);

    QCOMPARE(part<ElidedLabel>(detail, "title")->fullText(), QStringLiteral("talk.mov"));
    // The fixture finds no tools, so a queued file job says which ones it waits for.
    const QString label = stage.kind() == Stage::Kind::Queued ? QStringLiteral("Waiting for whisper and ffmpeg")
                                                              : stage.label();
    // fullText() is the whole line, while text() may hold a version shortened to fit.
    QCOMPARE(part<ElidedLabel>(detail, "stage")->fullText(), label);
    QCOMPARE(visibleText(part<QLabel>(detail, "percent")), QString());
    const auto *button = part<QPushButton>(detail, "action");
    // A hidden button becomes an empty string, to match the empty action in the table. The window
    // is not shown, hence isVisibleTo() and not isVisible().
    QCOMPARE(button->isVisibleTo(&detail) ? button->text() : QString(), action);
    QCOMPARE(part<QProgressBar>(detail, "progress")->isVisibleTo(&detail), bar);
    QCOMPARE(part<QWidget>(detail, "files")->isVisibleTo(&detail), false);
    QCOMPARE(shownText(detail), placeholder);
    // Without a value an active job shows a busy bar.
    if (bar)
        QCOMPARE(part<QProgressBar>(detail, "progress")->maximum(), 0);
}

void TestJobDetail::percentage_data()
{
    QTest::addColumn<Progress>("progress");
    QTest::addColumn<QString>("shown");

    QTest::newRow("none") << Progress() << "";
    // Percentages are cut, not rounded: 45.6 gives 45 and 99.9 gives 99, so "100%" appears only
    // when the work is through.
    QTest::newRow("0.456") << Progress(0.456) << "\u00b7 45%";
    QTest::newRow("1.0") << Progress(1.0) << "\u00b7 100%";
    QTest::newRow("0") << Progress(0.0) << "\u00b7 0%";
    QTest::newRow("0.999") << Progress(0.999) << "\u00b7 99%";
    // From here on the values are not finite or lie outside 0 to 1, and no percentage is shown.
    // They must be caught before a conversion to int, which C++ leaves undefined for a number that
    // does not fit, such as 1e300.
    QTest::newRow("NaN") << Progress(std::numeric_limits<double>::quiet_NaN()) << "";
    QTest::newRow("inf") << Progress(std::numeric_limits<double>::infinity()) << "";
    QTest::newRow("-inf") << Progress(-std::numeric_limits<double>::infinity()) << "";
    QTest::newRow("1e300") << Progress(1e300) << "";
    QTest::newRow("-0.5") << Progress(-0.5) << "";
}

void TestJobDetail::percentage()
{
    QFETCH(Progress, progress);
    QFETCH(QString, shown);

    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    // An active stage is needed here: a finished job shows no percentage, whatever the value.
    job->setStage(Stage::transcribing());
    job->setProgress(progress);
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    QCOMPARE(visibleText(part<QLabel>(detail, "percent")), shown);
    // Whatever the value, the bar is drawn without trouble.
    detail.resize(500, 400);
    // grab() draws the widget into a pixmap without showing a window, so the bar is really painted
    // with the odd values.
    QVERIFY(!detail.grab().isNull());
}

void TestJobDetail::languageInStageLine()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    QCOMPARE(visibleText(part<QLabel>(detail, "language")), QString());

    job->setStage(Stage::done());
    // Set so that there is a percentage to leave out; the last check would prove nothing without
    // it.
    job->setProgress(1.0);
    job->setDetectedLanguage(QStringLiteral("German"));
    // A change to a job reaches the detail only when the event loop runs, so this waits. The check
    // after it needs no wait, as the same refresh covers both.
    QTRY_COMPARE(visibleText(part<QLabel>(detail, "language")), QStringLiteral("\u00b7 Language: German"));
    // A finished job shows no percentage, whatever its progress.
    QCOMPARE(visibleText(part<QLabel>(detail, "percent")), QString());
}

void TestJobDetail::stageLineIsOneLine()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    // Three kinds of line break, each of which has to become a single space. "\r\n" counts as one
    // break, so "data\r\nfound" must not get two spaces.
    job->setStage(Stage::failed(QStringLiteral("ffmpeg exited with code 1:\nInvalid data\r\nfound\u2029here")));
    QTRY_COMPARE(part<ElidedLabel>(detail, "stage")->fullText(),
                 QStringLiteral("Failed: ffmpeg exited with code 1: Invalid data found here"));
}

void TestJobDetail::fileRow()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::transcribing());
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    const auto *row = part<QWidget>(detail, "files");
    // Reads the buttons in the order of the layout and skips hidden ones. It looks afresh at each
    // call, which lets QTRY_COMPARE repeat it until the row has changed.
    const auto buttons = [&] {
        QStringList shown;
        for (int i = 0; i < row->layout()->count(); ++i) {
            const auto *button = qobject_cast<QPushButton *>(row->layout()->itemAt(i)->widget());
            if (button && button->isVisibleTo(row))
                shown << button->text();
        }
        return shown;
    };

    const QString folder = fixture.path(QStringLiteral("talk"));
    const QString mp3 = folder + QStringLiteral("/talk.mp3");
    // The test writes none of these files: the buttons follow from what the job has been told, not
    // from what is on the disk.
    job->setOutputDir(QUrl::fromLocalFile(folder));
    job->setMp3(QUrl::fromLocalFile(mp3));
    QTRY_VERIFY(row->isVisibleTo(&detail));
    QCOMPARE(buttons(), (QStringList{"Show in Folder", "MP3"}));

    // The MP3 was set first, yet TXT goes before it: the order is fixed and does not follow the
    // order of arrival. "Copy Text" comes with the text file.
    job->addOutput(OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(folder + QStringLiteral("/talk.txt"))});
    // Copy SRT only with an SRT to copy.
    QTRY_COMPARE(buttons(), (QStringList{"Show in Folder", "TXT", "MP3", "Copy Text"}));
    job->addOutput(OutputFile{QStringLiteral("srt"), QUrl::fromLocalFile(folder + QStringLiteral("/talk.srt"))});
    job->addOutput(OutputFile{QStringLiteral("vtt"), QUrl::fromLocalFile(folder + QStringLiteral("/talk.vtt"))});
    QTRY_COMPARE(buttons(), (QStringList{"Show in Folder", "TXT", "SRT", "VTT", "MP3", "Copy Text", "Copy SRT"}));
    QPushButton *mp3Button = nullptr;
    // Looked up only now, after the last change to the row.
    for (QPushButton *button : row->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("MP3"))
            mp3Button = button;
    }
    QVERIFY(mp3Button);
    QCOMPARE(mp3Button->toolTip(), mp3);
    mp3Button->click();
    // The fixture keeps a list of the URLs that were opened, and the click is seen by that.
    QCOMPARE(fixture.urls.opened, QList<QUrl>{QUrl::fromLocalFile(mp3)});
}

void TestJobDetail::fileButtonsDragTheirFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");

    QTest::newRow("TXT") << "TXT"
                         << "talk.txt";
    QTest::newRow("SRT") << "SRT"
                         << "talk.srt";
    QTest::newRow("VTT") << "VTT"
                         << "talk.vtt";
    QTest::newRow("MP3") << "MP3"
                         << "talk.mp3";
}

void TestJobDetail::fileButtonsDragTheirFile()
{
    QFETCH(QString, button);
    QFETCH(QString, file);

    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    const QString folder = fixture.path(QStringLiteral("talk"));
    job->setOutputDir(QUrl::fromLocalFile(folder));
    job->setMp3(QUrl::fromLocalFile(folder + QStringLiteral("/talk.mp3")));
    // For these three formats the id is also the file's extension, so one string serves for both.
    for (const QString format : {QStringLiteral("txt"), QStringLiteral("srt"), QStringLiteral("vtt")})
        job->addOutput(OutputFile{format, QUrl::fromLocalFile(folder + QStringLiteral("/talk.") + format)});
    job->setStage(Stage::done());
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    detail.show();
    // The mouse events below are sent to a real, laid-out button, so the window has to be up
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QPushButton *source = nullptr;
    for (QPushButton *candidate : part<QWidget>(detail, "files")->findChildren<QPushButton *>()) {
        if (candidate->text() == button)
            source = candidate;
    }
    QVERIFY(source);
    // The click and the drag must both give this one URL.
    const QUrl url = QUrl::fromLocalFile(folder + QLatin1Char('/') + file);

    // A press that goes nowhere is a click: the file opens.
    QTest::mouseClick(source, Qt::LeftButton);
    QCOMPARE(fixture.urls.opened, QList<QUrl>{url});
    // Emptied so that the last check sees only what the drag opens.
    fixture.urls.opened.clear();

    // A press that moves past the drag distance drags the file out, and opens nothing.
    DragCatcher catcher(source);
    const QPoint start = source->rect().center();
    QTest::mousePress(source, Qt::LeftButton, {}, start);
    // Made by hand, so that it carries the held left button and a local position two pixels beyond
    // the drag distance: with a distance of 10 it lies 12 pixels to the right of the press.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() + 2, 0),
                     source->mapToGlobal(start), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(source, &move);
    // sendEvent() returns only after the button has handled the move, so the drag must have been
    // made by now.
    QVERIFY(catcher.drag());
    QCOMPARE(catcher.drag()->mimeData()->urls(), QList<QUrl>{url});
    // The format in which file managers and other programs take dropped files.
    QVERIFY(catcher.drag()->mimeData()->hasFormat(QStringLiteral("text/uri-list")));
    // The release falls on the button again, where it would normally finish a click. After a drag
    // it must open nothing, and the button must not stay pressed.
    QTest::mouseRelease(source, Qt::LeftButton, {}, start);
    QVERIFY(!source->isDown());
    QCOMPARE(fixture.urls.opened, QList<QUrl>());
}

void TestJobDetail::fileRowFitsTheNarrowestPane_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("smallest window") << QSize(640, 480);
    QTest::newRow("first size") << QSize(820, 639);
    // An empty size stands for the view's own minimum, which is known only once the view exists.
    QTest::newRow("window minimum") << QSize();
}

void TestJobDetail::fileRowFitsTheNarrowestPane()
{
    // The real window at the size given, the list at its widest and every file button shown:
    // each button gets the size it asks for, inside the pane, on top of no other.
    QFETCH(QSize, window);
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    const QString folder = fixture.path(QStringLiteral("talk"));
    job->setOutputDir(QUrl::fromLocalFile(folder));
    // Goes through the formats the program itself lists, so a new format widens the row in this
    // test too.
    for (const OutputFormat &format : OutputFormats::all())
        job->addOutput(
            OutputFile{format.id, QUrl::fromLocalFile(folder + QStringLiteral("/talk.") + format.extension)});
    job->setMp3(QUrl::fromLocalFile(folder + QStringLiteral("/talk.mp3")));
    job->setStage(Stage::done());
    // Selecting the job is what makes the view's detail show it.
    fixture.model.setSelection(job->id());

    ContentView view(&fixture.model);
    if (window.isEmpty())
        window = view.minimumSize();
    // A widget cannot be made smaller than its minimum, so that is lowered to the size under test
    // where it is larger. boundedTo() takes the smaller value of each side and so never raises the
    // minimum.
    view.setMinimumSize(view.minimumSize().boundedTo(window));
    view.resize(window);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The list gets as much as its maximum allows, which leaves the detail the least room it can
    // have at this window size.
    view.splitter()->setSizes({view.jobList()->maximumWidth(), window.width()});
    JobDetail *detail = view.jobDetail();
    QVERIFY(detail);
    const auto *row = part<QWidget>(*detail, "files");
    QTRY_VERIFY(row->isVisible());

    // The area inside the layout's margins, in the detail's coordinates; the buttons are mapped
    // into the same ones below.
    const QRect pane = detail->rect().marginsRemoved(detail->layout()->contentsMargins());
    QList<QRect> taken;
    const QList<QPushButton *> buttons = row->findChildren<QPushButton *>();
    // Makes sure there is something to test: the loop below would pass without a single button.
    QVERIFY(buttons.size() >= 6);
    for (const QPushButton *button : buttons) {
        QVERIFY2(button->isVisible(), qPrintable(button->text()));
        const QRect placed(button->mapTo(detail, QPoint(0, 0)), button->size());
        // A layout short of room can squeeze a button below its size hint, which would cut its
        // text.
        QVERIFY2(button->width() >= button->sizeHint().width() && button->height() >= button->sizeHint().height(),
                 qPrintable(button->text()));
        QVERIFY2(pane.contains(placed), qPrintable(button->text()));
        // Each button is compared with those placed before it, the third with the first and
        // second, so each pair is tested once.
        for (const QRect &other : std::as_const(taken))
            QVERIFY2(!other.intersects(placed), qPrintable(button->text()));
        taken << placed;
    }
}

void TestJobDetail::longTextsAreElided()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    const QString message = QStringLiteral("ffmpeg exited with code 1: ") + QString(40, QLatin1Char('x'))
                            + QStringLiteral(" the end of a long message");
    job->setStage(Stage::failed(message));
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    // Narrow enough that neither the failure message nor the long titles below fit on one line.
    detail.resize(420, 400);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    const QChar ellipsis(0x2026);

    // A failure message is cut at its end; its whole text is the tooltip and the description.
    auto *stage = part<ElidedLabel>(detail, "stage");
    // The text is shortened once the label knows its width, so this waits for the layout.
    QTRY_VERIFY(stage->text().endsWith(ellipsis));
    QVERIFY(stage->text().startsWith(QLatin1String("Failed: ffmpeg")));
    QCOMPARE(stage->toolTip(), QStringLiteral("Failed: ") + message);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stage);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Failed: ") + message);

    auto *title = part<ElidedLabel>(detail, "title");
    // The title's text() holds the line break the label has put in, so splitting it gives the
    // lines as they are shown.
    const auto lines = [&] {
        return title->text().split(QLatin1Char('\n'));
    };
    // Measured with the title's own font against the width inside its margins; one line that is
    // too wide is enough to fail.
    const auto fits = [&] {
        for (const QString &line : lines()) {
            if (title->fontMetrics().horizontalAdvance(line) > title->contentsRect().width())
                return false;
        }
        return true;
    };
    // A long title takes two lines, the second shortened in the middle: its end stays.
    const QString words = QStringLiteral("A very long title of a recorded meeting about the budget of next year "
                                         "and the one after, with questions from the floor, part two.mov");
    job->setTitle(words);
    // Wait for the new title first: until then the lines would still be those of the old one.
    QTRY_COMPARE(title->fullText(), words);
    QCOMPARE(lines().size(), 2);
    QVERIFY(lines().at(1).contains(ellipsis));
    QVERIFY(lines().at(1).endsWith(QLatin1String("two.mov")));
    QVERIFY(fits());
    QCOMPARE(title->toolTip(), words);
    // A screen reader gets the whole title, without the ellipsis or the line break that are there
    // only for the eye.
    QCOMPARE(QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name), words);

    // A pasted link has no spaces: it breaks anywhere rather than being cut.
    const QString link = QStringLiteral("https://www.example.com/watch?v=") + QString(120, QLatin1Char('a'))
                         + QStringLiteral("&t=42");
    job->setTitle(link);
    QTRY_COMPARE(title->fullText(), link);
    QCOMPARE(lines().size(), 2);
    QVERIFY(lines().at(0).startsWith(QLatin1String("https://www.example.com/watch")));
    // Start and end of the link must both be there, although it has no space at which a line could
    // break.
    QVERIFY(lines().at(1).endsWith(QLatin1String("&t=42")));
    QVERIFY(fits());

    // A short title is one line, whole.
    job->setTitle(QStringLiteral("talk.mov"));
    // text() and not fullText(): what is displayed must have neither a break nor an ellipsis.
    QTRY_COMPARE(title->text(), QStringLiteral("talk.mov"));
}

void TestJobDetail::accessibleNames()
{
    UiFixture fixture;
    // Two jobs with the same title and one with another between them, to show how rows with equal
    // names are numbered.
    const auto first = fixture.addFile(QStringLiteral("talk.mp4"));
    fixture.addFile(QStringLiteral("other.mp4"));
    const auto second = fixture.addFile(QStringLiteral("talk.mp4"));
    second->setStage(Stage::transcribing());
    second->setProgress(0.456);
    const QString folder = fixture.path(QStringLiteral("talk"));
    second->setOutputDir(QUrl::fromLocalFile(folder));
    second->addOutput(OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(folder + QStringLiteral("/talk.txt"))});
    second->setMp3(QUrl::fromLocalFile(folder + QStringLiteral("/talk.mp3")));
    fixture.model.setSelection(second->id());
    ContentView view(&fixture.model);
    view.resize(1000, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Returns an empty name when there is no accessible interface, so a missing interface fails
    // the checks as a missing name does.
    const auto name = [](QObject *object) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    // Rows with the same title are told apart; a row tells its stage and progress.
    const QAbstractItemModel *rows = view.jobList()->view()->model();
    // The numbers count jobs with the same title, not rows: the third row is "2 of 2", and the
    // title that occurs once has no number.
    QCOMPARE(rows->index(0, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("talk.mp4, 1 of 2"));
    QCOMPARE(rows->index(1, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("other.mp4"));
    QCOMPARE(rows->index(2, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("talk.mp4, 2 of 2"));
    // The description cuts the percentage as the detail does, so 0.456 is 45%.
    QCOMPARE(rows->index(2, 0).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Transcribing\u2026 45%"));
    QCOMPARE(rows->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Waiting for whisper and ffmpeg"));
    Q_UNUSED(first);

    // Every icon, the split view and its handle have names.
    for (const QLabel *label : view.findChildren<QLabel *>()) {
        // Only labels that show a picture and can be seen need a name here; a text label is read
        // by its text.
        if (!label->pixmap().isNull() && label->isVisible())
            QVERIFY2(!name(const_cast<QLabel *>(label)).isEmpty(), qPrintable(label->objectName()));
    }
    QCOMPARE(name(view.splitter()), QStringLiteral("Jobs and details"));
    // Handle 1 lies between the two parts. A QSplitter also has a handle 0, before its first
    // widget, but that one is always hidden.
    QCOMPARE(name(view.splitter()->handle(1)), QStringLiteral("Job list width"));

    // The file row reads in the order it shows: left to right, line by line.
    JobDetail *detail = view.jobDetail();
    QTRY_VERIFY(part<QWidget>(*detail, "files")->isVisible());
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(part<QWidget>(*detail, "files"));
    QStringList read;
    QList<QPoint> places;
    // The index order of the accessible children is the order in which a screen reader goes
    // through them.
    for (int index = 0; index < row->childCount(); ++index) {
        QAccessibleInterface *child = row->child(index);
        // Hidden buttons are still children of the row and are marked invisible, so they have to
        // be skipped.
        if (child->state().invisible)
            continue;
        read << child->text(QAccessible::Name);
        places << child->rect().topLeft();
    }
    QCOMPARE(read, (QStringList{QStringLiteral("Show in Folder"), QStringLiteral("TXT"), QStringLiteral("MP3"),
                                QStringLiteral("Copy Text")}));
    for (qsizetype index = 1; index < places.size(); ++index) {
        const QPoint before = places.at(index - 1);
        const QPoint after = places.at(index);
        // The next button is either further down or on the same line and further right. Both
        // comparisons are strict, so two buttons in the same place fail.
        QVERIFY(after.y() > before.y() || (after.y() == before.y() && after.x() > before.x()));
    }
}

namespace {

// The objects whose accessible name changed, as assistive technology hears of it.
QList<QObject *> g_renamed;

// The handler is a plain function pointer without a context argument, so what it records has to go
// into a variable at file level.
void recordRename(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::NameChanged)
        g_renamed << event->object();
}

} // namespace

void TestJobDetail::refreshesDoNotRenameAnything()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::transcribing());
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    detail.resize(500, 400);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));

    // Names given while the window was being built do not count, so the list is emptied only after
    // it is up.
    g_renamed.clear();
    QAccessible::installUpdateHandler(recordRename);
    // Parts of Qt send such events only while accessibility is active, so without this the test
    // could pass for want of events.
    QAccessible::setActive(true);
    for (int step = 1; step <= 8; ++step) {
        job->setProgress(step / 10.0);
        // The bar counts in thousandths: step 3 is a progress of 0.3 and a value of 300. Waiting
        // for each value gives each step its own refresh; otherwise the eight changes could be
        // shown as one.
        QTRY_COMPARE(part<QProgressBar>(detail, "progress")->value(), step * 100);
    }
    // The active flag and the handler belong to the whole process, so both are put back before the
    // next test.
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(g_renamed, QList<QObject *>());
}

// The test puts "before" on the clipboard first. A row that expects it says that a file that is
// gone or is not UTF-8 must leave the clipboard as it was, not empty it.
void TestJobDetail::copyText_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("clipboard");

    const QString text = QStringLiteral("Copy Text");
    QTest::newRow("readable") << text << QByteArray("Gr\xc3\xbc\xc3\x9f Gott.\n") << true
                              << QStringLiteral("Grüß Gott.\n");
    QTest::newRow("deleted") << text << QByteArray("gone") << false << QStringLiteral("before");
    // The byte 0xff never occurs in UTF-8, so this file cannot be decoded.
    QTest::newRow("not UTF-8") << text << QByteArray("bad \xff\xfe bytes") << true << QStringLiteral("before");
    const QString srt = QStringLiteral("Copy SRT");
    const QByteArray cue("1\n00:00:00,000 --> 00:00:02,000\nGr\xc3\xbc\xc3\x9f Gott.\n\n");
    QTest::newRow("SRT readable") << srt << cue << true << QString::fromUtf8(cue);
    QTest::newRow("SRT deleted") << srt << cue << false << QStringLiteral("before");
    QTest::newRow("SRT not UTF-8") << srt << QByteArray("1\nbad \xff\xfe bytes\n") << true << QStringLiteral("before");
}

void TestJobDetail::copyText()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, clipboard);

    // The file the button copies holds `content`; the other one something else, so a button
    // that copies the wrong file shows.
    UiFixture fixture;
    const bool copiesSrt = button == QLatin1String("Copy SRT");
    const QString txt = fixture.path(QStringLiteral("talk.txt"));
    const QString srt = fixture.path(QStringLiteral("talk.srt"));
    QVERIFY(TestFiles::writeFile(copiesSrt ? srt : txt, content));
    QVERIFY(TestFiles::writeFile(copiesSrt ? txt : srt, "the other file\n"));
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::done());
    job->addOutput(OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(txt)});
    job->addOutput(OutputFile{QStringLiteral("srt"), QUrl::fromLocalFile(srt)});
    // The transcript on the screen differs from both files, so a button that copies it instead of
    // the file is found out.
    job->setSegments({segment(0, QStringLiteral("what the screen shows"))});
    // Removed only after the job has been given the file, so the button is still there to be
    // pressed.
    if (!exists)
        QVERIFY(QFile::remove(copiesSrt ? srt : txt));

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    QPushButton *copy = nullptr;
    for (QPushButton *candidate : detail.findChildren<QPushButton *>()) {
        if (candidate->text() == button)
            copy = candidate;
    }
    // The button must be offered in each row, even when its file has been deleted.
    QVERIFY(copy && copy->isVisibleTo(&detail));
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestJobDetail::loopWarningShowsTheRepeatedLine()
{
    // Two lines of talk, then Whisper says "Thank you." every five seconds for a minute.
    const QList<TranscriptSegment> talk = {segment(0, QStringLiteral("Welcome to the show.")),
                                           segment(4, QStringLiteral("Let's begin."))};
    QList<TranscriptSegment> segments = talk;
    // From 10 to 65 in steps of five: twelve equal lines, the first of them at [00:10].
    for (int seconds = 10; seconds < 70; seconds += 5)
        segments.append(segment(seconds, QStringLiteral("Thank you.")));
    const QString transcript = TranscriptText::of(segments);
    // The loop comes from the real scan, so its warning and its place belong to these segments.
    const std::optional<TranscriptLoop> loop = LoopScan::find(segments);
    QVERIFY(loop);

    UiFixture fixture;
    const auto normal = fixture.addFile(QStringLiteral("normal.mov"));
    normal->setStage(Stage::done());
    normal->setSegments(talk);
    const auto looped = fixture.addFile(QStringLiteral("looped.mov"));
    looped->setStage(Stage::done());
    looped->setSegments(segments);
    looped->appendLog(loop->warning());
    looped->setLoop(loop);
    // Starts on the log, so that the button further down has to change the tab as well as select
    // the line.
    fixture.model.setDetailTab(kLogTab);

    JobDetail detail(&fixture.model);
    detail.resize(600, 500);
    detail.setJob(normal);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    auto *row = part<QWidget>(detail, "loop");
    QVERIFY(!row->isVisibleTo(&detail));

    detail.setJob(looped);
    // No wait is needed: setJob() shows the new job before it returns, while later changes to a
    // job come with the event loop.
    QVERIFY(row->isVisibleTo(&detail));
    const auto *warning = part<QLabel>(detail, "loopWarning");
    QCOMPARE(warning->text(), loop->warning());
    QCOMPARE(warning->accessibleName(), loop->warning());
    auto *tabs = part<QTabBar>(detail, "tabs");
    // The place of the row is settled only by the next layout, hence the wait. The warning must
    // stand above the tabs.
    QTRY_VERIFY(row->geometry().bottom() < tabs->geometry().top());

    part<QPushButton>(detail, "showLoop")->click();
    QCOMPARE(fixture.model.detailTab(), kTranscriptTab);
    QCOMPARE(tabs->currentIndex(), kTranscriptTab);
    auto *text = part<TextPane>(detail, "text");
    QCOMPARE(text->text(), transcript);
    // The first of the repeated lines is selected, with its time and without its line break.
    QCOMPARE(text->selectedText(), QStringLiteral("[00:10]  Thank you."));
    // The focus moves on to the text, so the keyboard works on the selected line straight away.
    QTRY_VERIFY(text->hasFocus());

    // Back to a job without a loop: the line goes.
    detail.setJob(normal);
    QVERIFY(!row->isVisibleTo(&detail));
}

// Follows one button through both of its uses. Cancelling changes the job itself, while retrying
// puts a new job in its place: there is still one job in the list, but it is another object, and
// it is selected.
void TestJobDetail::actionButtonCallsTheModel()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    auto *button = part<QPushButton>(detail, "action");
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    button->click();
    // The model cancels a waiting job at once; only the text of the button changes later.
    QCOMPARE(job->stage(), Stage::cancelled());

    QTRY_COMPARE(button->text(), QStringLiteral("Retry"));
    button->click();
    QCOMPARE(fixture.model.jobs().size(), 1);
    QVERIFY(fixture.model.jobs().first() != job);
    QCOMPARE(fixture.model.selection(), fixture.model.jobs().first()->id());
}

void TestJobDetail::tabsFollowTheModel()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::transcribing());
    job->appendLog(QStringLiteral("$ whisper talk.mp3"));
    job->appendSegment(segment(0, QStringLiteral("Hello there.")));
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    auto *tabs = part<QTabBar>(detail, "tabs");
    QCOMPARE(tabs->currentIndex(), kTranscriptTab);
    QCOMPARE(shownText(detail), QStringLiteral("[00:00]  Hello there.\n"));

    tabs->setCurrentIndex(kLogTab);
    // The model has the new tab as soon as the bar changes, while the text follows with the next
    // refresh.
    QCOMPARE(fixture.model.detailTab(), kLogTab);
    QTRY_COMPARE(shownText(detail), QStringLiteral("$ whisper talk.mp3\n"));

    // The other direction: a change in the model moves the tab bar, and with it the text.
    fixture.model.setDetailTab(kTranscriptTab);
    QTRY_COMPARE(tabs->currentIndex(), kTranscriptTab);
    QCOMPARE(shownText(detail), QStringLiteral("[00:00]  Hello there.\n"));
    // Any value other than 0 is the log.
    fixture.model.setDetailTab(7);
    QTRY_COMPARE(tabs->currentIndex(), kLogTab);
}

void TestJobDetail::tabsHoldTheirNames_data()
{
    QTest::addColumn<bool>("longer");
    QTest::newRow("English") << false;
    QTest::newRow("longer words") << true;
}

void TestJobDetail::tabsHoldTheirNames()
{
    QFETCH(bool, longer);
    // Lengthens only the texts of JobDetail, by a tail that the test can recognise.
    LongerTranslator translator({QStringLiteral("JobDetail")});
    if (longer)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    UiFixture fixture;
    JobDetail detail(&fixture.model);
    // The tab names are taken when the detail is made, so the translator can go again at once; the
    // names keep their longer form, as the loop below checks.
    QCoreApplication::removeTranslator(&translator);
    detail.setJob(fixture.addFile(QStringLiteral("talk.mov")));
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));

    // Each tab shows its whole name inside the bar, however long the language makes it.
    const auto *tabs = part<QTabBar>(detail, "tabs");
    for (int index = 0; index < tabs->count(); ++index) {
        const QString name = tabs->tabText(index);
        // Proves that the row tests what it says: the tail is there in the longer case and only
        // then.
        QCOMPARE(name.endsWith(LongerTranslator::kTail), longer);
        const QRect place = tabs->tabRect(index);
        // A tab that had no room would lie partly outside the bar.
        QVERIFY2(tabs->rect().contains(place), qPrintable(name));
        // Strictly wider than the words alone, so that the tab has some space around its name.
        QVERIFY2(place.width() > tabs->fontMetrics().horizontalAdvance(name), qPrintable(name));
    }
}

void TestJobDetail::tabListIsNamedForWhatItHolds()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    auto *tabs = part<QTabBar>(detail, "tabs");
    // On the log, so that a list named after its first tab or after the current one would be
    // caught.
    fixture.model.setDetailTab(kLogTab);
    QTRY_COMPARE(tabs->currentIndex(), kLogTab);

    // The list is named for what it is whichever tab is current; each tab keeps its own name.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Transcript or log"));
    QCOMPARE(list->childCount(), 2);
    const QStringList names = {QStringLiteral("Transcript"), QStringLiteral("Log")};
    // Walks down to each tab and back again. Assistive technology goes both ways, so parent, index
    // and child must agree, and asking twice for the same child must give the same interface.
    for (int index = 0; index < list->childCount(); ++index) {
        QAccessibleInterface *tab = list->child(index);
        QVERIFY(tab);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), names.at(index));
        QCOMPARE(tab->state().selected, index == kLogTab);
        QCOMPARE(tab->parent(), list);
        QCOMPARE(list->indexOfChild(tab), index);
        QCOMPARE(list->child(index), tab);
        const QRect place = tab->rect();
        QVERIFY(!place.isEmpty());
        // rect() and childAt() both use screen coordinates, so the middle of a tab must lead back
        // to that tab.
        QCOMPARE(list->childAt(place.center().x(), place.center().y()), tab);
    }

    // Pressing a tab the way a screen reader does switches to it.
    QAccessibleInterface *transcript = list->child(kTranscriptTab);
    QAccessibleActionInterface *press = transcript->actionInterface();
    QVERIFY(press);
    // Goes through the accessible action and not a mouse click; the change must still reach the
    // model through the tab bar.
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fixture.model.detailTab(), kTranscriptTab);
    QVERIFY(transcript->state().selected);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Transcript or log"));
}

// Follows three jobs through their stages. The tab is remembered for groups of stages and not for
// each job: here the log for running and failed jobs, the transcript for finished ones. Each
// selection therefore depends on the choices made further up, so the order of the steps matters.
void TestJobDetail::tabFollowsTheJobsState()
{
    UiFixture fixture;
    ContentView view(&fixture.model);
    const auto first = fixture.addFile(QStringLiteral("one.mov"));
    const auto second = fixture.addFile(QStringLiteral("two.mov"));
    const auto done = fixture.addFile(QStringLiteral("three.mov"));
    done->setStage(Stage::done());
    first->setStage(Stage::transcribing());
    // Nothing was selected by hand: the first job added is the one the view shows.
    QCOMPARE(view.jobDetail()->job(), first);
    auto *tabs = part<QTabBar>(*view.jobDetail(), "tabs");
    QCOMPARE(tabs->currentIndex(), kTranscriptTab);

    // A failure shows its log.
    first->appendLog(QStringLiteral("ERROR: whisper failed"));
    // The job fails while it is on show, and that alone brings up the log; a job that had failed
    // before keeps the tab, as the next test checks.
    first->setStage(Stage::failed(QStringLiteral("whisper failed")));
    QTRY_COMPARE(shownText(*view.jobDetail()), first->log());
    QCOMPARE(tabs->currentIndex(), kLogTab);

    // The next job, waiting or running, opens on its transcript.
    fixture.model.setSelection(second->id());
    QCOMPARE(view.jobDetail()->job(), second);
    QTRY_COMPARE(tabs->currentIndex(), kTranscriptTab);
    QCOMPARE(fixture.model.detailTab(), kTranscriptTab);

    // The log chosen for a running job holds for running jobs, not for a done one.
    second->setStage(Stage::transcribing());
    tabs->setCurrentIndex(kLogTab);
    // The log was chosen while transcribing and counts for downloading too, as both are running
    // stages.
    QCOMPARE(fixture.model.detailTab(Stage::Kind::Downloading), kLogTab);
    fixture.model.setSelection(done->id());
    QTRY_COMPARE(tabs->currentIndex(), kTranscriptTab);
    fixture.model.setSelection(first->id());
    // The failed job still opens on its log: looking at the other jobs has not changed the tab for
    // failed ones.
    QTRY_COMPARE(tabs->currentIndex(), kLogTab);

    // A job moving on to another state shows that state's tab.
    fixture.model.setSelection(second->id());
    QTRY_COMPARE(tabs->currentIndex(), kLogTab);
    second->setStage(Stage::done());
    // The log was the choice for running jobs, so it ends with that stage and the finished job
    // shows its transcript.
    QTRY_COMPARE(tabs->currentIndex(), kTranscriptTab);

    // The choices outlive the run: another model reads them back.
    const AppModel next(&fixture.locator);
    QCOMPARE(next.detailTab(Stage::Kind::Transcribing), kLogTab);
    QCOMPARE(next.detailTab(Stage::Kind::Done), kTranscriptTab);
    // No tab was chosen for cancelled jobs here; they are expected on the log.
    QCOMPARE(next.detailTab(Stage::Kind::Cancelled), kLogTab);
}

// The job has failed before the detail sees it. Only a failure that happens on show may bring up
// the log, so a later refresh must not be taken for a new failure and overrule the user's choice.
void TestJobDetail::alreadyFailedJobKeepsTheTab()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("one.mov"));
    job->setStage(Stage::failed(QStringLiteral("no audio")));
    // The user reads failed jobs on their transcript tab.
    fixture.model.setDetailTab(Stage::Kind::Failed, kTranscriptTab);
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    // Any change will do: it makes the detail refresh a job whose stage has stayed the same.
    job->setTitle(QStringLiteral("renamed"));
    QTRY_COMPARE(part<QLabel>(detail, "title")->text(), QStringLiteral("renamed"));
    QCOMPARE(fixture.model.detailTab(Stage::Kind::Failed), kTranscriptTab);
    QCOMPARE(part<QTabBar>(detail, "tabs")->currentIndex(), kTranscriptTab);
}

void TestJobDetail::logAppendsAndStartsOverAfterACut()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::transcribing());
    fixture.model.setDetailTab(kLogTab);
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    // Each signal tells how many characters went from the front (0), how many were added (1), and
    // a flag that is false for a plain append (2).
    QSignalSpy edits(part<TextPane>(detail, "text"), &TextPane::contentsChanged);

    job->appendLog(QStringLiteral("first"));
    job->appendLog(QStringLiteral("second"));
    QTRY_COMPARE(shownText(detail), QStringLiteral("first\nsecond\n"));
    // What is new is appended; nothing already shown is taken out or replaced.
    for (const QList<QVariant> &edit : std::as_const(edits)) {
        QCOMPARE(edit.at(0).toLongLong(), 0);
        QCOMPARE(edit.at(2).toBool(), false);
    }

    // Past the cap the log is cut: the area drops the same front and keeps what it shows.
    const QString line(999, QLatin1Char('x'));
    // Each append adds 1000 characters, the 999 of the line and a line break. The loop stops when
    // one more would cross the cap, so nothing has been cut yet.
    while (job->logCharacters() + line.size() + 1 <= Job::kLogCapCharacters)
        job->appendLog(line);
    // The sizes are compared while waiting and the texts only once afterwards, since the log is
    // long and the wait repeats its check.
    QTRY_COMPARE(shownText(detail).size(), job->log().size());
    edits.clear();
    // One character past the cap.
    const QString last(Job::kLogCapCharacters - job->logCharacters(), QLatin1Char('y'));
    job->appendLog(last);
    QVERIFY(job->logTrimmed() > 0);
    QTRY_COMPARE(shownText(detail).size(), job->log().size());
    QCOMPARE(shownText(detail), job->log());
    // Two edits: first the cut at the front, which adds nothing, then the new line with its break.
    // The text in between is left alone.
    QCOMPARE(edits.size(), 2);
    // logTrimmed() counts all that was ever cut; this was the first cut, so it is also the size of
    // this one.
    QCOMPARE(edits.at(0).at(0).toLongLong(), job->logTrimmed());
    QCOMPARE(edits.at(0).at(1).toLongLong(), 0);
    QCOMPARE(edits.at(1).at(1).toLongLong(), last.size() + 1);
    QCOMPARE(edits.at(1).at(2).toBool(), false);

    // A cut of more than the area shows, all in one turn: it starts over with the log.
    const qint64 trimmedBefore = job->logTrimmed();
    // The event loop does not run in here, so the detail learns of these cuts only at the end. By
    // then more has gone than it was showing, and there is no common part left to append to.
    while (job->logTrimmed() - trimmedBefore < 2 * Job::kLogKeptCharacters)
        job->appendLog(line);
    // A last line unlike the others, so that the end of the log can be told from its middle.
    job->appendLog(QStringLiteral("the very end"));
    QTRY_COMPARE(shownText(detail).size(), job->log().size());
    QCOMPARE(shownText(detail), job->log());
}

void TestJobDetail::transcriptResetIsShownWhole()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::transcribing());
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    job->appendSegment(segment(0, QStringLiteral("Hello there. This is long.")));
    QTRY_COMPARE(shownText(detail), QStringLiteral("[00:00]  Hello there. This is long.\n"));
    // As many segments as before, and as long: only the count of resets tells them apart.
    job->setSegments({segment(0, QStringLiteral("Hello there. This is wrong."))});
    QTRY_COMPARE(shownText(detail), QStringLiteral("[00:00]  Hello there. This is wrong.\n"));
    // Appending must go on from the new transcript, not from what was counted before the reset.
    job->appendSegment(segment(5, QStringLiteral("More.")));
    QTRY_COMPARE(shownText(detail), QStringLiteral("[00:00]  Hello there. This is wrong.\n[00:05]  More.\n"));
}

void TestJobDetail::anotherJobShowsItsOwnText_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("waiting") << Stage::queued() << "Waiting in queue\u2026";
    QTest::newRow("downloading") << Stage::downloading() << "Preparing audio\u2026";
    QTest::newRow("failed") << Stage::failed(QStringLiteral("no audio"))
                            << "Something went wrong \u2014 see the Log tab.";
}

// A job without a transcript, selected after one with, shows its own placeholder: neither the
// screen, nor a screen reader, nor a copy gets the other job's words.
void TestJobDetail::anotherJobShowsItsOwnText()
{
    QFETCH(Stage, stage);
    QFETCH(QString, placeholder);

    UiFixture fixture;
    const QString words = QStringLiteral("[00:00]  The first job's own words.\n");
    const auto done = fixture.addFile(QStringLiteral("done.mov"));
    done->setStage(Stage::done());
    done->setSegments({segment(0, QStringLiteral("The first job's own words."))});
    // Gives the first job a file row, so that its disappearance with the next job means something.
    done->addOutput(
        OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(fixture.path(QStringLiteral("done/done.txt")))});
    const auto other = fixture.addFile(QStringLiteral("other.mov"));
    other->setStage(stage);
    // Without this a failed job would open on its log, where its placeholder is not shown.
    fixture.model.setDetailTab(Stage::Kind::Failed, kTranscriptTab);
    JobDetail detail(&fixture.model);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    auto *text = part<TextPane>(detail, "text");
    detail.setJob(done);
    QCOMPARE(text->text(), words);

    detail.setJob(other);
    // Compared without waiting: there must be no moment in which the old words stand under the new
    // job.
    QCOMPARE(text->text(), QString());
    QCOMPARE(text->placeholderText(), placeholder);
    QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(text)->textInterface();
    QVERIFY(read);
    // What a screen reader would read, asked separately because it goes through an interface of
    // its own.
    QCOMPARE(read->characterCount(), 0);
    QVERIFY(!part<QWidget>(detail, "files")->isVisibleTo(&detail));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    // Whether copying nothing leaves the clipboard alone or empties it does not matter here, as
    // long as the other job's words are not in it.
    QVERIFY(QGuiApplication::clipboard()->text() != words);

    // And back: the first job's words again, whole.
    detail.setJob(done);
    QCOMPARE(text->text(), words);
}

void TestJobDetail::textIsSelectableFromTheKeyboard()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::done());
    // Starts of 0 and 2 seconds give the times [00:00] and [00:02] in the expected text.
    job->setSegments({segment(0, QStringLiteral("First line.")), segment(2, QStringLiteral("Second line."))});
    const QString lines = QStringLiteral("[00:00]  First line.\n[00:02]  Second line.\n");
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    auto *text = part<TextPane>(detail, "text");
    QTRY_COMPARE(text->text(), lines);
    text->setFocus();
    QVERIFY(text->hasFocus());

    // Emptied first, so that the lines found on it later can only come from this copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(text->selectedText(), lines);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), lines);
    // Still nothing to type into.
    QTest::keyClicks(text, QStringLiteral("x"));
    QCOMPARE(text->text(), lines);
}

void TestJobDetail::zoomIsRemembered()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::done());
    job->setSegments({segment(0, QStringLiteral("Some words."))});
    qreal transcriptSize = 0;
    {
        // Lives only inside this block, so it is gone before the next detail is made, as when a
        // window is closed and another opened.
        JobDetail detail(&fixture.model);
        detail.setJob(job);
        auto *text = part<TextPane>(detail, "text");
        QTRY_COMPARE(text->text(), TranscriptText::of(job->segments()));
        // Taken before zooming, as the size that the next window's font is measured against.
        transcriptSize = text->font().pointSizeF();
        // Two steps of ten per cent: 100 to 110 to 120.
        QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    }

    // The next window opens at that zoom, for the transcript and the log alike.
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    auto *text = part<TextPane>(detail, "text");
    QTRY_COMPARE(text->text(), TranscriptText::of(job->segments()));
    QCOMPARE(text->zoom(), 120);
    QCOMPARE(text->font().pointSizeF(), transcriptSize * 1.2);
    fixture.model.setDetailTab(kLogTab);
    // The log of this job is empty, so the pane's accessible name is what tells that it has
    // switched.
    QTRY_COMPARE(text->accessibleName(), QStringLiteral("Log"));
    QCOMPARE(text->zoom(), 120);
    QTest::keyClick(text, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(text->zoom(), 100);
    // A third window shows that going back to 100 is remembered too, and not only zooming in.
    JobDetail third(&fixture.model);
    QCOMPARE(part<TextPane>(third, "text")->zoom(), 100);
}

void TestJobDetail::manyChangesMakeOneUpdate()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::transcribing());
    JobDetail detail(&fixture.model);
    detail.setJob(job);
    // Shown before the spy is set up, so that the segments below are added to a text that is
    // already there.
    job->appendSegment(segment(0, QStringLiteral("start")));
    QTRY_COMPARE(shownText(detail), QStringLiteral("[00:00]  start\n"));

    QSignalSpy edits(part<TextPane>(detail, "text"), &TextPane::contentsChanged);
    constexpr int kChanges = 2000;
    // Nothing here runs the event loop, so the 2000 changes pile up and the detail must show them
    // in one go. An edit for each would make a long transcript slow to show.
    for (int i = 0; i < kChanges; ++i)
        job->appendSegment(segment(i, QStringLiteral("word%1").arg(i)));
    QTRY_COMPARE(shownText(detail), TranscriptText::of(job->segments()));
    QCOMPARE(edits.size(), 1);
}

void TestJobDetail::autoScroll()
{
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    job->setStage(Stage::transcribing());
    JobDetail detail(&fixture.model);
    // So low that the 200 lines cannot fit and there is something to scroll.
    detail.resize(500, 300);
    detail.setJob(job);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    auto *text = part<TextPane>(detail, "text");
    QScrollBar *bar = text->verticalScrollBar();

    QList<TranscriptSegment> lines;
    for (int i = 0; i < 200; ++i)
        lines.append(segment(i, QStringLiteral("Line %1.").arg(i)));
    job->setSegments(lines);
    QTRY_VERIFY(bar->maximum() > 0);
    // While the job runs, the view has to stay at the end as lines come in.
    QTRY_COMPARE(bar->value(), bar->maximum());

    // A finished job stays where the reader scrolled to, even when its text changes.
    job->setStage(Stage::done());
    // The button goes when the detail has taken in the finished stage. Scrolling up before that
    // would test a job that still counts as running.
    QTRY_VERIFY(!part<QPushButton>(detail, "action")->isVisibleTo(&detail));
    bar->setValue(0);
    job->appendSegment(segment(200, QStringLiteral("A late line.")));
    // Wait until the late line is there; only then does a scroll value of 0 show that the refresh
    // has left the place alone.
    QTRY_VERIFY(shownText(detail).endsWith(QStringLiteral("A late line.\n")));
    QCOMPARE(bar->value(), 0);

    // The log tab follows new log lines, whatever the stage.
    fixture.model.setDetailTab(kLogTab);
    for (int i = 0; i < 200; ++i)
        job->appendLog(QStringLiteral("log %1").arg(i));
    QTRY_VERIFY(shownText(detail).endsWith(QStringLiteral("log 199\n")));
    QTRY_COMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(TestJobDetail)
#include "tst_jobdetail.moc"

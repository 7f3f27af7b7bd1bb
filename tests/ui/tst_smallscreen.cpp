// SPDX-License-Identifier: MIT
#include "job/job.h"
#include "offscreenscreens.h"
#include "pipeline/loopscan.h"
#include "ui/contentview.h"
#include "ui/jobdetail.h"
#include "ui/mainwindow.h"
#include "ui/modelswindow.h"
#include "uifixture.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>

// The window on the small screens it must fit: the offscreen platform is given two screens,
// 820x600 (the primary) and 640x480, and frames its windows with a border of its own.
namespace {

// These sizes both configure the platform in main() and serve as the key that screenOfSize() looks
// up, so the two must stay different from each other.
constexpr QSize kPrimary(820, 600);
constexpr QSize kSmallest(640, 480);

QScreen *screenOfSize(const QSize &size)
{
    // The match is on the full geometry, not the available one. With no match the result is null,
    // which openOn() passes on as a null window for the caller's QVERIFY to catch.
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().size() == size)
            return screen;
    }
    return nullptr;
}

// A window for `fixture`'s model, opened for the first time on the screen of `size`.
std::unique_ptr<MainWindow> openOn(UiFixture &fixture, const QSize &size)
{
    QScreen *screen = screenOfSize(size);
    if (!screen)
        return nullptr;
    auto window = std::make_unique<MainWindow>(&fixture.model);
    window->setScreen(screen);
    // Screen geometry is in desktop coordinates, so the corner is taken from the screen itself; a
    // fixed point would not follow the row's screen.
    window->move(screen->availableGeometry().topLeft());
    window->show();
    // Frame margins and the final size are only meaningful once the platform has shown the window.
    // On a timeout the window is destroyed here and the caller gets null.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// The rows of a test run on each small screen.
void addScreenRows()
{
    // The column name must match the variable in each QFETCH(QSize, screen) of the tests that use
    // these rows.
    QTest::addColumn<QSize>("screen");
    QTest::newRow("820x600") << kPrimary;
    QTest::newRow("640x480") << kSmallest;
}

QString frameText(const QWidget &window)
{
    // The frame includes the platform's border, unlike geometry(). A frame at the origin filling
    // the primary screen would read "frame 0,0 820x600".
    const QRect frame = window.frameGeometry();
    return QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

using JobSetup = std::function<void(Job &, const UiFixture &)>;

// More than a hundred characters, to press on the width of the detail on the narrow screen.
const QString kLongTitle = QStringLiteral("Interview with the mayor about the harbour, the new bridge and the budget "
                                          "for the next four years (full recording).mov");

void doneWithFiles(Job &job, const UiFixture &fixture)
{
    job.setTitle(kLongTitle);
    job.setStage(Stage::done());
    job.setDetectedLanguage(QStringLiteral("English"));
    // 3725 seconds are 1 h 2 min 5 s, and the 412 below are 6 min 52 s, so the durations have
    // hours as well as minutes to show.
    job.setMediaSeconds(3725.0);
    job.setWorkSeconds(412.0);
    job.setOutputDir(QUrl::fromLocalFile(fixture.path(QStringLiteral("out"))));
    // Three outputs and the MP3 below give the row of files several entries to place. Only paths
    // are set; nothing is written to disk here.
    for (const QString format : {QStringLiteral("txt"), QStringLiteral("srt"), QStringLiteral("vtt")})
        job.addOutput(OutputFile{format, QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.") + format))});
    job.setMp3(QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.mp3"))));
    job.setSegments({TranscriptSegment{0.0, 2.0, QStringLiteral("Good evening."), {}}});
}

void doneWithALoop(Job &job, const UiFixture &fixture)
{
    // This comes first because it sets a one-line transcript of its own, which the setSegments()
    // call below replaces.
    doneWithFiles(job, fixture);
    QList<TranscriptSegment> transcript = {TranscriptSegment{0.0, 10.0, QStringLiteral("Welcome."), {}}};
    // Ten identical lines of five seconds each, from 10–15 up to 55–60, follow the one different
    // line that opens the transcript.
    for (int seconds = 10; seconds < 60; seconds += 5)
        transcript.append(TranscriptSegment{
            double(seconds), seconds + 5.0, QStringLiteral("Thank you for watching the whole thing."), {}});
    job.setSegments(transcript);
    // The scan gets the same list the job was given, so what it finds refers to the segments on
    // show.
    job.setLoop(LoopScan::find(transcript));
}

void failed(Job &job, const UiFixture &fixture)
{
    job.setTitle(kLongTitle);
    job.setMp3(QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.mp3"))));
    job.setOutputDir(QUrl::fromLocalFile(fixture.path(QStringLiteral("out"))));
    // A long message, so that the failure text competes for room with the long title.
    job.setStage(Stage::failed(QStringLiteral("whisper exited with code 1: RuntimeError: CUDA out of memory while "
                                              "loading the model; try a smaller one")));
}

void transcribing(Job &job, const UiFixture &fixture)
{
    job.setTitle(kLongTitle);
    job.setMp3(QUrl::fromLocalFile(fixture.path(QStringLiteral("out/talk.mp3"))));
    job.setOutputDir(QUrl::fromLocalFile(fixture.path(QStringLiteral("out"))));
    job.setStage(Stage::transcribing());
    job.setDetectedLanguage(QStringLiteral("Portuguese"));
    job.setProgress(0.74);
    job.appendSegment(TranscriptSegment{0.0, 2.0, QStringLiteral("Boa noite."), {}});
}

// The fixture's tools are never found: a queued job waits for them and says which.
void waitingForTools(Job &job, const UiFixture &)
{
    job.setTitle(kLongTitle);
}

// The parts of the detail that lie side by side or one under the other, shown now.
QList<QWidget *> shownParts(const JobDetail &detail)
{
    // A name that finds no widget is skipped silently, as is a hidden part, so the caller must
    // check that enough parts came back.
    QList<QWidget *> parts;
    for (const char *name : {"title", "stage", "language", "percent", "summary", "action", "wait", "progress", "files",
                             "loop", "tabs", "text"}) {
        auto *part = detail.findChild<QWidget *>(QLatin1String(name));
        if (part && part->isVisibleTo(&detail))
            parts.append(part);
    }
    return parts;
}

QRect inDetail(const QWidget *part, const JobDetail &detail)
{
    // Parts may sit in different parents, and geometry() is relative to the parent. Mapping to the
    // detail gives coordinates that can be compared with each other and with its rect().
    return QRect(part->mapTo(&detail, QPoint(0, 0)), part->size());
}

} // namespace

// Needed for a test column of this type, and it must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(JobSetup)

class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void frameFitsTheScreen_data();
    void frameFitsTheScreen();
    void detailLaysOutWithoutOverlap_data();
    void detailLaysOutWithoutOverlap();
    void inputAreaKeepsItsHeight_data();
    void inputAreaKeepsItsHeight();
    void modelsWindowFitsTheScreen_data();
    void modelsWindowFitsTheScreen();
};

void TestSmallScreen::frameFitsTheScreen_data()
{
    addScreenRows();
}

void TestSmallScreen::frameFitsTheScreen()
{
    QFETCH(QSize, screen);
    UiFixture fixture;
    const auto window = openOn(fixture, screen);
    QVERIFY(window);
    // Without a border the frame would equal the window, and the checks below would say nothing
    // about the frame.
    QVERIFY(!window->windowHandle()->frameMargins().isNull());
    const QRect available = window->screen()->availableGeometry();
    // The platform reserves no space on the screen, which is why the room below can be worked out
    // from the whole screen size.
    QCOMPARE(available.size(), screen);
    // The frame, not only what is inside it, is within the screen.
    QTRY_VERIFY2(available.contains(window->frameGeometry()), qPrintable(frameText(*window)));
    // It uses the room it has: what the frame leaves of the screen, up to the preferred size.
    const QMargins frame = window->windowHandle()->frameMargins();
    // With a border of 10 pixels on each side, for example, 640x480 would leave 620x460.
    const QSize room = screen - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // boundedTo() takes the smaller width and the smaller height separately. Both screens are less
    // than 640 high, so there the height comes from the screen.
    QCOMPARE(window->size(), room.boundedTo(QSize(820, 640)));
}

void TestSmallScreen::detailLaysOutWithoutOverlap_data()
{
    QTest::addColumn<JobSetup>("setup");
    // The explicit JobSetup is needed because a row's value must have exactly the column's type,
    // and a bare function has another.
    QTest::newRow("done, with its files") << JobSetup(doneWithFiles);
    QTest::newRow("done, with a loop") << JobSetup(doneWithALoop);
    QTest::newRow("failed") << JobSetup(failed);
    QTest::newRow("transcribing") << JobSetup(transcribing);
    QTest::newRow("waiting for tools") << JobSetup(waitingForTools);
}

void TestSmallScreen::detailLaysOutWithoutOverlap()
{
    QFETCH(JobSetup, setup);
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    setup(*job, fixture);
    const auto window = openOn(fixture, kSmallest);
    QVERIFY(window);
    // The window may be fitted only after it is shown, so this polls instead of checking once.
    QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    JobDetail *detail = window->contentView()->jobDetail();
    QVERIFY(detail);
    // isAncestorOf() is false for the widget itself, so the detail has to lie inside the current
    // page, not be that page.
    QTRY_VERIFY(window->contentView()->detailPane()->currentWidget()->isAncestorOf(detail));
    // Let the layout settle on the fitted size.
    QTest::qWait(50);

    const QList<QWidget *> parts = shownParts(*detail);
    // Guards against an empty pass: with hardly any parts found, the loops below would have
    // nothing to compare.
    QVERIFY(parts.size() >= 4);
    // Each pair is checked once, since the inner loop starts after the outer index; four parts
    // make six pairs.
    for (qsizetype one = 0; one < parts.size(); ++one) {
        const QRect place = inDetail(parts.at(one), *detail);
        // A part squeezed to nothing could get through the overlap check unnoticed, so its size is
        // checked first.
        QVERIFY2(!place.isEmpty(), parts.at(one)->objectName().toLatin1());
        QVERIFY2(detail->rect().contains(place), parts.at(one)->objectName().toLatin1());
        for (qsizetype other = one + 1; other < parts.size(); ++other) {
            // Rectangles intersect when they share at least one pixel, so parts may touch edge to
            // edge.
            QVERIFY2(!place.intersects(inDetail(parts.at(other), *detail)),
                     qPrintable(parts.at(one)->objectName() + QStringLiteral(" and ") + parts.at(other)->objectName()));
        }
    }
    // Every file button lies within its row, whichever line it wrapped to.
    auto *files = detail->findChild<QWidget *>(QStringLiteral("files"));
    for (QPushButton *button : files->findChildren<QPushButton *>()) {
        // A hidden button's geometry need not be up to date, so it is left out.
        if (button->isVisibleTo(files))
            QVERIFY2(files->rect().contains(button->geometry()), qPrintable(button->text()));
    }
}

void TestSmallScreen::inputAreaKeepsItsHeight_data()
{
    addScreenRows();
}

void TestSmallScreen::inputAreaKeepsItsHeight()
{
    QFETCH(QSize, screen);
    UiFixture fixture;
    QList<std::shared_ptr<Job>> jobs;
    for (const JobSetup &setup : {JobSetup(waitingForTools), JobSetup(doneWithALoop), JobSetup(failed),
                                  JobSetup(transcribing), JobSetup(doneWithFiles)}) {
        // The size is read before the append, so the files are named "talk 0.mov" to "talk 4.mov".
        jobs.append(fixture.addFile(QStringLiteral("talk %1.mov").arg(jobs.size())));
        setup(*jobs.last(), fixture);
    }
    const auto window = openOn(fixture, screen);
    QVERIFY(window);
    QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QScrollArea *input = window->contentView()->inputArea();
    // The height with no job selected is the reference that every selection is then held to.
    fixture.model.setSelection(std::nullopt);
    QTest::qWait(50);
    const int height = input->height();
    // Rules out a collapsed area, which would keep its height of zero through every selection.
    QVERIFY(height > 0);
    for (const std::shared_ptr<Job> &job : std::as_const(jobs)) {
        fixture.model.setSelection(job->id());
        // A fixed wait, because the expected result is no change: a polling check would succeed at
        // once, before the new selection had been laid out.
        QTest::qWait(50);
        QCOMPARE(input->height(), height);
    }
}

void TestSmallScreen::modelsWindowFitsTheScreen_data()
{
    addScreenRows();
}

// Opened from the window on a small screen, the Models window comes up on that screen, its
// frame within it, and no smaller than its contents need.
void TestSmallScreen::modelsWindowFitsTheScreen()
{
    QFETCH(QSize, screen);
    UiFixture fixture;
    const auto window = openOn(fixture, screen);
    QVERIFY(window);
    QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    // The pointer turns null if the window is deleted elsewhere, which makes the guard's delete
    // below harmless in that case.
    const QPointer<ModelsWindow> models = ModelsWindow::open(window.get());
    // Also runs when a check fails and returns early. Being declared after the main window, it
    // deletes the Models window first.
    const auto close = qScopeGuard([&models] { delete models.data(); });
    QVERIFY(QTest::qWaitForWindowExposed(models.data()));
    QCOMPARE(models->screen(), window->screen());
    const QRect available = models->screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(models->frameGeometry()), qPrintable(frameText(*models)));
    // Fitting the screen must not come from shrinking below what the layout needs, which would cut
    // off contents.
    QVERIFY(models->width() >= models->minimumSizeHint().width());
    QVERIFY(models->height() >= models->minimumSizeHint().height());
}

// Written by hand because the screens must be set up before QApplication is constructed. The
// temporary directory is declared before the application, so it is removed only after the
// application is gone.
int main(int argc, char **argv)
{
    // The screens are the platform's own configuration, read when the application starts.
    QTemporaryDir dir;
    if (!useOffscreenScreens({{"primary", kPrimary}, {"smallest", kSmallest}}, dir))
        return 1;
    QApplication app(argc, argv);
    TestSmallScreen test;
    // The result is the exit code, zero only if no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"

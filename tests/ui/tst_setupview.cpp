// SPDX-License-Identifier: MIT
#include "engines/engineregistry.h"
#include "engines/enginetools.h"
#include "longertranslator.h"
#include "model/appmodel.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "setupsandbox.h"
#include "testpaths.h"
#include "tools/installer.h"
#include "tools/tool.h"
#include "tools/toollocator.h"
#include "ui/elidedlabel.h"
#include "ui/frameinterval.h"
#include "ui/setupview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

// Limit for waits on child processes, 20 seconds. The retrying macros return as soon as their
// condition holds, so only a failing test takes that long.
constexpr int kWaitMs = 20000;

// What assistive technology reads for a widget.
QString accessibleName(QWidget *widget)
{
    // child() can return null and a widget may have no accessible interface. Both end as an empty
    // name, so the comparison fails with a message and nothing is dereferenced.
    QAccessibleInterface *accessible = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

// Drives the real sheet in a sandbox where missing and installed tools are a matter of which
// executables exist. A typical test places tools, builds a ToolLocator over them, lets AppModel
// check, and then opens a SetupView and reads its widgets by object name. The model is given a
// pointer to the locator and the view one to the model, so they are declared in that order and
// destroyed in reverse.
class TestSetupView final : public QObject, private SetupSandbox
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sheetShowsWhatIsMissing_data();
    void sheetShowsWhatIsMissing();
    void fileJobsNeedNoYtdlp();
    void nothingMissingShowsAllSetAndReturnCloses();
    void escapeMeansLater();
    void toolPathsAreShown();
    void longToolPathIsElided();
    void sectionsAreSixteenApart();
    void buttonsAndLabelsShowWhole_data();
    void buttonsAndLabelsShowWhole();
    void centredOverTheWindow();
    void saysWhenNoTerminalStarts();
    void copyPutsTheCommandOnTheClipboard();
    void openInTerminalRunsTheCommandShown();
    void notesHaveInlineCode();
    void onlyCopyIsLeftWithoutPkexecOrTerminal();
    void installForMeRunsAptThroughPkexecAndPipxAsTheUser();

    void installForMeInstallsAndCloses();
    void failedInstallKeepsTheLogInView();
    void logStartsOverPerRunAndScrollsOnlyWhenItGrows();
    void stopEndsTheInstallation();
    void checkAgainClosesWhenToolsAppeared();
    void aMissingEngineOffersTheBuiltInOneFirst();

private:
    std::unique_ptr<ToolLocator> locator() const;

    template<typename T>
    static T *child(const SetupView &view, const QString &name);
    static bool shown(const SetupView &view, const QString &name);
};

// Qt Test calls this before each test function and again before each data row, so tools or
// variables set up for one row are not counted on by the next.
void TestSetupView::init()
{
    setUpSandbox();
}

void TestSetupView::cleanup()
{
    tearDownSandbox();
}

// Looks for tools in m_bin alone. It reads m_childEnvironment as it stands at the call, so tests
// run addBrew() or remove variables first. Files may still be added to m_bin later, and the next
// check finds them.
std::unique_ptr<ToolLocator> TestSetupView::locator() const
{
    return std::make_unique<ToolLocator>(QStringList{m_bin}, m_childEnvironment);
}

// Finds a widget by type and object name. Callers mostly use the result without a null test, so
// the warning names the widget that was missing before the test goes down.
template<typename T>
T *TestSetupView::child(const SetupView &view, const QString &name)
{
    T *found = view.findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// isVisibleTo() tells whether the widget would be visible if the sheet were, so this also works on
// a sheet that was never shown. A missing widget counts as not shown.
bool TestSetupView::shown(const SetupView &view, const QString &name)
{
    const QWidget *widget = child<QWidget>(view, name);
    return widget && widget->isVisibleTo(&view);
}

// Each row names the tools present and the kind of machine, then what the sheet should say. With
// whisper and yt-dlp present and brew there, only ffmpeg is left, giving "brew install ffmpeg".
// Without brew, whisper and yt-dlp each get a pipx command, joined by && so the second runs only
// if the first succeeded.
void TestSetupView::sheetShowsWhatIsMissing_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("installForMe");

    // Shared by both brew rows, since the wording depends on the way of installing and not on
    // which tools are missing.
    const QString withBrew = QStringLiteral("Install automatically with Homebrew, or run this in a terminal:");
    QTest::newRow("only ffmpeg missing, brew there")
        << QStringList{QStringLiteral("whisper"), QStringLiteral("yt-dlp")} << "brew"
        << QStringLiteral("brew install ffmpeg") << withBrew << false << true;
    QTest::newRow("whisper and yt-dlp missing, no brew, no pipx")
        << QStringList{QStringLiteral("ffmpeg")} << QString()
        << QStringLiteral("pipx install openai-whisper && pipx install yt-dlp")
        << QStringLiteral("Run this in a terminal:") << true << false;
    QTest::newRow("all missing, brew there")
        << QStringList() << "brew" << QStringLiteral("brew install openai-whisper ffmpeg yt-dlp") << withBrew << true
        << true;
    // A clean Debian: apt through pkexec, then pipx; nothing of Homebrew.
    QTest::newRow("all missing on Debian")
        << QStringList() << "debian"
        << QStringLiteral("sudo apt install ffmpeg yt-dlp pipx && pipx install openai-whisper")
        << QStringLiteral("Install for Me asks for the administrator's password. Or run this in a terminal:") << true
        << true;
}

// Checks the sheet as it first opens, before any button is pressed: texts, which parts are shown,
// the default button and one line per tool.
void TestSetupView::sheetShowsWhatIsMissing()
{
    QFETCH(QStringList, present);
    QFETCH(QString, machine);
    QFETCH(QString, command);
    QFETCH(QString, instructions);
    QFETCH(bool, notes);
    QFETCH(bool, installForMe);
    addTools(present);
    if (machine == QLatin1String("brew"))
        addBrew();
    else if (machine == QLatin1String("debian"))
        addDebianTools(false);
    // Names a terminal of the tests' own, so that "Open in Terminal" is offered in every row
    // whatever the machine running the tests has installed.
    setEnvironment("TERMINAL", QFile::encodeName(TestPaths::standIn(QStringLiteral("terminal-record"))));
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    QCOMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("Some tools need to be installed"));
    QCOMPARE(child<QLabel>(view, QStringLiteral("subtitle"))->text(),
             QStringLiteral("Quorvel uses these free command-line tools."));
    QCOMPARE(child<QLabel>(view, QStringLiteral("command"))->text(), command);
    QCOMPARE(child<QLabel>(view, QStringLiteral("instructions"))->text(), instructions);
    QCOMPARE(shown(view, QStringLiteral("notes")), notes);
    QCOMPARE(shown(view, QStringLiteral("install")), installForMe);
    QVERIFY(!shown(view, QStringLiteral("stop")));
    QVERIFY(!shown(view, QStringLiteral("progress")));
    QVERIFY(!shown(view, QStringLiteral("log")));
    QVERIFY(shown(view, QStringLiteral("openInTerminal")));
    QVERIFY(shown(view, QStringLiteral("copy")));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("copy"))->text(), QStringLiteral("&Copy"));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("close"))->text(), QStringLiteral("&Later"));
    // Return presses the default button, so this decides what Return does. It installs where that
    // is offered, and where it is not, the close button does not take over.
    QCOMPARE(child<QPushButton>(view, QStringLiteral("install"))->isDefault(), installForMe);
    QVERIFY(!child<QPushButton>(view, QStringLiteral("close"))->isDefault());
    // Object names are the tool's raw value plus a suffix: whisper has whisperName, whisperSummary
    // and whisperIcon. Changing a raw value therefore changes the names looked up here.
    for (const Tool &tool : EngineTools::allCases()) {
        QCOMPARE(child<QLabel>(view, tool.rawValue() + QStringLiteral("Name"))->text(), tool.rawValue());
        QCOMPARE(child<QLabel>(view, tool.rawValue() + QStringLiteral("Summary"))->text(),
                 QStringLiteral("— ") + tool.summary());
        // The icon has no text to compare, so its accessible name stands for its state. In the
        // first row whisper and yt-dlp read "Installed" and ffmpeg reads "Missing".
        QCOMPARE(accessibleName(child<QWidget>(view, tool.rawValue() + QStringLiteral("Icon"))),
                 present.contains(tool.rawValue()) ? QStringLiteral("Installed") : QStringLiteral("Missing"));
    }
    QCOMPARE(accessibleName(child<QWidget>(view, QStringLiteral("headerIcon"))), QStringLiteral("Tools missing"));
}

// The sheet a waiting file job opens is about what that job needs, as quorvel-cli asks for
// its inputs: yt-dlp only comes in with a link.
void TestSetupView::fileJobsNeedNoYtdlp()
{
    addTools({QStringLiteral("ffmpeg")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    // No checkTools() call is made here: adding the job is enough to make the model want the
    // sheet.
    model.add(QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/talk.wav"))});
    QVERIFY(model.showSetup());
    // The model still lists yt-dlp as missing. Leaving it out is up to the sheet, so the two may
    // differ while only file jobs wait.
    QCOMPARE(model.missingTools(),
             (QList<Tool>{EngineRegistry::require(QStringLiteral("whisper")).tool(), Tool::ytdlp()}));
    {
        // The block ends the first sheet before the link is added, so the second one is built from
        // the new set of needs.
        SetupView view(&model);
        view.show();
        // Searches directly and not through child(), which would log a warning for an absence that
        // is expected here.
        QVERIFY(!view.findChild<QLabel *>(QStringLiteral("yt-dlpName")));
        QCOMPARE(accessibleName(child<QWidget>(view, QStringLiteral("whisperIcon"))), QStringLiteral("Missing"));
        QCOMPARE(child<QLabel>(view, QStringLiteral("command"))->text(), QStringLiteral("pipx install openai-whisper"));
    }

    // The link adds yt-dlp to what is needed, so the command grows from one pipx call to two.
    model.add(QStringLiteral("https://example.org/talk"));
    SetupView view(&model);
    view.show();
    QCOMPARE(accessibleName(child<QWidget>(view, QStringLiteral("yt-dlpIcon"))), QStringLiteral("Missing"));
    QCOMPARE(child<QLabel>(view, QStringLiteral("command"))->text(),
             QStringLiteral("pipx install openai-whisper && pipx install yt-dlp"));
}

// With everything installed the sheet has only "Check Again" and the close button left, even
// though brew is there to install with.
void TestSetupView::nothingMissingShowsAllSetAndReturnCloses()
{
    addTools({QStringLiteral("whisper"), QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")});
    addBrew();
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QCOMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("All set!"));
    QCOMPARE(accessibleName(child<QWidget>(view, QStringLiteral("headerIcon"))), QStringLiteral("All tools installed"));
    for (const Tool &tool : EngineTools::allCases())
        QCOMPARE(accessibleName(child<QWidget>(view, tool.rawValue() + QStringLiteral("Icon"))),
                 QStringLiteral("Installed"));
    // The name is passed along as the failure message, since the line number alone would not tell
    // which of the nine widgets was still shown.
    for (const QString &name : {QStringLiteral("log"), QStringLiteral("instructions"), QStringLiteral("command"),
                                QStringLiteral("copy"), QStringLiteral("notes"), QStringLiteral("openInTerminal"),
                                QStringLiteral("install"), QStringLiteral("stop"), QStringLiteral("progress")})
        QVERIFY2(!shown(view, name), qPrintable(name));
    QVERIFY(shown(view, QStringLiteral("checkAgain")));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("close"))->text(), QStringLiteral("&Done"));

    // The spy has to exist before the key press, because it records only signals sent after it was
    // made.
    QSignalSpy finished(&view, &QDialog::finished);
    // The key goes to the dialog itself, and QDialog passes Return on to its default button. That
    // button has to be the closing one here.
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!view.isVisible());
}

void TestSetupView::escapeMeansLater()
{
    addBrew();
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QSignalSpy finished(&view, &QDialog::finished);
    QTest::keyClick(&view, Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    // The signal's argument is the dialog's result code. Escape has to give Rejected, the same as
    // turning the sheet down.
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    // Later installs nothing.
    QVERIFY(!QFile::exists(m_record));
}

// The sheet is never shown in this test: the path labels have their texts as soon as the view is
// built.
void TestSetupView::toolPathsAreShown()
{
    addTools({QStringLiteral("ffmpeg")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);

    // fullText() is compared because text() may hold a shortened form, depending on the label's
    // width.
    QCOMPARE(child<ElidedLabel>(view, QStringLiteral("ffmpegPath"))->fullText(), m_bin + QStringLiteral("/ffmpeg"));
    // A missing one says where it was looked for.
    QCOMPARE(child<ElidedLabel>(view, QStringLiteral("whisperPath"))->fullText(),
             QStringLiteral("Not found in ") + toolLocator->searchPath().join(u':'));
    // The path follows the disk at once; the mark waits for the next check.
    addTools({QStringLiteral("whisper")});
    // Sent by hand to refresh the sheet without a new check. The path label then finds the new
    // file, while the model's list stays as the last check left it.
    emit model.changed();
    QCOMPARE(child<ElidedLabel>(view, QStringLiteral("whisperPath"))->fullText(), m_bin + QStringLiteral("/whisper"));
    // whisper exists on disk by now but still counts as missing, because checkTools() has not run
    // since it was added.
    QVERIFY(model.missingTools().contains(EngineRegistry::require(QStringLiteral("whisper")).tool()));
}

void TestSetupView::longToolPathIsElided()
{
    // The long folder name makes the path wider than the label, which is what forces the
    // shortening.
    const QString bin = m_dir->filePath(
        QStringLiteral("a folder with a rather long name for the tools of this user/bin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(makeExecutable(bin + QStringLiteral("/whisper")));
    ToolLocator toolLocator(QStringList{bin}, m_childEnvironment);
    AppModel model(&toolLocator);
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Shortened in the middle, so the program's name at the end stays; the whole path is the
    // tooltip and the accessible description.
    auto *path = child<ElidedLabel>(view, QStringLiteral("whisperPath"));
    const QString full = bin + QStringLiteral("/whisper");
    // U+2026 is the ellipsis. The label can shorten its text only once the layout has given it a
    // width, hence the retry.
    QTRY_VERIFY(path->text().contains(QChar(0x2026)));
    QVERIFY(path->text().endsWith(QLatin1String("/whisper")));
    // The shortened text has to fit the space inside the label's margins, or it would be cut off
    // in spite of the ellipsis.
    QVERIFY(path->fontMetrics().horizontalAdvance(path->text()) <= path->contentsRect().width());
    QCOMPARE(path->toolTip(), full);
    QCOMPARE(QAccessible::queryAccessibleInterface(path)->text(QAccessible::Description), full);
    const QWidget *box = child<QWidget>(view, QStringLiteral("toolsBox"));
    // mapTo() turns the label's position into the box's coordinates, so the check catches a label
    // that sticks out on any side.
    QVERIFY(box->rect().contains(QRect(path->mapTo(box, QPoint(0, 0)), path->size())));
}

void TestSetupView::sectionsAreSixteenApart()
{
    // Every section shown: 16 pixels between them, and none taller than it needs at the
    // sheet's width, so no gap grows from spare height.
    addBrew();
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QLayout *column = view.layout();
    // Collects only what takes up room. A layout item reports itself empty when its widget is
    // hidden, so the gaps below are measured between neighbours that can be seen.
    QList<QLayoutItem *> shownItems;
    for (int index = 0; index < column->count(); ++index) {
        QLayoutItem *item = column->itemAt(index);
        if (!item->isEmpty())
            shownItems << item;
    }
    // Guards the loop below, which would pass without checking anything if the list were empty.
    QVERIFY(shownItems.size() >= 6);
    for (qsizetype index = 0; index < shownItems.size(); ++index) {
        const QLayoutItem *item = shownItems.at(index);
        const QRect geometry = item->geometry();
        // A wrapped text needs more height the narrower it is, so its height is asked for at the
        // actual width. Other items have one preferred height.
        const int needed = item->hasHeightForWidth() ? item->heightForWidth(geometry.width())
                                                     : item->sizeHint().height();
        QCOMPARE(geometry.height(), needed);
        // QRect::bottom() is top + height - 1, hence the extra 1. A section at 0 with height 20
        // has bottom 19, and the next one at 36 gives 36 - 19 - 1 = 16. The first section has
        // nothing above it.
        if (index > 0)
            QCOMPARE(geometry.top() - shownItems.at(index - 1)->geometry().bottom() - 1, 16);
    }
}

void TestSetupView::buttonsAndLabelsShowWhole_data()
{
    QTest::addColumn<bool>("longer");
    QTest::newRow("English") << false;
    QTest::newRow("longer words") << true;
}

// Looks for buttons and one-line labels that are cut off or reach outside the sheet, once in
// English and once with every text of the sheet made longer.
void TestSetupView::buttonsAndLabelsShowWhole()
{
    QFETCH(bool, longer);
    // Every tool missing on Debian with a terminal there: the most buttons in one row.
    addDebianTools(false);
    setEnvironment("TERMINAL", QFile::encodeName(TestPaths::standIn(QStringLiteral("terminal-record"))));
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    LongerTranslator translator({QStringLiteral("SetupView")});
    // Installed before the view is built, so that the sheet's first layout already uses the longer
    // words.
    if (longer)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The sheet keeps the words it was built with, so the translator can go before the measuring.
    // The next check confirms that they are still there.
    QCoreApplication::removeTranslator(&translator);

    // Works in both directions: the longer row must have the tail, and the English row must not.
    QCOMPARE(child<QPushButton>(view, QStringLiteral("install"))->text().endsWith(LongerTranslator::kTail), longer);
    // The English sheet keeps its width; a longer language's widens it as far as its words need.
    if (!longer)
        QCOMPARE(view.width(), 640);
    const QList<QWidget *> parts = view.findChildren<QWidget *>();
    for (const QWidget *widget : parts) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        // Labels that wrap are left out, since they answer a lack of width by growing taller.
        // Buttons and one-line labels cannot, so their text has to fit as it is.
        const bool whole = qobject_cast<const QPushButton *>(widget) || (label && !label->wordWrap());
        if (!whole || !widget->isVisibleTo(&view))
            continue;
        // A widget may sit several parents deep, so its corner is mapped to the sheet before it is
        // compared with the sheet's rectangle.
        const QRect place(widget->mapTo(&view, QPoint()), widget->size());
        QVERIFY2(view.rect().contains(place), qPrintable(widget->objectName()));
        // For a button or a label without wrapping, the minimum size hint covers the whole text.
        // Anything narrower would cut words off.
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), qPrintable(widget->objectName()));
    }
}

void TestSetupView::centredOverTheWindow()
{
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    QWidget window;
    window.setGeometry(40, 30, 720, 540);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SetupView view(&model, &window);
    // open() shows the sheet modal to its parent window and returns at once. exec() would block
    // here until the sheet was closed.
    view.open();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Worked out anew on each retry. manhattanLength() adds the two offsets, so one pixel off in
    // one direction passes, as rounding of odd sizes needs, but one pixel off in both makes 2 and
    // fails.
    const auto offCentre = [&] {
        return (view.frameGeometry().center() - window.frameGeometry().center()).manhattanLength();
    };
    QTRY_VERIFY2(offCentre() <= 1, qPrintable(QString::number(offCentre())));

    // Opened at launch, the sheet comes before the window has its place: it follows the window there.
    window.move(60, 40);
    // Without a window frame the move is 20 pixels across and 10 down. A sheet that stayed behind
    // would then be 30 off, far beyond the 1 allowed.
    QTRY_VERIFY2(offCentre() <= 1, qPrintable(QString::number(offCentre())));
}

void TestSetupView::saysWhenNoTerminalStarts()
{
    // No $TERMINAL and none of the known terminals on the search path.
    setEnvironment("PATH", QFile::encodeName(m_bin));
    // Made after PATH is narrowed to the sandbox's folder, so that terminals installed on the
    // machine running the tests cannot turn up in the search.
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Said at once, and the button that could only fail is not offered.
    QVERIFY(shown(view, QStringLiteral("noTerminal")));
    QVERIFY(!shown(view, QStringLiteral("openInTerminal")));
    QVERIFY(shown(view, QStringLiteral("copy")));
    QCOMPARE(child<QLabel>(view, QStringLiteral("noTerminal"))->text(),
             QStringLiteral("No terminal program was found. Copy the command and run it in a terminal."));
    // The message takes its room in the sheet rather than squeezing the rest.
    const QWidget *message = child<QWidget>(view, QStringLiteral("noTerminal"));
    // The message wraps, so the height it needs depends on the width it was given. Less than that
    // would hide its last line.
    QVERIFY(message->height() >= message->heightForWidth(message->width()));
    QVERIFY(view.rect().contains(QRect(message->mapTo(&view, QPoint(0, 0)), message->size())));
}

void TestSetupView::copyPutsTheCommandOnTheClipboard()
{
    addTools({QStringLiteral("whisper")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    // Something different is put there first, so that the match further down can only come from
    // the click.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("copy")), Qt::LeftButton);
    QCOMPARE(child<QPushButton>(view, QStringLiteral("copy"))->text(), QStringLiteral("&Copied"));
    QVERIFY(view.installer().copied());
    // Compared with the label first, so that what is copied is what is shown, and then with the
    // literal text, so that both cannot be wrong together.
    QCOMPARE(QGuiApplication::clipboard()->text(), child<QLabel>(view, QStringLiteral("command"))->text());
    // ffmpeg is missing as well, but without brew or apt the command holds only what pipx
    // installs, which leaves yt-dlp.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("pipx install yt-dlp"));

    // A new sheet starts over.
    SetupView next(&model);
    // The "Copied" mark belongs to the first sheet's installer. A second sheet on the same model
    // does not take it over.
    QCOMPARE(child<QPushButton>(next, QStringLiteral("copy"))->text(), QStringLiteral("&Copy"));
}

void TestSetupView::openInTerminalRunsTheCommandShown()
{
    addTools({QStringLiteral("whisper"), QStringLiteral("yt-dlp")});
    addBrew();
    const QString terminalRecord = m_dir->filePath(QStringLiteral("terminal-args"));
    setEnvironment("TERMINAL", QFile::encodeName(TestPaths::standIn(QStringLiteral("terminal-record"))));
    // Tells the test terminal where to write down the arguments it was started with. It has to be
    // set before the click that starts it.
    setEnvironment("TERMINAL_RECORD", QFile::encodeName(terminalRecord));
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("openInTerminal")), Qt::LeftButton);
    // The terminal is a process of its own, so its record appears some time after the click.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(terminalRecord), kWaitMs);
    const QString script = m_runtime + QStringLiteral("/install-quorvel-tools.sh");
    QVERIFY(readText(terminalRecord).contains(script + QLatin1Char('\n')));
    // The line breaks on both sides make this match a whole line of the script, so a command with
    // something before or after it would fail.
    QVERIFY(readText(script).contains(QStringLiteral("\nif ") + child<QLabel>(view, QStringLiteral("command"))->text()
                                      + QStringLiteral("; then\n")));
    // The literal command guards against the label and the script agreeing on a wrong one.
    QVERIFY(readText(script).contains(QStringLiteral("\nif brew install ffmpeg; then\n")));
    // The sheet stays open and installs nothing itself.
    QVERIFY(view.isVisible());
    QVERIFY(!view.installer().isInstalling());
}

void TestSetupView::notesHaveInlineCode()
{
    addDebianTools(false);
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    const QLabel *notes = child<QLabel>(view, QStringLiteral("notes"));
    // The format has to be set to rich text, so that showing the tags as markup is not left to
    // QLabel's guess from the text.
    QCOMPARE(notes->textFormat(), Qt::RichText);
    QVERIFY2(notes->text().contains(QStringLiteral("<code>pipx install yt-dlp</code>")), qPrintable(notes->text()));
    QTextDocument document;
    // QTextDocument takes the markup away, so the comparison is about the words a user reads and
    // not about the exact tags.
    document.setHtml(notes->text());
    const QString plain = QStringLiteral("The distribution's yt-dlp often lags behind the video sites, so it may fail "
                                         "on them. For the newest yt-dlp, in your own folder instead: pipx install "
                                         "yt-dlp\nThe first use of whisper downloads the chosen model (75 MB – 3 GB).");
    QCOMPARE(document.toPlainText(), plain);
    // Read aloud as the same words, without the markup.
    QCOMPARE(accessibleName(const_cast<QLabel *>(notes)), plain);
}

// The most limited case: nothing can be started from the sheet, so only the command to copy is
// left. The message differs from the one for a missing terminal alone, as it also names pkexec and
// asks for the administrator.
void TestSetupView::onlyCopyIsLeftWithoutPkexecOrTerminal()
{
    // Debian without pkexec, and no terminal on the search path.
    setOsRelease(QByteArrayLiteral("ID=debian\n"));
    // Keeps a pkexec or terminal on the machine running the tests from being found, which would
    // bring the buttons back.
    setEnvironment("PATH", QFile::encodeName(m_bin));
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(shown(view, QStringLiteral("noTerminal")));
    QCOMPARE(child<QLabel>(view, QStringLiteral("noTerminal"))->text(),
             QStringLiteral("Neither PolicyKit's pkexec nor a terminal program was found. Copy the command and run "
                            "it in a terminal as the administrator."));
    QVERIFY(shown(view, QStringLiteral("copy")));
    QVERIFY(!shown(view, QStringLiteral("install")));
    QCOMPARE(child<QLabel>(view, QStringLiteral("instructions"))->text(), QStringLiteral("Run this in a terminal:"));
}

void TestSetupView::installForMeRunsAptThroughPkexecAndPipxAsTheUser()
{
    addTools({QStringLiteral("yt-dlp")});
    addDebianTools(false);
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    // Return stands for "Install for Me" here, since that button is the default one whenever it is
    // offered.
    QTest::keyClick(&view, Qt::Key_Return);
    QVERIFY(view.installer().isInstalling());
    QVERIFY(shown(view, QStringLiteral("stop")));
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    // The record shows who ran what. pkexec is given apt-get by its full path and then runs it,
    // which makes two lines, while pipx has a line without pkexec before it. yt-dlp is present
    // already and appears in none of them.
    QCOMPARE(readText(m_record), QStringLiteral("pkexec %1/apt-get install -y ffmpeg pipx\n"
                                                "apt-get install -y ffmpeg pipx\npipx install openai-whisper\n")
                                     .arg(m_bin));
    // The log shows apt-get by its short name, though the record above has the full path. Each
    // command starts with "$ ", and the log closes with a line about the outcome.
    const QString log = view.installer().log();
    QVERIFY2(log.startsWith(QStringLiteral("$ pkexec apt-get install -y ffmpeg pipx\n")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("\n$ pipx install openai-whisper\n")), qPrintable(log));
    QVERIFY2(log.endsWith(QStringLiteral("\nFinished.\n")), qPrintable(log));
    // The test does not call checkTools() after the run, so the finished installation has to lead
    // to the new check itself.
    QVERIFY(model.missingTools().isEmpty());
    QTRY_COMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("All set!"));
}

// Follows one successful installation through its three stages: right after the key press, while
// it runs, and after it has ended.
void TestSetupView::installForMeInstallsAndCloses()
{
    addTools({QStringLiteral("ffmpeg")});
    addBrew();
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    QVERIFY(model.showSetup());
    SetupView view(&model);
    view.show();

    // Return is "Install for Me"; brew's lines arrive only once the event loop runs again.
    QTest::keyClick(&view, Qt::Key_Return);
    QVERIFY(view.installer().isInstalling());
    QCOMPARE(view.installer().log(), QStringLiteral("$ brew install openai-whisper yt-dlp\n"));
    QVERIFY(shown(view, QStringLiteral("stop")));
    QVERIFY(shown(view, QStringLiteral("progress")));
    QVERIFY(!shown(view, QStringLiteral("install")));
    QVERIFY(shown(view, QStringLiteral("log")));
    // During a run these three are switched off but not hidden. "Install for Me" gives way to the
    // Stop button instead.
    for (const QString &name :
         {QStringLiteral("checkAgain"), QStringLiteral("openInTerminal"), QStringLiteral("close")})
        QVERIFY2(!child<QWidget>(view, name)->isEnabled(), qPrintable(name));
    // Escape does not walk away from a running installation.
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(view.isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    QVERIFY2(view.installer().log().endsWith(QStringLiteral("\nFinished.\n")), qPrintable(view.installer().log()));
    // What brew writes to standard error belongs in the log too, and a warning there does not make
    // the run a failure.
    QVERIFY(view.installer().log().contains(QStringLiteral("Warning: a stand-in brew writes this to standard error")));
    // Both missing tools go into a single brew call. A second call would add a line to the record
    // and fail the comparison.
    QCOMPARE(readText(m_record), QStringLiteral("brew install openai-whisper yt-dlp\n"));
    // The re-check found everything: the model lets the sheet go.
    QVERIFY(model.missingTools().isEmpty());
    QVERIFY(!model.showSetup());
    QTRY_COMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("All set!"));
}

void TestSetupView::failedInstallKeepsTheLogInView()
{
    // Has brew end with status 1 after 60 lines of output, enough for the log to need its scroll
    // bar.
    addBrew({QByteArrayLiteral("SETUP_BREW_STATUS=1"), QByteArrayLiteral("SETUP_BREW_LINES=60")});
    // Without this variable the run leaves all tools missing, as the check on missingTools()
    // expects. It has to be removed before locator() reads the environment.
    m_childEnvironment.remove(QStringLiteral("SETUP_BREW_BIN"));
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("install")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    QVERIFY(view.isVisible());
    QVERIFY(model.showSetup());
    QCOMPARE(model.missingTools(), EngineTools::allCases());

    const auto *log = child<QPlainTextEdit>(view, QStringLiteral("log"));
    QVERIFY(log->isVisibleTo(&view));
    // The widget may lag behind the installer's log, since it is refreshed through the event loop,
    // so the two are compared with retries.
    QTRY_COMPARE(log->toPlainText(), view.installer().log());
    QVERIFY(log->toPlainText().endsWith(QStringLiteral("\nFailed: brew exited with code 1.\n")));
    QVERIFY(log->verticalScrollBar()->maximum() > 0);
    // The bar standing at its maximum means the end is in view, where the reason for the failure
    // is. The check before it makes sure that there is something to scroll.
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    QVERIFY(shown(view, QStringLiteral("install")));
    QVERIFY(child<QWidget>(view, QStringLiteral("close"))->isEnabled());
}

// Runs a failing installation twice in one sheet. Failing keeps the install button there for the
// second run, and the user's scrolling in between must not be undone by unrelated changes.
void TestSetupView::logStartsOverPerRunAndScrollsOnlyWhenItGrows()
{
    addBrew({QByteArrayLiteral("SETUP_BREW_STATUS=1"), QByteArrayLiteral("SETUP_BREW_LINES=200")});
    m_childEnvironment.remove(QStringLiteral("SETUP_BREW_BIN"));
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *log = child<QPlainTextEdit>(view, QStringLiteral("log"));
    // Kept for the whole test: both runs write to the same log widget, so this scroll bar serves
    // the second run as well.
    QScrollBar *scroll = log->verticalScrollBar();

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("install")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    QTRY_COMPARE(log->toPlainText(), view.installer().log());
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), scroll->maximum());

    // The user reads back; changes that leave the log alone leave the view where it is.
    scroll->setValue(0);
    emit model.changed();
    // A second change that has nothing to do with the log. The button's new text, awaited next,
    // proves that the sheet has taken it in.
    view.installer().setCopied(true);
    QTRY_COMPARE(child<QPushButton>(view, QStringLiteral("copy"))->text(), QStringLiteral("&Copied"));
    // Gives a delayed refresh four frame intervals to happen. Without the wait the check below
    // could pass just before the view jumped.
    QTest::qWait(4 * kFrameIntervalMs);
    QCOMPARE(scroll->value(), 0);

    // A second run shows its own log only, followed to its end.
    const QString firstRun = view.installer().log();
    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("install")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);
    QTRY_COMPARE(log->toPlainText(), view.installer().log());
    // Each run begins its log with the command line, so a count of 1 shows that the first run's
    // text is gone.
    QCOMPARE(log->toPlainText().count(QStringLiteral("$ brew install")), 1);
    // Both runs print the same lines, so a second log shorter than the first would have lost some
    // of its own.
    QVERIFY(view.installer().log().size() >= firstRun.size());
    QCOMPARE(scroll->value(), scroll->maximum());
}

void TestSetupView::stopEndsTheInstallation()
{
    // Has brew announce that it is waiting and then stay there, so that there is a running process
    // to stop.
    addBrew({QByteArrayLiteral("SETUP_BREW_WAIT=1")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("install")), Qt::LeftButton);
    // Stop is pressed only after this line has arrived, when brew is certainly running. Pressed
    // earlier, it could come before brew had started its work.
    QTRY_VERIFY_WITH_TIMEOUT(view.installer().log().contains(QStringLiteral("==> Waiting")), kWaitMs);
    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("stop")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.installer().isInstalling(), kWaitMs);

    // brew ends with 130 on the interrupt; the log says what happened, not the code.
    QVERIFY2(view.installer().log().endsWith(QStringLiteral("\nStopped.\n")), qPrintable(view.installer().log()));
    QVERIFY(!view.installer().log().contains(QStringLiteral("Pouring")));
    // The buttons change back with the sheet's next refresh, which may come after the installer
    // has ended.
    QTRY_VERIFY(shown(view, QStringLiteral("install")));
    QVERIFY(!shown(view, QStringLiteral("stop")));
    // Stopping counts as the end of a run but brings no tool in, so all of them are still missing.
    QCOMPARE(model.missingTools(), EngineTools::allCases());
}

void TestSetupView::checkAgainClosesWhenToolsAppeared()
{
    addTools({QStringLiteral("ffmpeg")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    // Nothing has changed on disk yet, so the sheet has to stay. This shows that the button really
    // looks and does not simply let the sheet go.
    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("checkAgain")), Qt::LeftButton);
    QVERIFY(model.showSetup());
    QCOMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("Some tools need to be installed"));

    addTools({QStringLiteral("whisper"), QStringLiteral("yt-dlp")});
    // The tools placed just before count only from this click on. The model is up to date when the
    // click returns, while the title may follow a little later.
    QTest::mouseClick(child<QPushButton>(view, QStringLiteral("checkAgain")), Qt::LeftButton);
    QVERIFY(model.missingTools().isEmpty());
    QVERIFY(!model.showSetup());
    QTRY_COMPARE(child<QLabel>(view, QStringLiteral("title"))->text(), QStringLiteral("All set!"));
}

void TestSetupView::aMissingEngineOffersTheBuiltInOneFirst()
{
    // Keeps the user's own settings out of the test. QSettings objects that exist already are not
    // redirected, so this comes before the engine is written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->filePath(QStringLiteral("settings")));
    // Makes whisper the chosen engine. It is not in the sandbox, so it is missing, while the
    // engine in the bundled folder can be used at once.
    Preferences::shared().setEngine(QStringLiteral("whisper"));
    // A Debian where Install for Me could fetch whisper, and a whisper-cli that came with Quorvel.
    addTools({QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")});
    addDebianTools(true);
    const QString bundled = m_dir->filePath(QStringLiteral("engine"));
    QVERIFY(QDir().mkpath(bundled));
    QVERIFY(makeExecutable(QDir(bundled).filePath(QStringLiteral("whisper-cli"))));
    // Built directly, because locator() has no place for the third argument, the folder with the
    // bundled engine.
    const ToolLocator toolLocator(QStringList{m_bin}, m_childEnvironment, bundled);
    AppModel model(&toolLocator);
    model.checkTools(true);
    {
        SetupView view(&model);
        view.show();
        QVERIFY(shown(view, QStringLiteral("useBuiltIn")));
        auto *useBuiltIn = child<QPushButton>(view, QStringLiteral("useBuiltIn"));
        QCOMPARE(useBuiltIn->text(), QStringLiteral("&Use whisper.cpp (built in)"));
        QCOMPARE(
            child<QLabel>(view, QStringLiteral("builtInNote"))->text(),
            QStringLiteral("whisper.cpp comes with Quorvel, with nothing to install. To keep Whisper, install it:"));
        // The install route stays, second.
        QVERIFY(shown(view, QStringLiteral("install")));
        QVERIFY(shown(view, QStringLiteral("command")));
        // Only one button can answer Return. When a built-in engine can be used, that choice takes
        // the default away from installing.
        QVERIFY(useBuiltIn->isDefault());
        QVERIFY(!child<QPushButton>(view, QStringLiteral("install"))->isDefault());

        QSignalSpy finished(&view, &QDialog::finished);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(finished.size(), 1);
        // Choosing the built-in engine closes the sheet as accepted, unlike Escape, which gives
        // Rejected.
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        // The setting holds the engine's name, whisper-cpp. Its program is whisper-cli, and the
        // widget names further down use that one.
        QCOMPARE(Settings::engine(), QStringLiteral("whisper-cpp"));
        // Nothing was installed.
        QVERIFY(!QFile::exists(m_record));
    }

    // The engine setting's one writer told the tool check: nothing is missing now, and the
    // sheet shows the engine as built in.
    QVERIFY(model.missingTools().isEmpty());
    // A new sheet on the same model, to see what the changed setting leads to. It is never shown,
    // which is enough for reading texts and for shown().
    SetupView again(&model);
    QCOMPARE(child<QLabel>(again, QStringLiteral("title"))->text(), QStringLiteral("All set!"));
    QCOMPARE(child<QLabel>(again, QStringLiteral("whisper-cliSummary"))->text(),
             QStringLiteral("— Speech-to-text (whisper.cpp), built in"));
    // The path is in the bundled folder and not in m_bin, so the sheet names the program that is
    // really used.
    QCOMPARE(child<ElidedLabel>(again, QStringLiteral("whisper-cliPath"))->fullText(),
             QDir(bundled).filePath(QStringLiteral("whisper-cli")));
    QVERIFY(!shown(again, QStringLiteral("useBuiltIn")));
    QVERIFY(!shown(again, QStringLiteral("builtInNote")));
    // Preferences::shared() is one object for the whole process, so the engine chosen above would
    // otherwise last beyond this test.
    Preferences::shared().setEngine(QStringLiteral("whisper"));
}

// Makes the QApplication that widgets, the clipboard and key events need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSetupView)
#include "tst_setupview.moc"

// SPDX-License-Identifier: MIT
#include "app/appdelegate.h"
#include "app/quorvelapp.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "tools/installer.h"
#include "tools/toollocator.h"
#include "ui/mainwindow.h"
#include "ui/setupview.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Drives a complete QuorvelApp through activate, open, its delegate and its model, then checks
// what reaches the job list, the window and the setup sheet. Home and environment are set once for
// the run, while bin folder, locator and app are built anew around each test. The bin folder
// starts empty, so a tool check finds tools missing until a test adds them. Model and sheet drive
// each other: the flag opens and closes the sheet, and the sheet's buttons change the flag.
// Results that may need the event loop are polled with a time limit.
constexpr int kWaitMs = 10000;

// Keeps the model's order and any duplicates, so one comparison checks both which files were added
// and where they stand.
QList<QUrl> fileUrls(const AppModel &model)
{
    QList<QUrl> urls;
    for (const auto &job : model.jobs())
        urls.append(job->source().fileUrl());
    return urls;
}

} // namespace

// The application on a locator whose only folder is a test bin folder, in a test home.
class TestQuorvelApp final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileArgumentsBecomeAbsolutePaths();
    void filesOpenedBeforeTheWindowArriveWhenItIsShown();
    void filesOpenedLaterJoinTheList();
    void aFolderOpenedListsItsMediaFiles();
    void sheetFollowsShowSetup();
    void sheetClosingItselfClearsShowSetup();
    void sheetClosesOnceNothingIsMissing();

private:
    void addTools(const QStringList &names);

    QTemporaryDir m_home;
    // Members are destroyed from the bottom up, so the app still goes before the locator it was
    // given a pointer to.
    std::unique_ptr<QTemporaryDir> m_bin;
    std::unique_ptr<ToolLocator> m_locator;
    std::unique_ptr<QuorvelApp> m_app;
};

// Runs once, before init builds the first app, so settings and standard paths already point into
// the test home by then. A failed check here makes Qt Test skip the tests.
void TestQuorvelApp::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    QStandardPaths::setTestModeEnabled(true);
    QuorvelApp::setApplicationNames();
}

void TestQuorvelApp::init()
{
    m_bin = std::make_unique<QTemporaryDir>();
    QVERIFY(m_bin->isValid());
    m_locator = std::make_unique<ToolLocator>(QStringList{m_bin->path()}, QProcessEnvironment::systemEnvironment());
    m_app = std::make_unique<QuorvelApp>(m_locator.get());
}

// Reverse order of init: the app was given a raw pointer to the locator and must go first. Qt Test
// also calls this after a failed test.
void TestQuorvelApp::cleanup()
{
    m_app.reset();
    m_locator.reset();
    m_bin.reset();
}

// The stubs only need to exist and be executable under the right name; run, they succeed at once
// without doing anything.
void TestQuorvelApp::addTools(const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(TestFiles::writeExecutable(m_bin->filePath(name), "#!/bin/sh\nexit 0\n"));
}

void TestQuorvelApp::fileArgumentsBecomeAbsolutePaths()
{
    // Five arguments give four paths. Relative names are joined to the given folder and tidied, so
    // "../up/./x.mkv" becomes /home/u/up/x.mkv. The absolute path passes unchanged, the empty
    // argument is dropped, and a missing file is kept, because existence is not decided here.
    QCOMPARE(QuorvelApp::fileArguments({QStringLiteral("talk.mp4"), QStringLiteral("/media/a b.wav"),
                                        QStringLiteral("../up/./x.mkv"), QString(), QStringLiteral("not there.txt")},
                                       QStringLiteral("/home/u/Videos")),
             (QStringList{QStringLiteral("/home/u/Videos/talk.mp4"), QStringLiteral("/media/a b.wav"),
                          QStringLiteral("/home/u/up/x.mkv"), QStringLiteral("/home/u/Videos/not there.txt")}));
}

void TestQuorvelApp::filesOpenedBeforeTheWindowArriveWhenItIsShown()
{
    // What a launch with two files does: open, which also shows the window.
    QList<QUrl> expected = {QUrl::fromLocalFile(QStringLiteral("/media/b.mp4")),
                            QUrl::fromLocalFile(QStringLiteral("/media/a.mp4"))};
    m_app->delegate().open(expected);
    // Files opened through the delegate are held back until activate delivers them. They were
    // given as b before a, so sorting them would fail the later comparison.
    QVERIFY(m_app->model().jobs().isEmpty());

    m_app->activate();
    QVERIFY(m_app->window().isVisible());
    QCOMPARE(m_app->window().windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(m_app->delegate().model(), &m_app->model());
    QCOMPARE(fileUrls(m_app->model()), expected);
    QCOMPARE(m_app->model().selection(), m_app->model().jobs().first()->id());
}

void TestQuorvelApp::filesOpenedLaterJoinTheList()
{
    m_app->open({QStringLiteral("/media/one.mp4")});
    m_app->window().hide();
    // The second batch is appended in its own order, and opening also brings the hidden window
    // back.
    m_app->open({QStringLiteral("/media/two.mp4"), QStringLiteral("/media/three.mp3")});
    QVERIFY(m_app->window().isVisible());
    QCOMPARE(fileUrls(m_app->model()), (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/media/one.mp4")),
                                                    QUrl::fromLocalFile(QStringLiteral("/media/two.mp4")),
                                                    QUrl::fromLocalFile(QStringLiteral("/media/three.mp3"))}));
}

void TestQuorvelApp::aFolderOpenedListsItsMediaFiles()
{
    // What `quorvel DIR` and a folder handed to the running instance both come to.
    const QDir talks(m_home.filePath(QStringLiteral("talks")));
    // "day 10" and "day 2" tell number order from plain text order, which would put "day 10"
    // first.
    QVERIFY(QDir().mkpath(talks.filePath(QStringLiteral("day 10"))));
    QVERIFY(QDir().mkpath(talks.filePath(QStringLiteral("day 2"))));
    for (const char *name : {"day 10/closing.mp4", "day 2/opening.mp3", "day 2/slides.pdf", "keynote.webm"})
        QVERIFY(TestFiles::writeFile(talks.filePath(QString::fromLatin1(name)), {}));
    m_app->open({talks.path(), QStringLiteral("/media/after.mp4")});
    // Listing the folder may outlast open. The file named after the folder must still end up
    // behind the folder's files, and the PDF must be absent.
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->model().isAdding(), kWaitMs);
    QCOMPARE(fileUrls(m_app->model()),
             (QList<QUrl>{QUrl::fromLocalFile(talks.filePath(QStringLiteral("day 2/opening.mp3"))),
                          QUrl::fromLocalFile(talks.filePath(QStringLiteral("day 10/closing.mp4"))),
                          QUrl::fromLocalFile(talks.filePath(QStringLiteral("keynote.webm"))),
                          QUrl::fromLocalFile(QStringLiteral("/media/after.mp4"))}));
}

void TestQuorvelApp::sheetFollowsShowSetup()
{
    m_app->activate();
    AppModel &model = m_app->model();
    model.setShowSetup(true);
    // QPointer turns null when the widget is deleted, which shows the deletion even after the app
    // has let go of the sheet.
    QPointer<SetupView> sheet = m_app->setupView();
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    QCOMPARE(sheet->parentWidget(), &m_app->window());

    // Asking again keeps the one sheet.
    model.setShowSetup(true);
    QCOMPARE(m_app->setupView(), sheet.data());

    model.setShowSetup(false);
    // The app forgets the sheet at once, but the widget may be deleted later by the event loop,
    // hence one direct check and one polled.
    QVERIFY(!m_app->setupView());
    QTRY_VERIFY_WITH_TIMEOUT(!sheet, kWaitMs);

    // A new sheet comes with a new installer: "Copy" again.
    model.setShowSetup(true);
    QVERIFY(m_app->setupView());
    QVERIFY(!m_app->setupView()->installer().copied());
}

void TestQuorvelApp::sheetClosingItselfClearsShowSetup()
{
    m_app->activate();
    m_app->model().checkTools(true);
    QVERIFY(m_app->model().showSetup());
    QPointer<SetupView> sheet = m_app->setupView();
    QVERIFY(sheet);

    // Found by object name, so renaming the button's object breaks this test even if its text
    // stays.
    auto *later = sheet->findChild<QPushButton *>(QStringLiteral("close"));
    QVERIFY(later);
    QCOMPARE(later->text(), QStringLiteral("&Later"));
    // click runs the connected slots before it returns, so the flag can be checked on the next
    // line.
    later->click();
    QVERIFY(!m_app->model().showSetup());
    QVERIFY(!m_app->setupView());
    QTRY_VERIFY_WITH_TIMEOUT(!sheet, kWaitMs);
}

void TestQuorvelApp::sheetClosesOnceNothingIsMissing()
{
    m_app->activate();
    m_app->model().checkTools(true);
    QPointer<SetupView> sheet = m_app->setupView();
    QVERIFY(sheet);

    // Added while the sheet is open: the click below has to search the folder again, not reuse the
    // first result.
    addTools({QStringLiteral("whisper"), QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")});
    auto *checkAgain = sheet->findChild<QPushButton *>(QStringLiteral("checkAgain"));
    QVERIFY(checkAgain);
    checkAgain->click();
    QVERIFY(!m_app->model().showSetup());
    QVERIFY(!m_app->setupView());
    QTRY_VERIFY_WITH_TIMEOUT(!sheet, kWaitMs);
}

// Creates a QApplication, which the window and the sheet need as widgets.
QTEST_MAIN(TestQuorvelApp)
#include "tst_quorvelapp.moc"

// SPDX-License-Identifier: MIT
#include "app/quorvelapp.h"
#include "engines/engineregistry.h"
#include "ggmlfiles.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testpaths.h"
#include "tools/tool.h"
#include "ui/contentview.h"
#include "ui/jobdetail.h"
#include "ui/joblist.h"
#include "ui/mainwindow.h"
#include "ui/setupview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace PipelineFixture;

namespace {

constexpr double kMediaSeconds = 2.0;

} // namespace

// Each engine, end to end through the real window: the picker, a dropped file and a pasted
// link becoming TXT, SRT and VTT, and the setup sheet naming the engine's program.
class TestWindowEngines final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fileAndLinkBecomeTextAndSubtitles_data();
    void fileAndLinkBecomeTextAndSubtitles();
    void aPlaylistLinkBecomesARowPerEntry();

private:
    // Picks `engine` in the window's Engine picker as a user does.
    static void pickEngine(MainWindow &window, const QString &engine);
    // Shows the window as a launch does and waits for the first look at the tools.
    static void launch(QuorvelApp &app);
    // Types `link` into the link field and presses Return, as a user pastes one.
    static void submitLink(ContentView *content, const QString &link);
    // Selects the job's row in the list and checks that the detail offers its three files.
    static void checkDetailShowsFiles(MainWindow &window, const std::shared_ptr<Job> &job);

    QTemporaryDir m_home;
    QString m_input;
    std::unique_ptr<WebServer> m_server;
};

void TestWindowEngines::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_windowengines"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    // Nothing listens there: with the model file in the store, no job fetches one.
    qputenv("QUORVEL_MODEL_URL", "http://127.0.0.1:1");
    Settings::registerDefaults();

    m_input = m_home.filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(m_input, kMediaSeconds));
    const QString site = m_home.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    QVERIFY(makeAudio(QDir(site).filePath(QStringLiteral("lecture.mp3")), kMediaSeconds));
    QVERIFY(makePlaylistPage(site, QStringLiteral("course.html"), QStringLiteral("Course"),
                             {QStringLiteral("part 1.mp3"), QStringLiteral("part 2.mp3")}, kMediaSeconds));
    m_server = std::make_unique<WebServer>(site);
    QVERIFY(m_server->isRunning());
}

void TestWindowEngines::cleanupTestCase()
{
    m_server.reset();
    Settings::setEngine(QStringLiteral("whisper"));
}

void TestWindowEngines::pickEngine(MainWindow &window, const QString &engine)
{
    QComboBox *picker = window.contentView()->enginePicker();
    const int index = picker->findData(engine);
    QVERIFY(index >= 0);
    picker->setCurrentIndex(index);
    emit picker->activated(index);
    QCOMPARE(Settings::engine(), engine);
}

void TestWindowEngines::launch(QuorvelApp &app)
{
    app.activate();
    QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
    QTRY_VERIFY_WITH_TIMEOUT(app.model().toolsChecked(), kLongWaitMs);
}

void TestWindowEngines::submitLink(ContentView *content, const QString &link)
{
    content->linkField()->setFocus();
    QTest::keyClicks(content->linkField(), link);
    QTest::keyClick(content->linkField(), Qt::Key_Return);
}

void TestWindowEngines::checkDetailShowsFiles(MainWindow &window, const std::shared_ptr<Job> &job)
{
    ContentView *content = window.contentView();
    QListView *list = content->jobList()->view();
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        const QModelIndex index = list->model()->index(i, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        if (content->jobDetail() && content->jobDetail()->job() == job)
            break;
    }
    JobDetail *detail = content->jobDetail();
    QVERIFY(detail && detail->job() == job);
    const std::pair<QString, std::optional<QUrl>> files[] = {{QStringLiteral("TXT"), job->output(u"txt")},
                                                             {QStringLiteral("SRT"), job->output(u"srt")},
                                                             {QStringLiteral("VTT"), job->output(u"vtt")}};
    for (const auto &[name, url] : files) {
        QVERIFY2(url && QFile::exists(url->toLocalFile()), qPrintable(name));
        QPushButton *shown = nullptr;
        for (QPushButton *button : detail->findChildren<QPushButton *>()) {
            if (button->text() == name)
                shown = button;
        }
        QVERIFY2(shown, qPrintable(name));
        QTRY_VERIFY2(shown->isVisibleTo(detail), qPrintable(name));
        QCOMPARE(shown->property("url").toUrl(), *url);
    }
}

void TestWindowEngines::fileAndLinkBecomeTextAndSubtitles_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("OpenAI Whisper") << QStringLiteral("whisper");
    QTest::newRow("whisper.cpp") << QStringLiteral("whisper-cpp");
    QTest::newRow("faster-whisper") << QStringLiteral("faster-whisper");
}

void TestWindowEngines::fileAndLinkBecomeTextAndSubtitles()
{
    QFETCH(QString, engine);
    const Tool program = EngineRegistry::require(engine).tool();
    const QString tools = m_home.filePath(QStringLiteral("tools-") + engine);
    QVERIFY(makeToolFolder(tools, true, false));
    const QString programPath = QDir(tools).filePath(program.rawValue());
    QVERIFY(QFile::link(TestPaths::standIn(program.rawValue()), programPath));
    Settings::setOutputDirectory(m_home.filePath(QStringLiteral("out-") + engine));
    if (engine == QStringLiteral("whisper-cpp")) {
        // A model file already in the store is used as it is.
        const QString model = ModelStore::path(ModelStore::folder(),
                                               *WhisperCppModels::forModel(Settings::whisperModel()));
        QVERIFY(GgmlFiles::writeWholeModel(model));
    }

    const ToolLocator locator = locatorFor(tools);
    QuorvelApp app(&locator);
    MainWindow &window = app.window();
    launch(app);
    if (QTest::currentTestFailed())
        return;
    // The first check at launch misses the default engine's program (unless that is the one
    // chosen): its sheet covers the picker until the user puts it off.
    QCOMPARE(app.setupView() != nullptr, !app.model().missingTools().isEmpty());
    if (SetupView *sheet = app.setupView()) {
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("close")), Qt::LeftButton);
        QTRY_VERIFY(!app.setupView());
    }
    pickEngine(window, engine);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(app.model().missingTools().isEmpty());

    // A file dropped on the window, then a link pasted into the link field.
    ContentView *content = window.contentView();
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(m_input)});
    QVERIFY(content->handleDrop(&dropped));
    const QString link = m_server->url(QStringLiteral("lecture.mp3"));
    submitLink(content, link);

    QTRY_COMPARE_WITH_TIMEOUT(app.model().jobs().size(), 2, kLongWaitMs);
    const auto jobs = app.model().jobs();
    QTRY_VERIFY_WITH_TIMEOUT(jobs.at(0)->stage().isFinished() && jobs.at(1)->stage().isFinished(), kLongWaitMs);
    for (const std::shared_ptr<Job> &job : jobs) {
        QVERIFY2(job->stage() == Stage::done(), qPrintable(job->log()));
        QVERIFY2(job->log().contains(QStringLiteral("$ ") + program.rawValue() + QLatin1Char(' ')),
                 qPrintable(job->log()));
        checkDetailShowsFiles(window, job);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(jobs.at(1)->source().link(), link);

    // With only the engine's program gone, the sheet the Tools button opens names it.
    QVERIFY(QFile::remove(programPath));
    window.toolsAction()->trigger();
    QCOMPARE(app.model().missingTools(), QList<Tool>{program});
    QTRY_VERIFY(app.setupView() && app.setupView()->isVisible());
    const SetupView *sheet = app.setupView();
    const auto *name = sheet->findChild<QLabel *>(program.rawValue() + QStringLiteral("Name"));
    QVERIFY(name);
    QCOMPARE(name->text(), program.rawValue());
    QCOMPARE(sheet->findChild<QLabel *>(program.rawValue() + QStringLiteral("Icon"))->accessibleName(),
             QStringLiteral("Missing"));
    // In the command, or in a note where this system has no package of it (whisper-cli).
    const QString offered = sheet->findChild<QLabel *>(QStringLiteral("command"))->text() + QLatin1Char('\n')
                            + sheet->findChild<QLabel *>(QStringLiteral("notes"))->text();
    QVERIFY2(offered.contains(program.rawValue()) || offered.contains(program.formula()), qPrintable(offered));
    for (const QString &present : {QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")}) {
        QCOMPARE(sheet->findChild<QLabel *>(present + QStringLiteral("Icon"))->accessibleName(),
                 QStringLiteral("Installed"));
    }
}

void TestWindowEngines::aPlaylistLinkBecomesARowPerEntry()
{
    const QString tools = m_home.filePath(QStringLiteral("tools-playlist"));
    QVERIFY(makeToolFolder(tools));
    Settings::setEngine(QStringLiteral("whisper"));
    Settings::setOutputDirectory(m_home.filePath(QStringLiteral("out-playlist")));
    const ToolLocator locator = locatorFor(tools);
    QuorvelApp app(&locator);
    MainWindow &window = app.window();
    launch(app);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(app.model().missingTools().isEmpty());

    ContentView *content = window.contentView();
    submitLink(content, m_server->url(QStringLiteral("course.html")));

    // The playlist's row gives way to one row per entry, named after the entries, the first
    // of them selected as the playlist was.
    const QAbstractItemModel *rows = content->jobList()->view()->model();
    QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), 2, kLongWaitMs);
    QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("Course (1)"));
    QCOMPARE(rows->index(1, 0).data().toString(), QStringLiteral("Course (2)"));
    const auto jobs = app.model().jobs();
    QCOMPARE(app.model().selectedJob(), jobs.first());
    QTRY_VERIFY_WITH_TIMEOUT(jobs.at(0)->stage().isFinished() && jobs.at(1)->stage().isFinished(), kLongWaitMs);
    for (const std::shared_ptr<Job> &job : jobs) {
        QVERIFY2(job->stage() == Stage::done(), qPrintable(job->log()));
        checkDetailShowsFiles(window, job);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(jobs.at(0)->source().link(), m_server->url(QStringLiteral("part%201.mp3")));
}

QTEST_MAIN(TestWindowEngines)
#include "tst_windowengines.moc"

#include "model/appmodel.h"
#include "tools/toollocator.h"
#include "ui/contentview.h"
#include "ui/mainwindow.h"
#include "testfiles.h"
#include "uifixture.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void toolsButtonWithToolsMissing();
    void toolsButtonWithEverythingPresent();
    void shownOnce();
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
    QVERIFY(window.findChild<QToolBar *>()->actions().contains(window.toolsAction()));
}

void TestMainWindow::toolsButtonWithToolsMissing()
{
    UiFixture fixture;
    MainWindow window(&fixture.model);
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
    for (const QString &name : {QStringLiteral("whisper"), QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")}) {
        QVERIFY(TestFiles::writeExecutable(bin + QLatin1Char('/') + name, "#!/bin/sh\n"));
    }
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
    QSignalSpy shown(&window, &MainWindow::shown);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.hide();
    window.show();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(window.minimumSize(), QSize(640, 480));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

// SPDX-License-Identifier: MIT
#include "engines/engineregistry.h"
#include "model/appmodel.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "setupsandbox.h"
#include "tools/tool.h"
#include "tools/toollocator.h"
#include "ui/contentview.h"
#include "ui/dropzone.h"
#include "ui/setupview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

// The engine picker, and the tool check and setup sheet that follow the chosen engine.
class TestEngineSwitch final : public QObject, private SetupSandbox
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name. It runs initTestCase() once before the tests, and init()
    // and cleanup() around each test function and each row of a data-driven one, so each row
    // begins with a new sandbox and empty settings.
    void initTestCase();
    void init();
    void cleanup();
    void pickerComesBeforeModelAndRechecksTheTools();
    void wordsFollowTheEngine_data();
    void wordsFollowTheEngine();
    void sheetNamesTheEnginesProgramAndCommand_data();
    void sheetNamesTheEnginesProgramAndCommand();

private:
    // Built from the sandbox's m_bin and child environment, so init() must have run. The caller
    // owns the result and AppModel gets a raw pointer to it: declare the locator before the model,
    // so that the model is destroyed first.
    std::unique_ptr<ToolLocator> locator() const;
};

void TestEngineSwitch::initTestCase()
{
    // A QSettings made without arguments takes its location from these two names, so they have to
    // be set before init() makes the first one.
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_engineswitch"));
}

void TestEngineSwitch::init()
{
    // The sandbox comes first, since m_home is read on the next line.
    setUpSandbox();
    const QString config = QDir(m_home).filePath(QStringLiteral(".config"));
    // Both formats are pointed into the sandbox before a QSettings is made here, because setPath()
    // has no effect on QSettings objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    // An engine chosen by one test must not be the starting engine of the next: the picker test
    // counts on starting from the default, whisper.
    QSettings().clear();
}

void TestEngineSwitch::cleanup()
{
    // Cleared while the sandbox still stands, because the settings path lies under m_home.
    QSettings().clear();
    tearDownSandbox();
}

std::unique_ptr<ToolLocator> TestEngineSwitch::locator() const
{
    return std::make_unique<ToolLocator>(QStringList{m_bin}, m_childEnvironment);
}

// The tools there are all but the default engine's program, so each engine gives a different
// answer: whisper lacks its program, whisper-cpp lacks nothing, faster-whisper lacks its own. The
// model is told to check once; after that a change in the picker has to bring the new answer by
// itself.
void TestEngineSwitch::pickerComesBeforeModelAndRechecksTheTools()
{
    addTools({QStringLiteral("whisper-cli"), QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")});
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    ContentView view(&model);
    view.show();
    // The pickers' places are compared below, and they are settled only once the window has been
    // laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    model.checkTools(false);
    QCOMPARE(model.missingTools(), QList<Tool>{EngineRegistry::require(QStringLiteral("whisper")).tool()});

    QComboBox *picker = view.enginePicker();
    QCOMPARE(picker->count(), 3);
    QCOMPARE(picker->itemText(0), QStringLiteral("OpenAI Whisper"));
    QCOMPARE(picker->itemText(1), QStringLiteral("whisper.cpp \u2014 fastest on CPU"));
    QCOMPARE(picker->itemText(2), QStringLiteral("faster-whisper"));
    QCOMPARE(picker->currentData().toString(), QStringLiteral("whisper"));
    // Both corners are mapped into the view's coordinates, since x() alone is relative to each
    // picker's own parent.
    QVERIFY(picker->mapTo(&view, QPoint()).x() < view.modelPicker()->mapTo(&view, QPoint()).x());

    picker->setFocus();
    // Down on the closed picker moves the choice by one row, here from row 0 to row 1, and the
    // second press goes on to row 2.
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(Settings::engine(), QStringLiteral("whisper-cpp"));
    // No checkTools() in between: whisper-cli is in the sandbox, so the list of missing tools must
    // already be empty when the key press returns.
    QVERIFY(model.missingTools().isEmpty());
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(Settings::engine(), QStringLiteral("faster-whisper"));
    QCOMPARE(model.missingTools(), QList<Tool>{EngineRegistry::require(QStringLiteral("faster-whisper")).tool()});
}

void TestEngineSwitch::wordsFollowTheEngine_data()
{
    // Only what can differ between engines has a column. The texts for "tiny" and "veryShort" are
    // the same for each row and stand in the test itself.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("dropZone");
    QTest::addColumn<QString>("turbo");
    QTest::addColumn<QString>("shortLines");

    QTest::newRow("whisper") << "whisper"
                             << "They're converted to MP3, then transcribed with Whisper."
                             << "turbo \u2014 fast & accurate, 1.5 GB"
                             << "Short: 42 characters, 2 lines";
    // whisper.cpp loads a quantised file a third the size, and has no count of lines.
    QTest::newRow("whisper.cpp") << "whisper-cpp"
                                 << "They're converted to MP3, then transcribed with whisper.cpp."
                                 << "turbo \u2014 fast & accurate, 547 MB"
                                 << "Short: 42 characters, 1 line";
    // Size and line count are those of the whisper row, so only the drop zone's sentence tells
    // these two engines apart.
    QTest::newRow("faster-whisper") << "faster-whisper"
                                    << "They're converted to MP3, then transcribed with faster-whisper."
                                    << "turbo \u2014 fast & accurate, 1.5 GB"
                                    << "Short: 42 characters, 2 lines";
}

// The engine changes after the view is built, so a view that reads the engine only in its
// constructor fails here. No tools are added: the wording depends on the engine, not on what is
// installed.
void TestEngineSwitch::wordsFollowTheEngine()
{
    QFETCH(QString, engine);
    QFETCH(QString, dropZone);
    QFETCH(QString, turbo);
    QFETCH(QString, shortLines);
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    ContentView view(&model);
    // Chosen while the window is open, as from the picker or another window.
    Preferences::shared().setEngine(engine);

    // Compared without waiting: the labels have to be right by the time setEngine() returns.
    QCOMPARE(view.dropZone()->subtitle(), dropZone);
    // Entries are looked up by their id. An id that is not there gives index -1, whose text is
    // empty, so a lost entry fails the comparison too.
    QCOMPARE(view.modelPicker()->itemText(view.modelPicker()->findData(QStringLiteral("turbo"))), turbo);
    // Only the part before the first comma counts, which leaves the size out: "turbo, 1.5 GB"
    // would be cut to "turbo".
    QCOMPARE(view.modelPicker()->itemText(view.modelPicker()->findData(QStringLiteral("tiny"))).section(u',', 0, 0),
             QStringLiteral("tiny \u2014 fastest"));
    QCOMPARE(view.subtitlePicker()->itemText(view.subtitlePicker()->findData(QStringLiteral("short"))), shortLines);
    QCOMPARE(view.subtitlePicker()->itemText(view.subtitlePicker()->findData(QStringLiteral("veryShort"))),
             QStringLiteral("Very short: 32 characters, 1 line"));
}

void TestEngineSwitch::sheetNamesTheEnginesProgramAndCommand_data()
{
    // "present" and "brew" describe the machine, the other columns what the sheet must show for
    // it. An empty pipxHint means that the notes must be hidden.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("brew");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<bool>("installForMe");
    QTest::addColumn<QString>("pipxHint");

    const QString withBrew = QStringLiteral("Install automatically with Homebrew, or run this in a terminal:");
    // The two hints are only part of the notes: the test looks for them inside the label's text.
    const QString fasterHint = QStringLiteral("The first use of whisper-ctranslate2 downloads the chosen model");
    const QString noCliHint = QStringLiteral("whisper-cli has no package Quorvel knows of here");
    QTest::newRow("whisper.cpp missing, brew there") << "whisper-cpp" << QStringList{"ffmpeg", "yt-dlp"} << true
                                                     << "brew install whisper-cpp" << withBrew << true << QString();
    // With neither brew nor a known package the command is empty, and there is no install button
    // to offer.
    QTest::newRow("whisper.cpp and ffmpeg missing, no brew")
        << "whisper-cpp" << QStringList{"yt-dlp"} << false << ""
        << "Quorvel knows no way to install these here:" << false << noCliHint;
    QTest::newRow("faster-whisper missing, brew there")
        << "faster-whisper" << QStringList{"ffmpeg", "yt-dlp"} << true
        << "brew install pipx && pipx install whisper-ctranslate2" << withBrew << true << fasterHint;
    // What brew can install goes into a single brew command, ffmpeg beside pipx. The pipx step
    // follows after &&, so it runs only once pipx is there.
    QTest::newRow("faster-whisper and ffmpeg missing, brew there")
        << "faster-whisper" << QStringList{"yt-dlp"} << true
        << "brew install ffmpeg pipx && pipx install whisper-ctranslate2" << withBrew << true << fasterHint;
    // Without brew the command holds the two pipx installs alone, and it is left to the user to
    // run.
    QTest::newRow("all missing, no brew")
        << "faster-whisper" << QStringList() << false << "pipx install whisper-ctranslate2 && pipx install yt-dlp"
        << "Run this in a terminal:" << false << fasterHint;
}

void TestEngineSwitch::sheetNamesTheEnginesProgramAndCommand()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, present);
    QFETCH(bool, brew);
    QFETCH(QString, command);
    QFETCH(QString, instructions);
    QFETCH(bool, installForMe);
    QFETCH(QString, pipxHint);
    addTools(present);
    if (brew)
        addBrew();
    // The tools and the engine are settled before the model exists, and the sheet is made after
    // the check, so this tests what a newly opened sheet shows.
    Settings::setEngine(engine);
    const auto toolLocator = locator();
    AppModel model(toolLocator.get());
    model.checkTools(true);
    SetupView view(&model);
    view.show();

    const Tool program = EngineRegistry::require(engine).tool();
    // The labels' object names are the program's rawValue() plus a suffix; the sheet and this test
    // must change them together.
    QCOMPARE(view.findChild<QLabel *>(program.rawValue() + QStringLiteral("Name"))->text(), program.rawValue());
    QCOMPARE(view.findChild<QLabel *>(program.rawValue() + QStringLiteral("Summary"))->text(),
             QStringLiteral("— ") + program.summary());
    // Only the chosen engine's program has a row.
    QVERIFY(!view.findChild<QLabel *>(QStringLiteral("whisperName")));
    // Three rows whatever is installed: the case with one tool missing and the one with all
    // missing expect the same number.
    QCOMPARE(view.findChildren<QLabel *>(QRegularExpression(QStringLiteral("Name$"))).size(), 3);
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("command"))->text(), command);
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("instructions"))->text(), instructions);
    QCOMPARE(view.findChild<QPushButton *>(QStringLiteral("install"))->isVisibleTo(&view), installForMe);
    const QLabel *hint = view.findChild<QLabel *>(QStringLiteral("notes"));
    QCOMPARE(hint->isVisibleTo(&view), !pipxHint.isEmpty());
    // On failure the whole text of the notes is printed, as the hint is only a part of it.
    if (!pipxHint.isEmpty())
        QVERIFY2(hint->text().contains(pipxHint), qPrintable(hint->text()));
}

QTEST_MAIN(TestEngineSwitch)
#include "tst_engineswitch.moc"

// SPDX-License-Identifier: MIT
#include "engines/engineregistry.h"
#include "ggmlfiles.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PipelineFixture;

namespace {

constexpr double kAudioSeconds = 2.0;

} // namespace

// The tool check and the queue follow the chosen engine.
class TestAppModelEngines final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void switchingTheEngineChecksItsProgramAndResumesTheQueue();

private:
    // A member rather than a local, so the folder made before the tests still exists while they
    // run; the tools, input, output and data all live below it.
    QTemporaryDir m_home;
};

void TestAppModelEngines::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_appmodel_engines"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    // Nothing listens there: the test never fetches a model.
    qputenv("QUORVEL_MODEL_URL", "http://127.0.0.1:1");
    Settings::registerDefaults();
    const QString model = ModelStore::path(ModelStore::folder(), *WhisperCppModels::forModel(Settings::whisperModel()));
    // With the model file already in place, the whisper-cpp job can run although the download
    // address leads nowhere.
    QVERIFY(GgmlFiles::writeWholeModel(model));
}

// One model goes through three engines over the same tool folder. The order matters: the first add
// opens the setup sheet, which the last part needs in order to show that it does not open twice.
void TestAppModelEngines::switchingTheEngineChecksItsProgramAndResumesTheQueue()
{
    // whisper.cpp's program is there, OpenAI's whisper and whisper-ctranslate2 are not.
    const QString tools = m_home.filePath(QStringLiteral("tools"));
    QVERIFY(makeToolFolder(tools, true, false));
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("whisper-cli")),
                        QDir(tools).filePath(QStringLiteral("whisper-cli"))));
    const ToolLocator locator = locatorFor(tools);
    Settings::setOutputDirectory(m_home.filePath(QStringLiteral("out")));
    const QString input = m_home.filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, kAudioSeconds));

    // The model is given the locator's address, so the locator is declared first and is destroyed
    // after it.
    AppModel model(&locator);
    model.checkTools(false);
    // No engine has been set yet, so this also relies on the registered default being whisper.
    QCOMPARE(model.missingTools(), QList<Tool>{EngineRegistry::require(QStringLiteral("whisper")).tool()});
    model.add(QList<QUrl>{QUrl::fromLocalFile(input)});
    const std::shared_ptr<Job> blocked = model.jobs().first();
    QVERIFY(model.showSetup());
    QCOMPARE(blocked->stage(), Stage::queued());

    Settings::setEngine(QStringLiteral("whisper-cpp"));
    // The test calls this itself after writing the setting. The waiting job must then start
    // without another checkTools or add.
    model.engineChanged();
    QVERIFY(model.missingTools().isEmpty());
    // Waits for any finished stage, not just done, so a failed job ends the wait early and the
    // next check prints its log.
    QTRY_VERIFY_WITH_TIMEOUT(blocked->stage().isFinished(), kLongWaitMs);
    QVERIFY2(blocked->stage() == Stage::done(), qPrintable(blocked->log()));
    // The input was talk.wav, so talk.mp3 here shows that the engine gets the converted audio.
    QVERIFY(blocked->log().contains(QStringLiteral("$ whisper-cli -m ggml-large-v3-turbo-q5_0.bin -f talk.mp3 ")));

    // Closes the sheet left open by the first add; otherwise the checks below could not tell
    // whether it had opened again.
    model.setShowSetup(false);
    Settings::setEngine(QStringLiteral("faster-whisper"));
    model.engineChanged();
    QCOMPARE(model.missingTools(), QList<Tool>{EngineRegistry::require(QStringLiteral("faster-whisper")).tool()});
    QVERIFY(!model.showSetup());
    // The sheet opened by itself once already: this job's wait says what it waits for instead.
    model.add(QList<QUrl>{QUrl::fromLocalFile(input)});
    QVERIFY(!model.showSetup());
    QCOMPARE(model.jobs().last()->stage(), Stage::queued());
    QCOMPARE(model.missingToolsFor(*model.jobs().last()),
             QList<Tool>{EngineRegistry::require(QStringLiteral("faster-whisper")).tool()});
    // Settings are reached through static calls and outlive this model, so the engine goes back to
    // the one the test started with.
    Settings::setEngine(QStringLiteral("whisper"));
}

QTEST_GUILESS_MAIN(TestAppModelEngines)
#include "tst_appmodel_engines.moc"

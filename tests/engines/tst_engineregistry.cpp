// SPDX-License-Identifier: MIT
#include "engines/engineregistry.h"
#include "engines/enginetools.h"
#include "engines/unknownengineerror.h"
#include "settings/settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks the table of speech-to-text engines by looking up an engine by id, comparing its label,
// program, packages and flags, then going back from the program to the tool and from the tool to
// the engine. It also pins the order of the ids, the wording of the error for an unknown id and
// the tool lists built for an engine. Qt Test calls initTestCase first, which points QSettings at
// a temporary folder before the tests touch a setting. A function ending in _data fills the table
// for the function it is named after.
class TestEngineRegistry final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachEngineHasItsProgram_data();
    void eachEngineHasItsProgram();
    void listsTheEnginesInThePickersOrder();
    void anUnknownIdIsAnErrorNamingTheKnownOnes_data();
    void anUnknownIdIsAnErrorNamingTheKnownOnes();
    void toolListsFollowTheEngine();

private:
    // Has to live as long as the tests use settings, since the folder is deleted when this member
    // is destroyed.
    QTemporaryDir m_home;
};

void TestEngineRegistry::initTestCase()
{
    QVERIFY(m_home.isValid());
    // setPath has no effect on QSettings objects that already exist, so it comes first. On Windows
    // and macOS it does nothing for NativeFormat; there the organization name below keeps these
    // settings apart.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("tst_engineregistry"));
    Settings::registerDefaults();
}

void TestEngineRegistry::eachEngineHasItsProgram_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("pipx");
    QTest::addColumn<bool>("modelFile");
    QTest::addColumn<bool>("progressFromSegments");

    QTest::newRow("whisper") << "whisper"
                             << "OpenAI Whisper"
                             << "whisper"
                             << "Speech-to-text (OpenAI Whisper)"
                             << "openai-whisper"
                             << "openai-whisper" << false << true;
    // The id and the formula are whisper-cpp but the program is whisper-cli, so an id can't be
    // used as a program name or the other way round.
    QTest::newRow("whisper.cpp") << "whisper-cpp"
                                 << "whisper.cpp \u2014 fastest on CPU"
                                 << "whisper-cli"
                                 << "Speech-to-text (whisper.cpp)"
                                 << "whisper-cpp"
                                 << "" << true << false;
    QTest::newRow("faster-whisper") << "faster-whisper"
                                    << "faster-whisper"
                                    << "whisper-ctranslate2"
                                    << "Speech-to-text (faster-whisper)"
                                    << ""
                                    << "whisper-ctranslate2" << false << true;
}

void TestEngineRegistry::eachEngineHasItsProgram()
{
    QFETCH(QString, engine);
    QFETCH(QString, label);
    QFETCH(QString, program);
    QFETCH(QString, summary);
    QFETCH(QString, formula);
    QFETCH(QString, pipx);
    QFETCH(bool, modelFile);
    QFETCH(bool, progressFromSegments);

    // QVERIFY leaves the function on an empty result, so the dereferences below are reached only
    // with an engine in hand.
    const std::optional<Engine> found = EngineRegistry::find(engine);
    QVERIFY(found);
    QCOMPARE(found->id(), engine);
    QCOMPARE(found->label(), label);
    const Tool tool = found->tool();
    QCOMPARE(tool.rawValue(), program);
    QCOMPARE(tool.summary(), summary);
    QCOMPARE(tool.formula(), formula);
    QCOMPARE(tool.pipxPackage(), pipx);
    QCOMPARE(found->needsModelFile(), modelFile);
    QCOMPARE(found->progressFromSegments(), progressFromSegments);
    // The round trip: program name to tool, tool to engine, and require gives the same engine as
    // find.
    QCOMPARE(EngineTools::fromRawValue(program), std::optional<Tool>(tool));
    QCOMPARE(EngineRegistry::forTool(tool), found);
    QCOMPARE(EngineRegistry::require(engine), *found);
}

void TestEngineRegistry::listsTheEnginesInThePickersOrder()
{
    // The message for an unknown id lists the ids in this same order, so a new or moved engine
    // changes both expectations.
    QCOMPARE(EngineRegistry::ids(),
             (QStringList{QStringLiteral("whisper"), QStringLiteral("whisper-cpp"), QStringLiteral("faster-whisper")}));
    // The first is the default: the engine setting's default names it.
    QSettings().remove(QStringLiteral("engine"));
    // With the stored id removed, the default answers. Moving another engine to the front without
    // changing the default fails here.
    QCOMPARE(Settings::engine(), EngineRegistry::all().first().id());
    // ffmpeg is a tool of no engine, so the reverse lookup comes back empty.
    QVERIFY(!EngineRegistry::forTool(Tool::ffmpeg()));
}

void TestEngineRegistry::anUnknownIdIsAnErrorNamingTheKnownOnes_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("another engine") << "vosk";
    // Ids are matched with their case: this differs from the id whisper in one capital letter.
    QTest::newRow("a label, not an id") << "Whisper";
    QTest::newRow("a program, not an id") << "whisper-cli";
    QTest::newRow("empty") << "";
}

void TestEngineRegistry::anUnknownIdIsAnErrorNamingTheKnownOnes()
{
    QFETCH(QString, id);
    QVERIFY(!EngineRegistry::find(id));
    try {
        // find answers an unknown id with an empty optional, while require has to throw. If it
        // returns, the next line fails the test.
        EngineRegistry::require(id);
        QFAIL("an unknown engine id was taken");
    } catch (const UnknownEngineError &error) {
        const QString expected
            = QStringLiteral("Unknown engine \"%1\": use one of whisper, whisper-cpp, faster-whisper").arg(id);
        QCOMPARE(error.message(), expected);
        QCOMPARE(QString::fromUtf8(error.what()), expected);
    }
}

void TestEngineRegistry::toolListsFollowTheEngine()
{
    for (const Engine &engine : EngineRegistry::all()) {
        // The engine's program takes whisper's place in front of ffmpeg and yt-dlp.
        QCOMPARE(EngineTools::inUse(engine.id()), (QList<Tool>{engine.tool(), Tool::ffmpeg(), Tool::ytdlp()}));
        // The flag decides whether yt-dlp is needed: whisper with false gives whisper and ffmpeg,
        // with true the full list of inUse.
        QCOMPARE(EngineTools::neededFor(engine.id(), false), (QList<Tool>{engine.tool(), Tool::ffmpeg()}));
        QCOMPARE(EngineTools::neededFor(engine.id(), true), EngineTools::inUse(engine.id()));
    }
    // The full list holds one engine's program, whisper's, and not those of the other two.
    QCOMPARE(EngineTools::allCases(), EngineTools::inUse(QStringLiteral("whisper")));
    // No program stands in for an unknown engine's: the job says what is wrong when it starts.
    QCOMPARE(EngineTools::inUse(QStringLiteral("vosk")), (QList<Tool>{Tool::ffmpeg(), Tool::ytdlp()}));
    // Raw values are program names in their exact spelling; ytdlp is just the name of the C++
    // function that makes the tool.
    QVERIFY(!EngineTools::fromRawValue(QStringLiteral("ytdlp")));
    QVERIFY(!EngineTools::fromRawValue(QStringLiteral("Whisper")));
}

QTEST_GUILESS_MAIN(TestEngineRegistry)
#include "tst_engineregistry.moc"

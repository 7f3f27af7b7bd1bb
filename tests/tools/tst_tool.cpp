#include "tools/tool.h"

#include <QSet>
#include <QTest>

class TestTool final : public QObject
{
    Q_OBJECT

private slots:
    void describesEachTool_data();
    void describesEachTool();
    void roundTripsAndOrders();
    void eachEngineHasItsProgram_data();
    void eachEngineHasItsProgram();
};

void TestTool::describesEachTool_data()
{
    QTest::addColumn<QString>("rawValue");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("formula");

    QTest::newRow("whisper") << "whisper"
                             << "Speech-to-text (OpenAI Whisper)"
                             << "openai-whisper";
    QTest::newRow("ffmpeg") << "ffmpeg"
                            << "Converts video to MP3"
                            << "ffmpeg";
    QTest::newRow("yt-dlp") << "yt-dlp"
                            << "Downloads audio from video links"
                            << "yt-dlp";
}

void TestTool::describesEachTool()
{
    QFETCH(QString, rawValue);
    QFETCH(QString, summary);
    QFETCH(QString, formula);

    const std::optional<Tool> tool = Tool::fromRawValue(rawValue);
    QVERIFY(tool);
    QCOMPARE(tool->rawValue(), rawValue);
    QCOMPARE(tool->summary(), summary);
    QCOMPARE(tool->formula(), formula);
}

void TestTool::roundTripsAndOrders()
{
    QCOMPARE(Tool::allCases(), (QList<Tool>{Tool::whisper(), Tool::ffmpeg(), Tool::ytdlp()}));
    QVERIFY(!Tool::fromRawValue("ytdlp"));
    QVERIFY(!Tool::fromRawValue("Whisper"));
    const QSet<Tool> tools{Tool::whisper(), Tool::ffmpeg(), Tool::ytdlp(), Tool::whisper()};
    QCOMPARE(tools.size(), 3);
    QVERIFY(Tool::ffmpeg() != Tool::ytdlp());
}

void TestTool::eachEngineHasItsProgram_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("pipx");

    QTest::newRow("whisper") << "whisper"
                             << "whisper"
                             << "openai-whisper"
                             << "openai-whisper";
    QTest::newRow("whisper.cpp") << "whisper-cpp"
                                 << "whisper-cli"
                                 << "whisper-cpp"
                                 << "";
    QTest::newRow("faster-whisper") << "faster-whisper"
                                    << "whisper-ctranslate2"
                                    << ""
                                    << "whisper-ctranslate2";
    QTest::newRow("unknown id: the default engine") << "whisper.cpp"
                                                    << "whisper"
                                                    << "openai-whisper"
                                                    << "openai-whisper";
}

void TestTool::eachEngineHasItsProgram()
{
    QFETCH(QString, engine);
    QFETCH(QString, program);
    QFETCH(QString, formula);
    QFETCH(QString, pipx);

    const Tool tool = Tool::forEngine(engine);
    QCOMPARE(tool.rawValue(), program);
    QCOMPARE(Tool::fromRawValue(program), std::optional<Tool>(tool));
    QCOMPARE(tool.formula(), formula);
    QCOMPARE(tool.pipxPackage(), pipx);
    // The engine's program takes whisper's place in front of ffmpeg and yt-dlp.
    QCOMPARE(Tool::inUse(engine), (QList<Tool>{tool, Tool::ffmpeg(), Tool::ytdlp()}));
}

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"

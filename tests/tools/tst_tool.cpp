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
};

void TestTool::describesEachTool_data()
{
    QTest::addColumn<QString>("rawValue");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("formula");

    QTest::newRow("whisper") << "whisper" << "Speech-to-text (OpenAI Whisper)" << "openai-whisper";
    QTest::newRow("ffmpeg") << "ffmpeg" << "Converts video to MP3" << "ffmpeg";
    QTest::newRow("yt-dlp") << "yt-dlp" << "Downloads audio from video links" << "yt-dlp";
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

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"

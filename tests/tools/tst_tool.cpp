// SPDX-License-Identifier: MIT
#include "tools/tool.h"

#include <QSet>
#include <QTest>

// Checks the values that the two ready-made tools carry, and how tools compare with one another.
// The data rows drive describesEachTool(), which builds the tool a row names and compares its
// texts; identityIsTheProgram() then puts tools into a set, so that hashing and equality are
// tested together. Both tests build their own tools and share no state.
class TestTool final : public QObject
{
    Q_OBJECT

private slots:
    void describesEachTool_data();
    void describesEachTool();
    void identityIsTheProgram();
};

void TestTool::describesEachTool_data()
{
    QTest::addColumn<QString>("rawValue");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("formula");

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
    // Any row value other than "ffmpeg" yields the yt-dlp tool, so a row for a third tool needs a
    // branch here.
    const Tool tool = rawValue == u"ffmpeg" ? Tool::ffmpeg() : Tool::ytdlp();

    QCOMPARE(tool.rawValue(), rawValue);
    QCOMPARE(tool.summary(), summary);
    QCOMPARE(tool.formula(), formula);
    // yt-dlp is a Python program too: pipx has a newer one than a distribution.
    QCOMPARE(tool.pipxPackage(), rawValue == u"yt-dlp" ? QStringLiteral("yt-dlp") : QString());
}

void TestTool::identityIsTheProgram()
{
    const Tool program(QStringLiteral("whisper"), UserText::verbatim(QStringLiteral("Speech-to-text")),
                       QStringLiteral("openai-whisper"), QStringLiteral("openai-whisper"));
    // Five entries, three distinct tools: the repeats fall away only if equal tools also hash
    // alike.
    const QSet<Tool> tools{program, Tool::ffmpeg(), Tool::ytdlp(), program, Tool::ffmpeg()};
    QCOMPARE(tools.size(), 3);
    QVERIFY(Tool::ffmpeg() != Tool::ytdlp());
    QCOMPARE(Tool::ffmpeg(), Tool::ffmpeg());
}

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"

// SPDX-License-Identifier: MIT
#include "job/transcriptloop.h"

#include <QTest>

// QTest finds the type of a data column through Qt's metatype system, so the enum is declared here
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(TranscriptLoop::Kind)

class TestTranscriptLoop final : public QObject
{
    Q_OBJECT

private slots:
    void warning_data();
    void warning();
};

void TestTranscriptLoop::warning_data()
{
    QTest::addColumn<TranscriptLoop::Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("sentence");

    const auto lines = TranscriptLoop::Kind::RepeatedLines;
    const auto phrase = TranscriptLoop::Kind::RepeatedPhrase;
    // The first row spells the sentence out in full. The other rows build it with this ending, so
    // a change to the wording has to be made in both places.
    const QString tail = QStringLiteral(". Skip silence, or another model or engine, may do better.");

    QTest::newRow("repeated lines")
        << lines << QStringLiteral("Thank you.") << QStringLiteral("12:34") << QStringLiteral("15:50")
        << QStringLiteral("Whisper may have looped: \u201CThank you.\u201D repeats 41 times "
                          "from 12:34 to 15:50. Skip silence, or another model or engine, may do better.");
    // Start and end are the same time here, and the sentence names it once with "in the line at"
    // instead of "from" and "to".
    QTest::newRow("phrase within one line")
        << phrase << QStringLiteral("the") << QStringLiteral("1:03:10") << QStringLiteral("1:03:10")
        << QStringLiteral("Whisper may have looped: \u201Cthe\u201D repeats 41 times in the line at 1:03:10") + tail;
    // Chained QString::arg calls would take %1 and %2 inside the quoted text for places to fill,
    // and the count or the times would land in the quote.
    QTest::newRow("placeholders in the text stay as they are")
        << lines << QStringLiteral("%1 off, %2 more") << QStringLiteral("00:01") << QStringLiteral("00:59")
        << QStringLiteral("Whisper may have looped: \u201C%1 off, %2 more\u201D repeats 41 times from 00:01 to 00:59")
               + tail;
    // A text as long as the limit gets no ellipsis. This row catches a comparison that is off by
    // one.
    QTest::newRow("exactly the limit is kept whole")
        << lines << QString(TranscriptLoop::kQuotedCharacters, u'a') << QStringLiteral("00:01")
        << QStringLiteral("00:59")
        << QStringLiteral("Whisper may have looped: \u201C") + QString(TranscriptLoop::kQuotedCharacters, u'a')
               + QStringLiteral("\u201D repeats 41 times from 00:01 to 00:59") + tail;
    // The quote ends after "garden", at 58 characters, because " until" would bring it to 64. The
    // row therefore depends on kQuotedCharacters lying between the two. The ellipsis follows the
    // word directly, without the space.
    QTest::newRow("long text cut at a space")
        << lines
        << QStringLiteral("And so we went on talking about the weather and the garden until the sun went down.")
        << QStringLiteral("00:01") << QStringLiteral("00:59")
        << QStringLiteral("Whisper may have looped: \u201CAnd so we went on talking about the weather and the "
                          "garden\u2026\u201D repeats 41 times from 00:01 to 00:59")
               + tail;
    QTest::newRow("long text without spaces cut at the limit")
        << lines << QString(70, u'\u3042') << QStringLiteral("00:01") << QStringLiteral("00:59")
        << QStringLiteral("Whisper may have looped: \u201C") + QString(TranscriptLoop::kQuotedCharacters, u'\u3042')
               + QStringLiteral("\u2026\u201D repeats 41 times from 00:01 to 00:59") + tail;
    // One thumb with its skin tone is two code points and four UTF-16 units, so this text has 280
    // units but 70 visible characters. The expected quote keeps kQuotedCharacters whole thumbs:
    // the limit counts what a reader sees, not QChars.
    QString thumbs;
    for (int i = 0; i < 70; ++i)
        thumbs += QStringLiteral("\U0001F44D\U0001F3FD");
    QString thumbsKept;
    for (qsizetype i = 0; i < TranscriptLoop::kQuotedCharacters; ++i)
        thumbsKept += QStringLiteral("\U0001F44D\U0001F3FD");
    QTest::newRow("a cut never splits a character")
        << lines << thumbs << QStringLiteral("00:01") << QStringLiteral("00:59")
        << QStringLiteral("Whisper may have looped: \u201C") + thumbsKept
               + QStringLiteral("\u2026\u201D repeats 41 times from 00:01 to 00:59") + tail;
}

void TestTranscriptLoop::warning()
{
    QFETCH(TranscriptLoop::Kind, kind);
    QFETCH(QString, text);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // The 41 is the count that every expected sentence repeats, so the two must change together.
    const TranscriptLoop loop(kind, text, 41, from, to, 3, 120, 20);
    QTEST(loop.warning(), "sentence");
}

QTEST_GUILESS_MAIN(TestTranscriptLoop)
#include "tst_transcriptloop.moc"

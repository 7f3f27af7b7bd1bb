// SPDX-License-Identifier: MIT
#include "job/transcripttext.h"

#include <QTest>

#include <limits>

// Checks the text form of a transcript from the inside out: first the clock alone, then one line
// with its length, then a whole list of segments. The later tests rely on the clock format that
// the first one fixes.
class TestTranscriptText final : public QObject
{
    Q_OBJECT

private slots:
    void clock_data();
    void clock();
    void linesAndTheirLengths_data();
    void linesAndTheirLengths();
    void fromASegmentOn();
};

void TestTranscriptText::clock_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("clock");

    QTest::newRow("start") << 0.0 << QStringLiteral("00:00");
    // Only whole seconds count: 65.999 becomes 65, which is 01:05. Rounding would give 66 and show
    // 01:06, later than the segment starts.
    QTest::newRow("cut, not rounded") << 65.999 << QStringLiteral("01:05");
    // Rounding would turn this into 3600 seconds and switch to the form with hours.
    QTest::newRow("just under an hour") << 3599.999 << QStringLiteral("59:59");
    QTest::newRow("an hour") << 3600.0 << QStringLiteral("1:00:00");
    // The hours are neither wrapped at a day nor held to two digits.
    QTest::newRow("hundred hours") << 360000.0 << QStringLiteral("100:00:00");
    QTest::newRow("negative") << -1.0 << QStringLiteral("--:--");
    // Every ordered comparison with NaN is false, so a test for "below zero" alone would let it
    // through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("--:--");
    QTest::newRow("endless") << std::numeric_limits<double>::infinity() << QStringLiteral("--:--");
    // The largest signed 64-bit integer is about 9.22e18. Converting a larger double to that type
    // is undefined in C++, so the range has to be checked before the conversion.
    QTest::newRow("past 64 bits") << 1e19 << QStringLiteral("--:--");
}

void TestTranscriptText::clock()
{
    QFETCH(double, seconds);
    QTEST(TranscriptText::clock(seconds), "clock");
}

void TestTranscriptText::linesAndTheirLengths_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");

    QTest::newRow("minutes") << 4.5 << QStringLiteral("Hello there.") << QStringLiteral("[00:04]  Hello there.\n");
    QTest::newRow("hours") << 36000.0 << QStringLiteral("Late.") << QStringLiteral("[10:00:00]  Late.\n");
    // An empty text still leaves the clock and both spaces: 12 characters for the clock with its
    // brackets plus 2 make a length of 14.
    QTest::newRow("thousands of hours") << 3600.0 * 1234 << QString() << QStringLiteral("[1234:00:00]  \n");
    // Lengths are in UTF-16 units, as in QString: 7 for the clock, 2 spaces and 4 for the two
    // emoji make 13.
    QTest::newRow("surrogate pairs") << 1.0 << QStringLiteral("\U0001F600\U0001F600")
                                     << QStringLiteral("[00:01]  \U0001F600\U0001F600\n");
    QTest::newRow("no clock") << -3.0 << QStringLiteral("odd") << QStringLiteral("[--:--]  odd\n");
}

void TestTranscriptText::linesAndTheirLengths()
{
    QFETCH(double, start);
    QFETCH(QString, text);
    QFETCH(QString, line);
    const TranscriptSegment segment{start, start + 1.0, text, {}};
    // Text that is already there shows that appendLine adds to the string and does not replace it.
    QString shown = QStringLiteral("before\n");
    TranscriptText::appendLine(shown, segment);
    QCOMPARE(shown, QStringLiteral("before\n") + line);
    // The length is counted without making the line, and leaves out its line feed.
    QCOMPARE(TranscriptText::lineLength(segment), line.size() - 1);
}

void TestTranscriptText::fromASegmentOn()
{
    const QList<TranscriptSegment> segments = {
        {0.0, 2.0, QStringLiteral("One."), {}},
        {2.0, 4.0, QStringLiteral("Two."), {}},
        {4.0, 6.0, QStringLiteral("Three."), {}},
    };
    QCOMPARE(TranscriptText::of(segments), QStringLiteral("[00:00]  One.\n[00:02]  Two.\n[00:04]  Three.\n"));
    QCOMPARE(TranscriptText::of(segments, 2), QStringLiteral("[00:04]  Three.\n"));
    // A start index equal to the number of segments is allowed and gives an empty text.
    QCOMPARE(TranscriptText::of(segments, 3), QString());
    QCOMPARE(TranscriptText::of({}), QString());
}

QTEST_APPLESS_MAIN(TestTranscriptText)
#include "tst_transcripttext.moc"

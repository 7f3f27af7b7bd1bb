// SPDX-License-Identifier: MIT
#include "ui/textsearch.h"

#include <QTest>

#include <vector>

namespace {

// Every place Qt's own case-insensitive search finds, each next one looked for after the last.
std::vector<qsizetype> naiveMatches(const QString &text, const QString &needle)
{
    std::vector<qsizetype> found;
    // An empty needle is found at whatever position the search starts from, and the step below
    // would then be zero, so without this return the loop would never end.
    if (needle.isEmpty())
        return found;
    // Stepping by the needle's whole length keeps matches from overlapping: "aa" in "aaaaa" gives
    // 0 and 2, not 0, 1, 2 and 3.
    for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(needle, at + needle.size(), Qt::CaseInsensitive))
        found.push_back(at);
    return found;
}

QString longText(int lines)
{
    QString text;
    // Each line holds "the" twice in different case and "end came" once, so 2000 lines give 4000
    // matches of "the". The growing line number keeps the matches from being evenly spaced.
    for (int line = 0; line < lines; ++line)
        text += QStringLiteral("[%1] The talk began; THE end came. Straße, \u00c4rger.\n").arg(line);
    return text;
}

} // namespace

class TestTextSearch final : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatQtFinds_data();
    void findsWhatQtFinds();
    void stretchesGiveTheSameMatches();
    void followsAppendsAndCuts();
};

void TestTextSearch::findsWhatQtFinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");

    QTest::newRow("case ignored") << QStringLiteral("The theme of THE other") << QStringLiteral("the");
    QTest::newRow("no overlap") << QStringLiteral("aaaaa") << QStringLiteral("aa");
    QTest::newRow("one letter") << QStringLiteral("a banana") << QStringLiteral("A");
    QTest::newRow("at both ends") << QStringLiteral("end of the end") << QStringLiteral("end");
    QTest::newRow("nothing") << QStringLiteral("alpha beta") << QStringLiteral("gamma");
    QTest::newRow("longer than the text") << QStringLiteral("ab") << QStringLiteral("abc");
    QTest::newRow("empty needle") << QStringLiteral("alpha") << QString();
    QTest::newRow("accented capitals") << QStringLiteral("\u00c4rger und \u00e4rger") << QStringLiteral("\u00e4rger");
    // U+212A matches a plain k when case is ignored, so the matches are at 2 and 9.
    QTest::newRow("Kelvin sign is K") << QStringLiteral("5 \u212a or 5 k") << QStringLiteral("k");
    QTest::newRow("Greek") << QStringLiteral("\u03a3\u03bf\u03c6\u03af\u03b1 \u03c3\u03bf\u03c6\u03af\u03b1")
                           << QStringLiteral("\u03c3\u03bf\u03c6");
    // Positions count UTF-16 units and the emoji takes two, so the matches are at 2 and 7.
    QTest::newRow("outside the BMP") << QStringLiteral("a \U0001F600 b \U0001F600") << QStringLiteral("\U0001F600");
    QTest::newRow("across a line feed") << QStringLiteral("one\ntwo\none") << QStringLiteral("e\nt");
    QTest::newRow("many lines") << longText(2000) << QStringLiteral("the");
}

void TestTextSearch::findsWhatQtFinds()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    TextSearch search;
    search.setNeedle(needle);
    // With no deadline a single call has to reach the end of the text, so a false result is a
    // failure here.
    QVERIFY(search.searchOn(text, QDeadlineTimer::Forever));
    QVERIFY(search.isComplete(text.size()));
    QCOMPARE(search.matches(), naiveMatches(text, needle));
}

void TestTextSearch::stretchesGiveTheSameMatches()
{
    // A search cut short at every stretch ends where one done at once does.
    const QString text = longText(20000);
    TextSearch search;
    search.setNeedle(QStringLiteral("end came"));
    int slices = 0;
    // The deadline has already passed at each call, so a call returns false until the text is
    // done, and the loop ends only because the search keeps its progress between calls. The
    // finishing call is not counted.
    while (!search.searchOn(text, QDeadlineTimer(0)))
        ++slices;
    QVERIFY2(slices > 4, "the text is long enough to need several stretches");
    QCOMPARE(search.matches(), naiveMatches(text, QStringLiteral("end came")));
}

void TestTextSearch::followsAppendsAndCuts()
{
    QString text = QStringLiteral("ab ab a");
    TextSearch search;
    search.setNeedle(QStringLiteral("ab"));
    QVERIFY(search.searchOn(text, QDeadlineTimer::Forever));
    QCOMPARE(search.matches(), (std::vector<qsizetype>{0, 3}));

    // A match that the appended text completes is found too.
    text += QStringLiteral("b ab");
    // The same search is asked about the longer text, now "ab ab ab ab". The match at 6 starts
    // before the old end and finishes after it.
    QVERIFY(!search.isComplete(text.size()));
    QVERIFY(search.searchOn(text, QDeadlineTimer::Forever));
    QCOMPARE(search.matches(), naiveMatches(text, QStringLiteral("ab")));

    // A cut through the first match drops it; the others move with the text.
    QCOMPARE(search.frontRemoved(1), 1);
    // The text is cut by the same length the search was told of, so its positions fit again: 0 is
    // dropped, and 3, 6 and 9 become 2, 5 and 8.
    text.remove(0, 1);
    QCOMPARE(search.matches(), (std::vector<qsizetype>{2, 5, 8}));
    QCOMPARE(search.firstEndingAfter(0), 0);
    QCOMPARE(search.firstEndingAfter(3), 0);
    // The result is an index into the matches. The first one covers 2 and 3 and ends at 4, which
    // is not after 4, so the second is given. Past the last end, 10, the result is the number of
    // matches.
    QCOMPARE(search.firstEndingAfter(4), 1);
    QCOMPARE(search.firstEndingAfter(11), 3);

    // Restarting drops the matches but keeps the needle, which is not set again before the next
    // search.
    search.restart();
    QVERIFY(search.matches().empty());
    QVERIFY(search.searchOn(text, QDeadlineTimer::Forever));
    QCOMPARE(search.matches(), naiveMatches(text, QStringLiteral("ab")));
}

QTEST_MAIN(TestTextSearch)
#include "tst_textsearch.moc"

// SPDX-License-Identifier: MIT
#include "process/linesplitter.h"

#include <QRandomGenerator>
#include <QTest>

using Chunks = QList<QByteArray>;

// Feeds byte chunks to a LineSplitter and checks the lines its callback receives: where they end,
// how they are trimmed and decoded, and how their length is limited. A line comes out when its
// terminator arrives, and flush() brings out a rest that has none. The table test and the
// random-cut test go through collect(); the tests for long lines drive a splitter of their own,
// because they build their input step by step.
class TestLineSplitter final : public QObject
{
    Q_OBJECT

private slots:
    void splitsTrimsAndDecodes_data();
    void splitsTrimsAndDecodes();
    void chunkBoundariesDoNotChangeLines();
    void longLineArrivesWhole();
    void aLineOverTheCapKeepsItsStart_data();
    void aLineOverTheCapKeepsItsStart();

private:
    static QStringList collect(const Chunks &chunks, bool flush);
};

// Each call uses a new splitter, so no bytes carry over. Without flush, an unterminated tail is
// missing from the result, which is how a row shows that it is held back.
QStringList TestLineSplitter::collect(const Chunks &chunks, bool flush)
{
    QStringList lines;
    // The callback refers to lines, which is declared first and therefore outlives the splitter.
    LineSplitter splitter([&lines](const QString &line) { lines.append(line); });
    for (const QByteArray &chunk : chunks)
        splitter.feed(chunk);
    if (flush)
        splitter.flush();
    return lines;
}

void TestLineSplitter::splitsTrimsAndDecodes_data()
{
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<bool>("flush");
    QTest::addColumn<QStringList>("expected");

    // The CR ends "a" and the LF then ends an empty line. Blank lines are not reported, so no
    // extra entry appears.
    QTest::newRow("CR LF is two terminators") << Chunks{"a\r\nb\n"} << false << QStringList{"a", "b"};
    QTest::newRow("carriage-return progress, tail held")
        << Chunks{"50%\r51%\r52%"} << false << QStringList{"50%", "51%"};
    QTest::newRow("carriage-return progress, tail flushed")
        << Chunks{"50%\r51%\r52%"} << true << QStringList{"50%", "51%", "52%"};
    QTest::newRow("blank line") << Chunks{"  \t \n"} << true << QStringList{};
    QTest::newRow("horizontal space trimmed") << Chunks{"  hello world\t\n"} << false << QStringList{"hello world"};
    QTest::newRow("unicode spaces trimmed")
        << Chunks{"\xC2\xA0\xE3\x80\x80wide\xE2\x80\x83\n"} << false << QStringList{"wide"};
    // feed() trims horizontal space only, while flush() also strips vertical tabs and other line
    // breaks, as the last row shows. The two must not be merged into one trimming rule.
    QTest::newRow("feed keeps vertical tab") << Chunks{"a\v\n"} << false << QStringList{"a\v"};
    QTest::newRow("line joined across chunks") << Chunks{"x", "y\n"} << false << QStringList{"xy"};
    // Neither chunk is valid UTF-8 by itself, so the bytes have to be joined before they are
    // decoded.
    QTest::newRow("character split across chunks")
        << Chunks{"\xC3", "\xA9\n"} << false << QStringList{QStringLiteral("\u00E9")};
    QTest::newRow("invalid line dropped, neighbours kept")
        << Chunks{"before\n\xFF\xFEoops\nafter\n"} << false << QStringList{"before", "after"};
    QTest::newRow("overlong encoding is invalid") << Chunks{"\xC0\xAF\nok\n"} << false << QStringList{"ok"};
    // The first byte announces a sequence of three, but the line feed comes after two. Only that
    // line is lost.
    QTest::newRow("cut-off sequence before terminator is invalid")
        << Chunks{"\xE2\x82\nok\n"} << false << QStringList{"ok"};
    QTest::newRow("byte order mark kept as text")
        << Chunks{"\xEF\xBB\xBFz\n"} << false << QStringList{QStringLiteral("\uFEFFz")};
    QTest::newRow("flush on empty buffer") << Chunks{} << true << QStringList{};
    QTest::newRow("flush after complete lines") << Chunks{"a\n"} << true << QStringList{"a"};
    QTest::newRow("empty chunk") << Chunks{"", "a", "", "\n", ""} << false << QStringList{"a"};
    QTest::newRow("flush drops invalid tail") << Chunks{"ok\n\xFF\xFF"} << true << QStringList{"ok"};
    QTest::newRow("flush trims line breaks too")
        << Chunks{"\f tail\v\xE2\x80\xA8\xC2\x85"} << true << QStringList{"tail"};
}

void TestLineSplitter::splitsTrimsAndDecodes()
{
    QFETCH(Chunks, chunks);
    QFETCH(bool, flush);
    QFETCH(QStringList, expected);
    QCOMPARE(collect(chunks, flush), expected);
}

void TestLineSplitter::chunkBoundariesDoNotChangeLines()
{
    // A stream with every kind of terminator, blank lines, multi-byte characters and an
    // invalid line, cut at random places: the lines must be those of feeding it whole.
    QByteArray stream;
    // The three terminators take turns with i % 3. Every 97th pass adds a line with a byte that
    // UTF-8 never uses and a blank line; neither may be reported.
    for (int i = 0; i < 2000; ++i) {
        stream += "line " + QByteArray::number(i) + " \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
        stream += (i % 3 == 0) ? "\r\n" : (i % 3 == 1) ? "\r" : "\n";
        if (i % 97 == 0)
            stream += "bad \xFF line\n  \t\n";
    }
    stream += "unterminated tail";

    const QStringList whole = collect({stream}, true);
    // 2000 numbered lines and the flushed tail make 2001.
    QCOMPARE(whole.size(), 2001);
    QCOMPARE(whole.last(), QStringLiteral("unterminated tail"));

    // The fixed seed gives the same cuts in every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    constexpr int kMaxChunk = 40;
    Chunks chunks;
    for (qsizetype at = 0; at < stream.size();) {
        // bounded() leaves out its upper limit, so a chunk has 1 to 39 bytes, and the last is
        // shortened to what remains. Cuts can fall inside a CR LF pair or a character.
        const qsizetype length = std::min<qsizetype>(random.bounded(1, kMaxChunk), stream.size() - at);
        chunks.append(stream.mid(at, length));
        at += length;
    }
    QCOMPARE(collect(chunks, true), whole);
}

void TestLineSplitter::longLineArrivesWhole()
{
    // A line of exactly the maximum length is still allowed and must come out without a cut.
    constexpr qsizetype kLineBytes = LineSplitter::kMaxLineBytes;
    constexpr qsizetype kChunkBytes = 64 * 1024;
    const QByteArray chunk(kChunkBytes, 'x');
    QStringList lines;
    LineSplitter splitter([&lines](const QString &line) { lines.append(line); });
    splitter.feed("first\n");
    // The size check below needs the maximum to be a multiple of the chunk size; otherwise this
    // loop would feed more than the limit.
    for (qsizetype fed = 0; fed < kLineBytes; fed += kChunkBytes)
        splitter.feed(chunk);
    splitter.feed("\nlast\n");
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("first"));
    QCOMPARE(lines.at(1).size(), kLineBytes);
    QCOMPARE(lines.at(2), QStringLiteral("last"));
}

void TestLineSplitter::aLineOverTheCapKeepsItsStart_data()
{
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<bool>("terminated");
    QTest::addColumn<bool>("sameChunk");
    // An unterminated row ends with flush(). With sameChunk, the long line and its line feed
    // arrive in one feed(), so the limit must hold there too.
    QTest::newRow("ASCII, ended by a line feed") << QByteArray("x") << true << false;
    QTest::newRow("ASCII, flushed") << QByteArray("x") << false << false;
    QTest::newRow("ASCII, in one chunk with its end") << QByteArray("x") << true << true;
    // The cap falls inside a three-byte character: the start is cut back to whole characters.
    QTest::newRow("three-byte characters") << QByteArray("\xE2\x82\xAC") << true << false;
    QTest::newRow("four-byte characters, flushed") << QByteArray("\xF0\x9F\x98\x80") << false << false;
}

// A tool that prints hundreds of megabytes without a line feed must not cost a multiple of that.
void TestLineSplitter::aLineOverTheCapKeepsItsStart()
{
    QFETCH(QByteArray, filler);
    QFETCH(bool, terminated);
    QFETCH(bool, sameChunk);
    constexpr qsizetype kChunkBytes = 64 * 1024;
    constexpr int kCapsFed = 4;
    QByteArray chunk;
    // Adds whole characters only, so a chunk can be a little over 64 KiB: 21846 characters of
    // three bytes make 65538.
    while (chunk.size() < kChunkBytes)
        chunk += filler;
    QStringList lines;
    LineSplitter splitter([&lines](const QString &line) { lines.append(line); });
    splitter.feed("first\n");
    QByteArray whole;
    for (qsizetype fed = 0; fed < kCapsFed * LineSplitter::kMaxLineBytes; fed += chunk.size()) {
        if (sameChunk)
            whole += chunk;
        else
            splitter.feed(chunk);
    }
    if (sameChunk)
        splitter.feed(whole + "\nlast\n");
    else if (terminated)
        splitter.feed("\nlast\n");
    else
        splitter.flush();

    // The long line counts once: what was cut off must not appear as further lines.
    QCOMPARE(lines.size(), terminated ? 3 : 2);
    QCOMPARE(lines.at(0), QStringLiteral("first"));
    const QString &cut = lines.at(1);
    QVERIFY(cut.endsWith(LineSplitter::kCutMarker));
    // The limit counts bytes, while the size of a QString counts UTF-16 units, so the text is
    // encoded again before it is measured.
    const QByteArray kept = cut.chopped(LineSplitter::kCutMarker.size()).toUtf8();
    QVERIFY(kept.size() <= LineSplitter::kMaxLineBytes);
    // With the checks around it, this allows just one length: the most whole characters that fit.
    // With a limit of 10 and three-byte characters, 8 to 10 would pass here, and only 9 divides by
    // 3.
    QVERIFY(kept.size() > LineSplitter::kMaxLineBytes - filler.size());
    QCOMPARE(kept.size() % filler.size(), 0);
    QVERIFY(chunk.startsWith(kept.left(filler.size() * 8)));
    if (terminated)
        QCOMPARE(lines.at(2), QStringLiteral("last"));
}

QTEST_GUILESS_MAIN(TestLineSplitter)
#include "tst_linesplitter.moc"

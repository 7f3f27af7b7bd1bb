// SPDX-License-Identifier: MIT
#include "job/transcripttext.h"
#include "pipeline/loopscan.h"

#include <QCoroTask>
#include <QStringList>
#include <QTest>

#include <utility>
#include <vector>

// Builds small transcripts and checks what LoopScan reports about text that repeats. Rows made in
// find_data() from the helpers below pass through transcriptOf() into find(), which compares the
// kind, text, count, times and line of the result. The remaining tests check that a loop's
// character offsets fit the text from TranscriptText::of(), and that LoopScan::scan() agrees with
// LoopScan::find() on both sides of kInlineSegments. The metatype declarations let these types
// travel through Qt Test's data table.
Q_DECLARE_METATYPE(TranscriptLoop::Kind)
Q_DECLARE_METATYPE(TranscriptSegment)

namespace {

// One segment: its start in seconds and its text.
using Segment = std::pair<double, QString>;

// The transcript a job holds for these segments, each lasting until the next one starts.
QList<TranscriptSegment> transcriptOf(const std::vector<Segment> &segments)
{
    // A segment's end is known only when the next one arrives, so each is added with no length and
    // stretched afterwards. The last keeps its end equal to its start.
    QList<TranscriptSegment> transcript;
    for (const auto &[start, line] : segments) {
        // The first segment has no predecessor, and last() must not be called on an empty list.
        if (!transcript.isEmpty())
            transcript.last().end = start;
        transcript.append(TranscriptSegment{start, start, line, {}});
    }
    return transcript;
}

// `count` segments of the texts in turn, `step` seconds apart from `start`.
std::vector<Segment> repeated(double start, double step, int count, const QStringList &texts)
{
    // `texts` must not be empty, as its size is the divisor. repeated(22, 4, 6, kChorus) gives
    // starts 22, 26 ... 42 and sings the three lines twice.
    std::vector<Segment> segments;
    for (int i = 0; i < count; ++i)
        segments.emplace_back(start + i * step, texts[i % texts.size()]);
    return segments;
}

// Parts are appended as given, without sorting or shifting, so callers pass them in order of time
// with starts that already fit together.
std::vector<Segment> joined(std::initializer_list<std::vector<Segment>> parts)
{
    std::vector<Segment> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The separator goes between phrases only: 12 phrases get 11 separators and nothing trails.
QString times(const QString &phrase, int count, const QString &separator = QStringLiteral(" "))
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << phrase;
    return parts.join(separator);
}

// Five different lines, so cycling through them never puts two equal lines next to each other.
const QStringList kTalk = {
    QStringLiteral("Welcome back to the channel, today we are looking at sourdough."),
    QStringLiteral("The starter has to be fed twice a day for about a week."),
    QStringLiteral("After that you can keep it in the fridge between bakes."),
    QStringLiteral("Let's mix the flour and the water first and let it rest."),
    QStringLiteral("This is called the autolyse and it makes the dough easier to shape."),
};

const QStringList kChorus = {
    QStringLiteral("And I will always love you"),
    QStringLiteral("I will always love you"),
    QStringLiteral("You, my darling, you"),
};

const QStringList kVerse = {
    QStringLiteral("If I should stay, I would only be in your way"),
    QStringLiteral("So I'll go, but I know I'll think of you every step of the way"),
    QStringLiteral("Bittersweet memories, that is all I'm taking with me"),
};

} // namespace

// Qt Test runs find() once for each row of find_data(); the other slots run once.
class TestLoopScan final : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
    void placeOfTheFirstRepeatedLine();
    void scanInlineWhenShort();
    void scanOnAWorkerWhenLong();
};

void TestLoopScan::find_data()
{
    QTest::addColumn<QList<TranscriptSegment>>("transcript");
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<TranscriptLoop::Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("repeats");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qsizetype>("line");

    const auto lines = TranscriptLoop::Kind::RepeatedLines;
    const auto phrase = TranscriptLoop::Kind::RepeatedPhrase;
    // The values after `false` only fill the columns; find() returns before it reads them.
    const auto none = [](const std::vector<Segment> &segments) {
        return std::make_tuple(transcriptOf(segments), false, TranscriptLoop::Kind::RepeatedLines, QString(),
                               qsizetype(0), QString(), QString(), qsizetype(0));
    };
    // The order here must match the addColumn() calls, and so must the types, which Qt Test checks
    // for each value. That is why the counts are written as qsizetype(0) and not as plain 0.
    const auto add = [](const char *name, const auto &row) {
        const auto &[transcript, flagged, kind, text, repeats, from, to, line] = row;
        QTest::newRow(name) << transcript << flagged << kind << text << repeats << from << to << line;
    };

    // Not loops.
    add("empty transcript", std::make_tuple(QList<TranscriptSegment>(), false, lines, QString(), qsizetype(0),
                                            QString(), QString(), qsizetype(0)));
    // Each sentence comes 40 times, but never twice in a row.
    add("ordinary talk", none(repeated(0, 4, 200, kTalk)));
    add("song chorus between verses",
        none(joined({repeated(10, 4, 3, kVerse), repeated(22, 4, 6, kChorus), repeated(46, 4, 3, kVerse),
                     repeated(58, 4, 6, kChorus), repeated(82, 4, 3, kVerse), repeated(94, 4, 9, kChorus)})));
    // A slow ballad: the six lines span more than half a minute.
    add("chorus line sung six times back to back",
        none(joined({repeated(0, 4, 3, kVerse), repeated(12, 7, 6, {QStringLiteral("Let it be, let it be")}),
                     repeated(54, 4, 3, kVerse)})));
    // The longest run is five lines of "Yes.", from 3 s to 10.5 s; "No." then ends it.
    add("dialogue of short answers",
        none(joined({repeated(0, 3, 2, {QStringLiteral("Did you lock the door?"), QStringLiteral("Yes.")}),
                     repeated(6, 1.5, 4, {QStringLiteral("Yes.")}), repeated(12, 2, 1, {QStringLiteral("No.")}),
                     repeated(14, 1.5, 3, {QStringLiteral("Yes. Yes.")}),
                     repeated(20, 3, 10, {QStringLiteral("Are you sure?"), QStringLiteral("Yes.")})})));
    // Twelve equal lines within 11 seconds are no loop, while ten over 45 seconds are one further
    // down: the count alone does not decide.
    add("quick yes yes yes within seconds", none(repeated(0, 1, 12, {QStringLiteral("Yes!")})));
    // Two runs of six with one other line at 30 s. Counted together they would be 12 lines over a
    // minute, so a different line has to end the run.
    add("loop broken in the middle",
        none(joined({repeated(0, 5, 6, {QStringLiteral("Thank you.")}), repeated(30, 5, 1, kTalk),
                     repeated(35, 5, 6, {QStringLiteral("Thank you.")})})));
    // Sixty lines over almost five minutes, but without a single letter or digit to compare.
    add("music marks only", none(repeated(0, 5, 60, {QStringLiteral("\u266A"), QStringLiteral("\u266A \u266A")})));
    // Twelve rounds of a short word pass, whereas twelve rounds of a whole sentence are flagged
    // below.
    add("a sung la la la in one line",
        none({{0, times(QStringLiteral("La"), 12)}, {6, QStringLiteral("No, no, no, no, no, no!")}}));
    // Small words such as "it" and "to" come back, but never directly after themselves; length
    // alone must not raise a flag.
    add("long line without repetition",
        none({{0, QStringLiteral("So what we did was take every single sample we had from the field, label it "
                                 "by hand, and then compare that against what the model predicted, which took "
                                 "three of us most of the summer to finish, to be honest, and it was worth it.")}}));
    // The two short answers are neighbours in every round, so the longest run is two.
    add("normal Russian talk with a repeated short answer",
        none(repeated(0, 4, 40,
                      {QStringLiteral("Добрый вечер, сегодня мы поговорим о погоде."), QStringLiteral("Да."),
                       QStringLiteral("Да."), QStringLiteral("Завтра ожидается дождь и сильный ветер.")})));
    add("normal Japanese talk", none(repeated(0, 4, 40,
                                              {QStringLiteral("今日はいい天気ですね。"), QStringLiteral("そうですね。"),
                                               QStringLiteral("散歩に行きましょうか。")})));

    // Loops.
    add("three-minute loop of Thank you",
        std::make_tuple(
            transcriptOf(joined({repeated(0, 6, 126, kTalk), repeated(754, 4.9, 41, {QStringLiteral("Thank you.")}),
                                 repeated(955, 5, 4, kTalk)})),
            true, lines, QStringLiteral("Thank you."), qsizetype(41), QStringLiteral("12:34"), QStringLiteral("15:50"),
            qsizetype(126)));
    // No other line follows to close the run, so it must still be counted when the transcript
    // ends. Ten lines from 15 s put the last at 60 s.
    add("loop at the end of the transcript",
        std::make_tuple(
            transcriptOf(joined({repeated(0, 5, 3, kTalk), repeated(15, 5, 10, {QStringLiteral("Thank you.")})})), true,
            lines, QStringLiteral("Thank you."), qsizetype(10), QStringLiteral("00:15"), QStringLiteral("01:00"),
            qsizetype(3)));
    // Four spellings count as one line, and the text reported is the first of them as it was
    // written. Times from 3600 s on show the hour.
    add("case and punctuation variants",
        std::make_tuple(transcriptOf(repeated(3600, 5, 12,
                                              {QStringLiteral("Thank you."), QStringLiteral("thank you"),
                                               QStringLiteral("Thank you!"), QStringLiteral("  THANK   you ...")})),
                        true, lines, QStringLiteral("Thank you."), qsizetype(12), QStringLiteral("1:00:00"),
                        QStringLiteral("1:00:55"), qsizetype(0)));
    add("the worse of two loops",
        std::make_tuple(transcriptOf(joined({repeated(0, 5, 9, {QStringLiteral("Bye.")}), repeated(45, 5, 2, kTalk),
                                             repeated(55, 5, 20, {QStringLiteral("Subscribe to the channel!")})})),
                        true, lines, QStringLiteral("Subscribe to the channel!"), qsizetype(20),
                        QStringLiteral("00:55"), QStringLiteral("02:30"), qsizetype(11)));
    // Within one line both times are the start of that line: 190 s is 03:10.
    add("one word 60 times in one line",
        std::make_tuple(transcriptOf({{0, kTalk[0]}, {190, times(QStringLiteral("the"), 60)}, {220, kTalk[1]}}), true,
                        phrase, QStringLiteral("the"), qsizetype(60), QStringLiteral("03:10"), QStringLiteral("03:10"),
                        qsizetype(1)));
    // The words before the first round belong neither to the phrase nor to its count.
    add("a sentence over and over in one line",
        std::make_tuple(
            transcriptOf({{5, QStringLiteral("Okay, so ") + times(QStringLiteral("I'm going to go now."), 12)}}), true,
            phrase, QStringLiteral("I'm going to go now."), qsizetype(12), QStringLiteral("00:05"),
            QStringLiteral("00:05"), qsizetype(0)));
    // Upper and lower case must match in Cyrillic too. The last of 15 lines starts at 4 + 14 * 6 =
    // 88 s.
    add("Russian loop over lines",
        std::make_tuple(
            transcriptOf(
                joined({repeated(0, 4, 1, {QStringLiteral("Добрый вечер, сегодня мы поговорим о погоде.")}),
                        repeated(4, 6, 15,
                                 {QStringLiteral("Продолжение следует..."), QStringLiteral("ПРОДОЛЖЕНИЕ СЛЕДУЕТ")})})),
            true, lines, QStringLiteral("Продолжение следует..."), qsizetype(15), QStringLiteral("00:04"),
            QStringLiteral("01:28"), qsizetype(1)));
    add("Japanese loop over lines",
        std::make_tuple(transcriptOf(repeated(600, 6, 20,
                                              {QStringLiteral("ご視聴ありがとうございました。"),
                                               QStringLiteral("ご視聴ありがとうございました")})),
                        true, lines, QStringLiteral("ご視聴ありがとうございました。"), qsizetype(20),
                        QStringLiteral("10:00"), QStringLiteral("11:54"), qsizetype(0)));
    // With no spaces the line cannot be split into words, so the phrase has to be found by its
    // characters.
    add("Japanese phrase over and over in one line, no spaces",
        std::make_tuple(transcriptOf({{62, times(QStringLiteral("ありがとうございます"), 10, QString())}}), true,
                        phrase, QStringLiteral("ありがとうございます"), qsizetype(10), QStringLiteral("01:02"),
                        QStringLiteral("01:02"), qsizetype(0)));
}

void TestLoopScan::find()
{
    QFETCH(QList<TranscriptSegment>, transcript);
    QFETCH(bool, flagged);

    const std::optional<TranscriptLoop> loop = LoopScan::find(transcript);
    QCOMPARE(loop.has_value(), flagged);
    // The comparison above has passed, so no loop was expected either and there is nothing more to
    // compare.
    if (!loop)
        return;
    QTEST(loop->kind(), "kind");
    QTEST(loop->text(), "text");
    QTEST(loop->repeats(), "repeats");
    QTEST(loop->from(), "from");
    QTEST(loop->to(), "to");
    QTEST(loop->line(), "line");
}

void TestLoopScan::placeOfTheFirstRepeatedLine()
{
    // Past an hour, where the times are longer, and with text outside the Basic Multilingual Plane.
    const QList<TranscriptSegment> segments = transcriptOf(
        joined({repeated(3590, 5, 3, {QStringLiteral("Ein \U0001F600 Gesicht.")}),
                repeated(3605, 5, 10, {QStringLiteral("Thank you.")})}));
    const std::optional<TranscriptLoop> loop = LoopScan::find(segments);
    QVERIFY(loop);
    const QString transcript = TranscriptText::of(segments);
    // Offsets count UTF-16 units, as sliced() does. The emoji takes two in each of the three lines
    // before the loop, so counting code points would land three short.
    QCOMPARE(transcript.sliced(loop->lineStart(), loop->lineLength()), QStringLiteral("[1:00:05]  Thank you."));
    QCOMPARE(transcript.split(u'\n')[loop->line()], QStringLiteral("[1:00:05]  Thank you."));
}

void TestLoopScan::scanInlineWhenShort()
{
    const QList<TranscriptSegment> transcript = transcriptOf(repeated(0, 5, 10, {QStringLiteral("Thank you.")}));
    // Guards the premise: with a lower limit this transcript would no longer take the inline path.
    QVERIFY(transcript.size() <= LoopScan::kInlineSegments);
    // Kept in a variable so that its state can be read before waitFor() gets a chance to run an
    // event loop.
    QCoro::Task<std::optional<TranscriptLoop>> task = LoopScan::scan(transcript);
    // Done before any event is processed.
    QVERIFY(task.isReady());
    QCOMPARE(QCoro::waitFor(task), LoopScan::find(transcript));
}

void TestLoopScan::scanOnAWorkerWhenLong()
{
    // The talk ends at 4999 * 5 = 24995 s and the loop follows at 25000 s, which makes 5030
    // segments.
    const QList<TranscriptSegment> transcript = transcriptOf(
        joined({repeated(0, 5, 5000, kTalk), repeated(25'000, 5, 30, {QStringLiteral("Thank you.")})}));
    QVERIFY(transcript.size() > LoopScan::kInlineSegments);
    // waitFor() runs an event loop until the task is done, so a result from another thread can
    // arrive.
    const std::optional<TranscriptLoop> loop = QCoro::waitFor(LoopScan::scan(transcript));
    QVERIFY(loop);
    QCOMPARE(loop, LoopScan::find(transcript));
    QCOMPARE(loop->repeats(), qsizetype(30));
    QCOMPARE(loop->line(), qsizetype(5000));
}

QTEST_GUILESS_MAIN(TestLoopScan)
#include "tst_loopscan.moc"

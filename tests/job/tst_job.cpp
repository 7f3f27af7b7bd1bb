// SPDX-License-Identifier: MIT
#include "job/job.h"
#include "job/transcripttext.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>

namespace {

const QUrl kTalk = QUrl::fromLocalFile(QStringLiteral("/home/ann/Movies/talk.mov"));

// Counts what a reader sees as characters. The finder starts at 0 and that boundary is not
// counted, so "ab" gives 2 and an empty text 0.
qsizetype clusters(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// 99 user-perceived characters in 198 UTF-16 units: a letter, a letter with a combining
// accent, and a thumbs-up with a skin-tone modifier, over and over.
QString mixedLine()
{
    QString line;
    // One round is 3 characters in 7 UTF-16 units: 1 for the letter, 2 for the letter with its
    // accent and 4 for the two surrogate pairs of the emoji. 33 rounds give 99 characters in 231
    // units.
    for (int i = 0; i < 33; ++i)
        line += QStringLiteral("a") + QStringLiteral("e\u0301") + QStringLiteral("\U0001F44D\U0001F3FD");
    return line;
}

} // namespace

// Drives a Job through its setters and checks the stored values together with the changed signal.
// The log tests rest on one rule: above 300,000 characters the front is cut off so that the last
// 200,000 stay. Characters are grapheme clusters, while logTrimmed counts the UTF-16 units removed
// from the front, so the two numbers can't be mixed.
class TestJob final : public QObject
{
    Q_OBJECT

private slots:
    void initialValues();
    void titleOfALink();
    void idsAreUnique();
    void changedComesAfterTheValueIsStored();
    void taskDoesNotNotify();
    void appendLogAddsOneLineFeed();
    void logAtTheCapStaysWhole();
    void logPastTheCapKeepsItsLastCharacters();
    void logKeepsGrowingAfterACut();
    void logCutsMatchCountingTheWholeLog();
    void logOfEndlessCharactersIsCappedInMemory();
    void appendSegmentExtends();
    void outputsKeepOneFilePerFormat();
    void loopIsObservable();
};

void TestJob::initialValues()
{
    const Job job(Source::file(kTalk));
    QVERIFY(!job.id().isNull());
    QCOMPARE(job.source(), Source::file(kTalk));
    QCOMPARE(job.title(), QStringLiteral("talk.mov"));
    QCOMPARE(job.stage(), Stage::queued());
    QCOMPARE(job.stage().label(), QStringLiteral("Waiting\u2026"));
    // A new job has no progress at all, which is not the same as a progress of 0.
    QVERIFY(!job.progress());
    QVERIFY(job.segments().isEmpty());
    QVERIFY(job.log().isEmpty());
    QCOMPARE(job.logCharacters(), 0);
    QVERIFY(!job.detectedLanguage());
    QVERIFY(!job.outputDir());
    QVERIFY(!job.mp3());
    QVERIFY(job.outputs().isEmpty());
    QVERIFY(!job.task());
}

void TestJob::titleOfALink()
{
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
    const Job job(Source::url(link));
    // A link has no file name to take, so the whole link is the title.
    QCOMPARE(job.title(), link);
}

void TestJob::idsAreUnique()
{
    const Job first(Source::file(kTalk));
    const Job second(Source::file(kTalk));
    // The same source twice still makes two jobs, so the id can't be derived from the source.
    QVERIFY(first.id() != second.id());
}

void TestJob::changedComesAfterTheValueIsStored()
{
    Job job(Source::file(kTalk));
    QList<Stage> stagesSeen;
    QList<std::optional<double>> progressSeen;
    // Sender and receiver live in one thread, so the lambda runs inside the setter. A setter that
    // emitted before storing would put the old value in these lists.
    connect(&job, &Job::changed, this, [&] {
        stagesSeen.append(job.stage());
        progressSeen.append(job.progress());
    });

    job.setStage(Stage::converting());
    job.setProgress(0.25);
    // Assigning the same value again is still an assignment: views re-read on it.
    job.setProgress(0.25);
    job.setProgress(std::nullopt);

    QCOMPARE(stagesSeen.size(), 4);
    QCOMPARE(stagesSeen.first(), Stage::converting());
    // The first entry is empty because setStage emitted before any progress was set; the other
    // three come from the setProgress calls.
    QCOMPARE(progressSeen, (QList<std::optional<double>>{std::nullopt, 0.25, 0.25, std::nullopt}));

    // Made after the calls above, so their four signals are not in its count.
    QSignalSpy spy(&job, &Job::changed);
    job.setTitle(QStringLiteral("Talk"));
    job.setDetectedLanguage(QStringLiteral("English"));
    job.setOutputDir(QUrl::fromLocalFile(QStringLiteral("/tmp/talk")));
    job.setMp3(QUrl::fromLocalFile(QStringLiteral("/tmp/talk/talk.mp3")));
    job.addOutput(OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(QStringLiteral("/tmp/talk/talk.txt"))});
    job.addOutput(OutputFile{QStringLiteral("srt"), QUrl::fromLocalFile(QStringLiteral("/tmp/talk/talk.srt"))});
    job.addOutput(OutputFile{QStringLiteral("vtt"), QUrl::fromLocalFile(QStringLiteral("/tmp/talk/talk.vtt"))});
    job.setSegments({TranscriptSegment{1.0, 2.0, QStringLiteral("Hi"), {}}});
    job.appendLog(u"line");
    // Nine calls, nine signals: four single values, three outputs, the segments and one log line.
    QCOMPARE(spy.count(), 9);
}

void TestJob::taskDoesNotNotify()
{
    Job job(Source::file(kTalk));
    QSignalSpy spy(&job, &Job::changed);
    TaskHandle handle;
    job.setTask(handle);
    // Storing the task is the one setter here that stays silent.
    QCOMPARE(spy.count(), 0);
    QVERIFY(job.task());

    // The stored handle shares its stop state with the one the task watches.
    const std::stop_token token = handle.token();
    job.task()->requestStop();
    QVERIFY(token.stop_requested());
}

void TestJob::appendLogAddsOneLineFeed()
{
    Job job(Source::file(kTalk));
    job.appendLog(u"x");
    QCOMPARE(job.log(), QStringLiteral("x\n"));
    job.appendLog(u"");
    QCOMPARE(job.log(), QStringLiteral("x\n\n"));
    // The line is taken as it is, blanks included.
    job.appendLog(u"  y\t");
    QCOMPARE(job.log(), QStringLiteral("x\n\n  y\t\n"));
    // x and two line feeds make 3, then two blanks, y, the tab and a line feed make 5 more.
    QCOMPARE(job.logCharacters(), 8);
}

void TestJob::logAtTheCapStaysWhole()
{
    Job job(Source::file(kTalk));
    const QString line = mixedLine();
    // Each line is 99 characters plus its line feed: 3,000 of them make exactly the cap.
    for (int i = 0; i < 3000; ++i)
        job.appendLog(line);

    QCOMPARE(job.logCharacters(), Job::kLogCapCharacters);
    // Counted again from the text, so a running count that drifted from the log would show.
    QCOMPARE(clusters(job.log()), Job::kLogCapCharacters);
    // In UTF-16 units the log is far longer: the cap counts what a reader sees.
    QVERIFY(job.log().size() > 2 * Job::kLogCapCharacters - 3000);
    // Reaching the cap is not passing it: the cut starts at one character more.
    QCOMPARE(job.logTrimmed(), 0);
}

void TestJob::logPastTheCapKeepsItsLastCharacters()
{
    Job job(Source::file(kTalk));
    const QString line = mixedLine();
    for (int i = 0; i < 3000; ++i)
        job.appendLog(line);

    QSignalSpy spy(&job, &Job::changed);
    job.appendLog(u"");       // one bare line feed: 300,001 characters
    QCOMPARE(spy.count(), 2); // the append, then the cut

    // The last 200,000 characters: the bare line feed, 1,999 whole lines, and the 99
    // characters that end the line before them (all but its leading letter).
    QString expected = line.mid(1) + u'\n';
    // The parts add up to the kept size: 98 + 1 for the shortened line, 1,999 * 100 for the whole
    // lines and 1 for the bare line feed make 200,000.
    for (int i = 0; i < 1999; ++i)
        expected += line + u'\n';
    expected += u'\n';

    QCOMPARE(job.logCharacters(), Job::kLogKeptCharacters);
    QCOMPARE(clusters(job.log()), Job::kLogKeptCharacters);
    QVERIFY(job.log() == expected);
    // In UTF-16 units: 3,000 * 232 + 1 = 696,001 appended less 464,000 kept is 232,001. That is
    // 1,000 whole lines and the leading letter of the next.
    QCOMPARE(job.logTrimmed(), 3000 * (line.size() + 1) + 1 - expected.size());
}

void TestJob::logKeepsGrowingAfterACut()
{
    Job job(Source::file(kTalk));
    const QString line(999, u'z');
    // Each line is 1,000 characters with its line feed. The first 300 reach the cap of 300,000;
    // the last makes 301,000, so 101,000 go and 200,000 stay.
    for (int i = 0; i < 301; ++i)
        job.appendLog(line);
    QCOMPARE(job.logTrimmed(), 101 * 1000);
    QCOMPARE(job.logCharacters(), Job::kLogKeptCharacters);

    job.appendLog(u"after the cut");
    // 13 letters and blanks plus the line feed. The log is well below the cap again, so nothing
    // more is cut.
    QCOMPARE(job.logCharacters(), Job::kLogKeptCharacters + 14);
    QVERIFY(job.log().endsWith(QLatin1String("z\nafter the cut\n")));
}

// The cut found the slow way, from the end of the whole text, must match the job's.
void TestJob::logCutsMatchCountingTheWholeLog()
{
    // Pieces whose cluster counts add up line by line (a line feed ends a cluster).
    const QStringList pieces = {
        QStringLiteral("plain ASCII output"),
        QStringLiteral("e\u0301"),
        QStringLiteral("\U0001F44D\U0001F3FD"),
        QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"),
        QStringLiteral("100%|\u2588\u2588\u2588|"),
        QStringLiteral("\r"),
        QString(),
    };
    // A fixed seed gives the same lines on each run, so a failure can be repeated.
    QRandomGenerator random(20261218);
    Job job(Source::file(kTalk));
    // The plain model of the log: it keeps the full text and finds each cut by walking, to be
    // compared with what the job does step by step.
    QString reference;
    qsizetype referenceCharacters = 0;
    qint64 trimmed = 0;
    for (int i = 0; i < 30'000; ++i) {
        QString line;
        // Gives 0 to 39 parts, so empty lines occur as well.
        const int parts = random.bounded(40);
        for (int p = 0; p < parts; ++p)
            line += pieces.at(random.bounded(pieces.size()));
        job.appendLog(line);

        reference += line + u'\n';
        // The line feed is counted along with its line because a line ending in \r forms one
        // cluster with it; counted apart they would make two.
        referenceCharacters += clusters(line + u'\n');
        if (referenceCharacters > Job::kLogCapCharacters) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, reference);
            finder.toEnd();
            // Steps back over one character at a time from the end. Where it stops is also the
            // number of UTF-16 units to drop from the front.
            for (qsizetype k = 0; k < Job::kLogKeptCharacters; ++k)
                finder.toPreviousBoundary();
            trimmed += finder.position();
            reference.remove(0, finder.position());
            referenceCharacters = clusters(reference);
        }
        // Stops at the first difference, so the comparison below reports the cut that went wrong
        // and not a later one.
        if (job.logTrimmed() != trimmed)
            break;
    }
    // Without a cut the comparisons below would pass without having tested one.
    QVERIFY(trimmed > 0);
    QCOMPARE(job.logTrimmed(), trimmed);
    QVERIFY(job.log() == reference);
    QCOMPARE(job.logCharacters(), clusters(reference));
}

void TestJob::logOfEndlessCharactersIsCappedInMemory()
{
    // One letter with five million combining marks: 10 MB, two characters with its line feed.
    const QString line = u'a' + QString(5'000'000, QChar(0x0301));
    Job job(Source::file(kTalk));
    job.appendLog(u"before");
    // "before" and its line feed. From here on the sum is kept in UTF-16 units.
    qint64 appended = 7;
    for (int round = 0; round < 2; ++round) {
        job.appendLog(line);
        appended += line.size() + 1;
        // By characters the log is tiny, 9 after the first round, so the character cap never comes
        // into play. A second limit in UTF-16 units has to hold the memory down.
        QCOMPARE(job.log().size(), Job::kLogKeptUnits);
        // Nothing may get lost between the two: units cut plus units kept are the units appended.
        QCOMPARE(job.logTrimmed() + job.log().size(), appended);
        QVERIFY(job.log().endsWith(QStringLiteral("\u0301\u0301\n")));
        // A cut by units may fall inside a cluster and leave marks without their letter. The count
        // has to fit the text that is left.
        QCOMPARE(job.logCharacters(), clusters(job.log()));
    }
    // What follows is counted as before.
    job.appendLog(u"after");
    QCOMPARE(job.logCharacters(), clusters(job.log()));
    QVERIFY(job.log().endsWith(QStringLiteral("\u0301\nafter\n")));
}

void TestJob::appendSegmentExtends()
{
    Job job(Source::file(kTalk));
    QSignalSpy spy(&job, &Job::changed);
    job.appendSegment(TranscriptSegment{1.5, 4.0, QStringLiteral("Hello there."), {}});
    job.appendSegment(TranscriptSegment{4.0, 6.25, QStringLiteral("General Kenobi."), {}});
    // The time is the start of the segment with the fraction dropped: 1.5 seconds reads 00:01.
    QCOMPARE(TranscriptText::of(job.segments()), QStringLiteral("[00:01]  Hello there.\n[00:04]  General Kenobi.\n"));
    QCOMPARE(job.segments().last().end, 6.25);
    QCOMPARE(spy.count(), 2);
    // Appending extends the transcript and is no reset. setSegments below replaces it and counts
    // as one, even with an empty list.
    QCOMPARE(job.transcriptResets(), 0u);

    job.setSegments({});
    QVERIFY(job.segments().isEmpty());
    QCOMPARE(job.transcriptResets(), 1u);
}

void TestJob::outputsKeepOneFilePerFormat()
{
    Job job(Source::file(kTalk));
    QSignalSpy spy(&job, &Job::changed);
    const OutputFile text{QStringLiteral("txt"), QUrl::fromLocalFile(QStringLiteral("/tmp/talk/talk.txt"))};
    const OutputFile subtitles{QStringLiteral("srt"), QUrl::fromLocalFile(QStringLiteral("/tmp/talk/talk.srt"))};
    const OutputFile again{QStringLiteral("txt"), QUrl::fromLocalFile(QStringLiteral("/tmp/talk 2/talk.txt"))};
    job.addOutput(text);
    job.addOutput(subtitles);
    job.addOutput(again);
    // The same format again replaces the file in its place.
    QCOMPARE(job.outputs(), (QList<OutputFile>{again, subtitles}));
    QCOMPARE(job.output(u"txt"), std::optional<QUrl>(again.file));
    QVERIFY(!job.output(u"vtt"));
    // The replacement emits as well, though the number of outputs stays at two.
    QCOMPARE(spy.count(), 3);
    // The signal says what changed, and for an output that is the Files flag alone.
    QCOMPARE(spy.last().first().value<Job::Changes>(), Job::Changes(Job::Change::Files));
}

void TestJob::loopIsObservable()
{
    Job job(Source::file(kTalk));
    QVERIFY(!job.loop());
    const TranscriptLoop loop(TranscriptLoop::Kind::RepeatedLines, QStringLiteral("Thank you."), 41,
                              QStringLiteral("12:34"), QStringLiteral("15:50"), 3, 40, 18);
    std::optional<TranscriptLoop> seen;
    connect(&job, &Job::changed, this, [&] { seen = job.loop(); });
    job.setLoop(loop);
    QCOMPARE(seen, std::optional<TranscriptLoop>(loop));
    // The lambda has to run again for seen to lose its value, so clearing the loop is shown to
    // emit too.
    job.setLoop(std::nullopt);
    QVERIFY(!seen);
}

// No application object is made. The signals here are direct calls in one thread and need no event
// loop.
QTEST_APPLESS_MAIN(TestJob)
#include "tst_job.moc"

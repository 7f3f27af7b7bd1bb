// SPDX-License-Identifier: MIT
#include "pipeline/playliststage.h"

#include "job/job.h"
#include "pipelinefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PipelineFixture;

// Checks how PlaylistStage turns a link into a list of entries. The first tests need no process:
// they read single output lines and look at the arguments for yt-dlp. The others put a page of
// audio files on a local web server, run the query to its end and compare the links and titles
// found, along with the job's log and stage. Each query has a Job of its own, so its log holds
// nothing from another.
class TestPlaylistStage final : public QObject
{
    Q_OBJECT

private slots:
    void readLine_data();
    void readLine();
    void argumentsEndWithTheLinkAfterTheMarker();
    void aPageOfMediaFilesIsAPlaylist();
    void addressesWithBlanksAreKept();
};

void TestPlaylistStage::readLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("title");
    // Taken from the stage itself, so the rows follow if the marker changes.
    const QString marker = PlaylistStage::kEntryMarker.toString();
    QTest::newRow("entry") << marker + QStringLiteral("https://x/1\tFirst talk") << QStringLiteral("https://x/1")
                           << QStringLiteral("First talk");
    QTest::newRow("no title") << marker + QStringLiteral("https://x/1") << QStringLiteral("https://x/1") << QString();
    // Only the first tab parts the address from the title; later ones belong to the title.
    QTest::newRow("tab in title") << marker + QStringLiteral("https://x/1\ta\tb") << QStringLiteral("https://x/1")
                                  << QStringLiteral("a\tb");
    // A page's media file may be named with blanks, and its address then holds them.
    QTest::newRow("blanks in the address")
        << marker + QStringLiteral("http://127.0.0.1:8000/part 1 of 2.mp3\tCourse (1)")
        << QStringLiteral("http://127.0.0.1:8000/part 1 of 2.mp3") << QStringLiteral("Course (1)");
    // The marker alone doesn't make an entry: without an address there is nothing to fetch, title
    // or not.
    QTest::newRow("no address") << marker + QStringLiteral("\tA title") << QString() << QString();
    QTest::newRow("an address without the marker")
        << QStringLiteral("https://x/1\tFirst talk") << QString() << QString();
    QTest::newRow("warning") << QStringLiteral("WARNING: [generic] Falling back on generic information extractor")
                             << QString() << QString();
    QTest::newRow("message with an address")
        << QStringLiteral("ERROR: Unsupported URL: https://x/1") << QString() << QString();
}

void TestPlaylistStage::readLine()
{
    QFETCH(QString, line);
    QFETCH(QString, link);
    QFETCH(QString, title);
    const std::optional<PlaylistStage::Entry> entry = PlaylistStage::readLine(line);
    // An empty link in a row means that the line must give no entry at all, so the columns need no
    // separate flag for it.
    QCOMPARE(entry.has_value(), !link.isEmpty());
    if (!entry)
        return;
    QCOMPARE(entry->link, link);
    QCOMPARE(entry->title, title);
}

void TestPlaylistStage::argumentsEndWithTheLinkAfterTheMarker()
{
    // A link that looks like an option shows why the "--" before it matters: without that, yt-dlp
    // would take it for one of its own switches.
    const QStringList arguments = PlaylistStage::arguments(QStringLiteral("-x"));
    QCOMPARE(arguments.last(), QStringLiteral("-x"));
    QCOMPARE(arguments.at(arguments.size() - 2), QStringLiteral("--"));
    QVERIFY(arguments.contains(QStringLiteral("--flat-playlist")));
    QVERIFY(arguments.contains(QStringLiteral("--no-playlist")));
}

void TestPlaylistStage::aPageOfMediaFilesIsAPlaylist()
{
    QTemporaryDir home;
    isolateHomeAndSettings(home.path(), QStringLiteral("tst_playliststage"));
    QTemporaryDir work;
    const QString tools = work.filePath(QStringLiteral("tools"));
    QVERIFY(makeToolFolder(tools));
    const ToolLocator locator = locatorFor(tools);
    const QDir site(work.filePath(QStringLiteral("site")));
    // "part 10" comes last to show that the page's order is kept: sorted as text it would come
    // before "part 2".
    QVERIFY(makePlaylistPage(
        site.path(), QStringLiteral("course.html"), QStringLiteral("Course"),
        {QStringLiteral("part 1.mp3"), QStringLiteral("part 2.mp3"), QStringLiteral("part 10.mp3")}, 1.0));
    // Has to live until the last query below, as it serves all three.
    const WebServer server(site.path());
    QVERIFY(server.isRunning());

    auto job = std::make_shared<Job>(Source::url(server.url(QStringLiteral("course.html"))));
    const auto many = runToEnd(PlaylistStage::entries(job->source().link(), job, &locator, {}));
    QVERIFY2(many.value, qPrintable(describe(many.error)));
    QCOMPARE(many.value->size(), 3);
    // These addresses hold their blanks as %20, unlike the raw ones in addressesWithBlanksAreKept.
    const QStringList files = {QStringLiteral("part%201.mp3"), QStringLiteral("part%202.mp3"),
                               QStringLiteral("part%2010.mp3")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(many.value->at(i).link, server.url(files.at(i)));
        // Titles count from 1, so the entry at index 0 is "Course (1)".
        QCOMPARE(many.value->at(i).title, QStringLiteral("Course (%1)").arg(i + 1));
    }
    QVERIFY(job->log().startsWith(QStringLiteral("$ yt-dlp --flat-playlist ")));
    // Listing the entries leaves the job in the downloading stage, not in a finished one.
    QCOMPARE(job->stage(), Stage::downloading());

    // A link to a single media file isn't an error: it gives a list of one, holding that same
    // link.
    auto single = std::make_shared<Job>(Source::url(server.url(files.at(1))));
    const auto one = runToEnd(PlaylistStage::entries(single->source().link(), single, &locator, {}));
    QVERIFY2(one.value, qPrintable(describe(one.error)));
    QCOMPARE(one.value->size(), 1);
    QCOMPARE(one.value->first().link, server.url(files.at(1)));

    // A failed query fails with yt-dlp's own word, which the download would only repeat.
    auto missing = std::make_shared<Job>(Source::url(server.url(QStringLiteral("nothing.html"))));
    const auto none = runToEnd(PlaylistStage::entries(missing->source().link(), missing, &locator, {}));
    // An unreachable page has to come back as an error, not as an empty list.
    QVERIFY(none.error);
    const QString message = describe(none.error);
    QVERIFY2(message.contains(QStringLiteral("404")), qPrintable(message));
    // The message is yt-dlp's line without its "ERROR: " prefix, so prefix and message together
    // must be found in the log.
    QVERIFY2(missing->log().contains(QStringLiteral("ERROR: ") + message), qPrintable(missing->log()));
}

// A page that names its media files as they are, blanks and all.
void TestPlaylistStage::addressesWithBlanksAreKept()
{
    QTemporaryDir home;
    isolateHomeAndSettings(home.path(), QStringLiteral("tst_playliststage"));
    QTemporaryDir work;
    const QString tools = work.filePath(QStringLiteral("tools"));
    QVERIFY(makeToolFolder(tools));
    const ToolLocator locator = locatorFor(tools);
    const QDir site(work.filePath(QStringLiteral("site")));
    QVERIFY(QDir().mkpath(site.path()));
    // The two blanks in "part  two.mp3" show that a run of blanks isn't squeezed into one.
    const QStringList names = {QStringLiteral("intro.mp3"), QStringLiteral("part one.mp3"),
                               QStringLiteral("part  two.mp3")};
    QByteArray html("<html><head><title>Course</title></head><body>\n");
    for (const QString &name : names) {
        QVERIFY(makeAudio(site.filePath(name), 1.0));
        // The name goes into the page unescaped, so the address that yt-dlp reads there holds real
        // blanks.
        html += "<audio src=\"" + name.toUtf8() + "\"></audio>\n";
    }
    html += "</body></html>\n";
    QFile page(site.filePath(QStringLiteral("course.html")));
    // Comparing the count written with the page's size catches a short write, which would
    // otherwise show up only as missing entries.
    QVERIFY(page.open(QIODevice::WriteOnly) && page.write(html) == html.size());
    // Closing flushes QFile's buffer; until then the server could read an empty or partial page.
    page.close();
    const WebServer server(site.path());
    QVERIFY(server.isRunning());

    auto job = std::make_shared<Job>(Source::url(server.url(QStringLiteral("course.html"))));
    const auto found = runToEnd(PlaylistStage::entries(job->source().link(), job, &locator, {}));
    QVERIFY2(found.value, qPrintable(describe(found.error)));
    QStringList links;
    for (const PlaylistStage::Entry &entry : *found.value)
        links << entry.link;
    QStringList expected;
    // The name is appended to the server's base address rather than passed to url(), so its blanks
    // stay as they are in what is expected.
    for (const QString &name : names)
        expected << server.url(QString()) + name;
    // Comparing whole lists checks the number and order of the links too.
    QCOMPARE(links, expected);
}

QTEST_GUILESS_MAIN(TestPlaylistStage)
#include "tst_playliststage.moc"

// SPDX-License-Identifier: MIT
#include "model/linktext.h"

#include <QTest>

// Checks two steps on pasted text: splitting it into items, and turning one item into an address.
// Each _data method fills a table, and Qt Test runs the method of the same base name once per row,
// which makes one LinkText call and compares the result. In these tables items() answers either
// with a list of two or more entries or with an empty list, and link() answers with an address or
// with no value.
class TestLinkText final : public QObject
{
    Q_OBJECT

private slots:
    void items_data();
    void items();
    void link_data();
    void link();
};

void TestLinkText::items_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const QString a = QStringLiteral("https://example.org/a");
    const QString b = QStringLiteral("http://example.org/b?x=1&y=2");
    // The + operators bind tighter than <<, so the joined text is one cell and the list is the
    // next.
    QTest::newRow("one per line") << a + u'\n' + b + u'\n' << QStringList{a, b};
    QTest::newRow("CR LF and blank lines") << a + QStringLiteral("\r\n\r\n  ") + b << QStringList{a, b};
    QTest::newRow("blanks between") << a + QStringLiteral(" \t ") + b << QStringList{a, b};
    QTest::newRow("other lines skipped") << QStringLiteral("Lectures:\n") + a + QStringLiteral("\nand then\n") + b
                                         << QStringList{a, b};
    // Only the line breaks split here: the blank in "/tmp/a talk.mp4" belongs to the path, unlike
    // the blanks between two full links in the row above.
    QTest::newRow("paths keep their blanks")
        << QStringLiteral("/tmp/a talk.mp4\n~/b.mov\n") + a
        << QStringList{QStringLiteral("/tmp/a talk.mp4"), QStringLiteral("~/b.mov"), a};
    QTest::newRow("one link is one text") << QStringLiteral("  ") + a + QStringLiteral("\n") << QStringList{};
    QTest::newRow("one link among words is one text") << QStringLiteral("see ") + a << QStringList{};
    // Without a scheme, blanks do not split: the same two hosts count as items only when each has
    // its own line, as in the next row.
    QTest::newRow("bare hosts are not links here") << QStringLiteral("example.org/a example.org/b") << QStringList{};
    // One per line, as a list of addresses is pasted: each line its own job.
    QTest::newRow("bare hosts one per line") << QStringLiteral("youtu.be/a\nyoutu.be/b\n")
                                             << QStringList{QStringLiteral("youtu.be/a"), QStringLiteral("youtu.be/b")};
    QTest::newRow("a dotless line is no link")
        << QStringLiteral("youtu.be/a\nlectures\n") + a << QStringList{QStringLiteral("youtu.be/a"), a};
    QTest::newRow("blank") << QStringLiteral(" \n ") << QStringList{};
}

void TestLinkText::items()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(LinkText::items(text), expected);
}

void TestLinkText::link_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected"); // empty: not a link

    QTest::newRow("with a scheme") << QStringLiteral("ftp://host/x") << QStringLiteral("ftp://host/x");
    // A scheme is enough to accept a host without a dot; "localhost/talk" below has no scheme and
    // is refused.
    QTest::newRow("a scheme and a dotless host")
        << QStringLiteral("http://intranet/talk") << QStringLiteral("http://intranet/talk");
    QTest::newRow("bare host") << QStringLiteral("example.org/watch?v=1")
                               << QStringLiteral("https://example.org/watch?v=1");
    QTest::newRow("bare host and port") << QStringLiteral("127.0.0.1:8000/a.mp3")
                                        << QStringLiteral("https://127.0.0.1:8000/a.mp3");
    QTest::newRow("words") << QStringLiteral("not a link at all") << QString();
    QTest::newRow("a link and a word") << QStringLiteral("https://example.org/a b") << QString();
    QTest::newRow("a word") << QStringLiteral("lectures") << QString();
    QTest::newRow("leading dash") << QStringLiteral("-x") << QString();
    QTest::newRow("dotless host with a path") << QStringLiteral("localhost/talk") << QString();
    QTest::newRow("the dot ends the host") << QStringLiteral("example./a") << QString();
    QTest::newRow("the dot begins the host") << QStringLiteral(".org/a") << QString();
    // The host ends at the first slash, so it is "talk" here, and the dot in "a.mp3" does not
    // count.
    QTest::newRow("a dot only in the path") << QStringLiteral("talk/a.mp3") << QString();
    QTest::newRow("nothing after the scheme") << QStringLiteral("http://") << QString();
}

void TestLinkText::link()
{
    QFETCH(QString, item);
    QFETCH(QString, expected);
    // No value is folded into an empty string, so a single column can state both outcomes.
    QCOMPARE(LinkText::link(item).value_or(QString()), expected);
}

QTEST_GUILESS_MAIN(TestLinkText)
#include "tst_linktext.moc"

// SPDX-License-Identifier: MIT
#include "job/source.h"

#include <QTest>

// Checks that a source made from a file URL or from a link gives the right title and hands back
// what it was made from. A table of paths and a link drives the title check. The payload check
// looks at the kind of each source, its stored value and the comparison of the two kinds.
class TestSource final : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void payload();
};

void TestSource::title_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QString>("title");

    QTest::newRow("file with extension") << Source::file(
        QUrl::fromLocalFile(QStringLiteral("/home/ann/Movies/talk.mov")))
                                         << QStringLiteral("talk.mov");
    // The title is the whole last part of the path, with all its dots and the extension.
    QTest::newRow("file with two dots") << Source::file(QUrl::fromLocalFile(QStringLiteral("/tmp/talk.final.mov")))
                                        << QStringLiteral("talk.final.mov");
    QTest::newRow("file with blanks and accents")
        << Source::file(QUrl::fromLocalFile(QStringLiteral("/tmp/Ré union 2.mp4"))) << QStringLiteral("Ré union 2.mp4");
    QTest::newRow("folder with a trailing slash")
        << Source::file(QUrl::fromLocalFile(QStringLiteral("/some/folder/"))) << QStringLiteral("folder");
    // However many slashes end the path, they are dropped before the last part is taken; otherwise
    // the title would be empty.
    QTest::newRow("trailing slashes") << Source::file(QUrl::fromLocalFile(QStringLiteral("/some/folder//")))
                                      << QStringLiteral("folder");
    // The root has no last part once its slash is gone, so the slash itself has to stay as the
    // title.
    QTest::newRow("the root") << Source::file(QUrl::fromLocalFile(QStringLiteral("/"))) << QStringLiteral("/");
    // A link is not taken apart: scheme and query stay in the title.
    QTest::newRow("link") << Source::url(QStringLiteral("https://example.com/watch?v=abc"))
                          << QStringLiteral("https://example.com/watch?v=abc");
}

void TestSource::title()
{
    QFETCH(Source, source);
    QFETCH(QString, title);
    QCOMPARE(source.title(), title);
}

void TestSource::payload()
{
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/a.wav"));
    const Source fileSource = Source::file(file);
    QVERIFY(fileSource.isFile());
    QVERIFY(!fileSource.isUrl());
    QCOMPARE(fileSource.fileUrl(), file);

    const Source link = Source::url(QStringLiteral("https://example.com/v"));
    QVERIFY(link.isUrl());
    QCOMPARE(link.link(), QStringLiteral("https://example.com/v"));
    // Sources of different kinds are not equal.
    QVERIFY(!(link == fileSource));
}

QTEST_APPLESS_MAIN(TestSource)
#include "tst_source.moc"

#include "model/linktext.h"

#include <QTest>

class TestLinkText final : public QObject
{
    Q_OBJECT

private slots:
    void items_data();
    void items();
};

void TestLinkText::items_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const QString a = QStringLiteral("https://example.org/a");
    const QString b = QStringLiteral("http://example.org/b?x=1&y=2");
    QTest::newRow("one per line") << a + u'\n' + b + u'\n' << QStringList{a, b};
    QTest::newRow("CR LF and blank lines") << a + QStringLiteral("\r\n\r\n  ") + b << QStringList{a, b};
    QTest::newRow("blanks between") << a + QStringLiteral(" \t ") + b << QStringList{a, b};
    QTest::newRow("other lines skipped") << QStringLiteral("Lectures:\n") + a + QStringLiteral("\nand then\n") + b
                                         << QStringList{a, b};
    QTest::newRow("paths keep their blanks")
        << QStringLiteral("/tmp/a talk.mp4\n~/b.mov\n") + a
        << QStringList{QStringLiteral("/tmp/a talk.mp4"), QStringLiteral("~/b.mov"), a};
    QTest::newRow("one link is one text") << QStringLiteral("  ") + a + QStringLiteral("\n") << QStringList{};
    QTest::newRow("one link among words is one text") << QStringLiteral("see ") + a << QStringList{};
    QTest::newRow("bare hosts are not links here") << QStringLiteral("example.org/a example.org/b") << QStringList{};
    QTest::newRow("blank") << QStringLiteral(" \n ") << QStringList{};
}

void TestLinkText::items()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(LinkText::items(text), expected);
}

QTEST_GUILESS_MAIN(TestLinkText)
#include "tst_linktext.moc"

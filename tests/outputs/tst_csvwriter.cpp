// SPDX-License-Identifier: MIT
#include "outputs/csvwriter.h"

#include <QTest>

// Checks the quoting of a single CSV field and the bytes of a whole file. The table holds field()
// to quoting text with a comma, a quote, a line break or a space at either end, and to leaving
// other text as it is. The whole-file test then covers what surrounds the fields: header, time
// format, line ends and encoding.
class TestCsvWriter final : public QObject
{
    Q_OBJECT

private slots:
    void field_data();
    void field();
    void wholeFile();
};

void TestCsvWriter::field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    QTest::newRow("plain") << "Hello there."
                           << "Hello there.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "Well, hello."
                           << "\"Well, hello.\"";
    QTest::newRow("quotes doubled") << "She said \"no\"."
                                    << "\"She said \"\"no\"\".\"";
    QTest::newRow("line feed") << "one\ntwo"
                               << "\"one\ntwo\"";
    QTest::newRow("carriage return") << "one\rtwo"
                                     << "\"one\rtwo\"";
    QTest::newRow("space in front") << " Hello"
                                    << "\" Hello\"";
    QTest::newRow("space behind") << "Hello "
                                  << "\"Hello \"";
    // The comma is the only separator, so these two need no quotes.
    QTest::newRow("semicolon and tab inside") << "a;b\tc"
                                              << "a;b\tc";
    QTest::newRow("not Latin") << "こんにちは、世界"
                               << "こんにちは、世界";
}

void TestCsvWriter::field()
{
    QFETCH(QString, text);
    QTEST(CsvWriter::field(text), "field");
}

void TestCsvWriter::wholeFile()
{
    OutputContent content;
    content.segments = {
        {0.0, 2.5, QStringLiteral("Hello, there."), {}},
        {2.5, 3661.25, QStringLiteral("Caf\u00e9 \"noir\"."), {{2.5, 3.0, QStringLiteral(" Caf\u00e9"), 0.5}}},
    };
    // Times are plain seconds with three decimals, even past an hour, lines end in CR LF, and the
    // text is UTF-8. The word timings in the second segment leave no trace.
    QCOMPARE(CsvWriter::write(content), QByteArray("start,end,text\r\n"
                                                   "0.000,2.500,\"Hello, there.\"\r\n"
                                                   "2.500,3661.250,\"Caf\xc3\xa9 \"\"noir\"\".\"\r\n"));
    // Without segments the header line is still written.
    QCOMPARE(CsvWriter::write(OutputContent()), QByteArray("start,end,text\r\n"));
}

QTEST_APPLESS_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"

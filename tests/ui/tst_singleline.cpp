// SPDX-License-Identifier: MIT
// A text drawn on one line: line breaks as spaces, other control characters and
// bidirectional overrides as visible placeholders.

#include "ui/singleline.h"

#include <QTest>

class TestSingleLine final : public QObject
{
    Q_OBJECT

private slots:
    void drawnOnOneLine_data();
    void drawnOnOneLine();
};

void TestSingleLine::drawnOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("Grüße – 会議") << QStringLiteral("Grüße – 会議");
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\nc\u2028d") << QStringLiteral("a b c d");
    // A downloaded title that would set a terminal's title, clear it and turn what follows around.
    QTest::newRow("escape sequences and an override") << QStringLiteral("\x1b]0;owned\x07\x1b[2J\u202etxt.exe")
                                                      << QStringLiteral("\u241b]0;owned\u2407\u241b[2J\ufffdtxt.exe");
    QTest::newRow("a tab") << QStringLiteral("a\tb") << QStringLiteral("a\u2409b");
}

void TestSingleLine::drawnOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(singleLine(text), shown);
}

QTEST_GUILESS_MAIN(TestSingleLine)
#include "tst_singleline.moc"

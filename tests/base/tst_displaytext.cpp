// SPDX-License-Identifier: MIT
// Outside text shown on a terminal and in the window: escape sequences, colours and
// bidirectional overrides made visible, everything else left alone.

#include "base/displaytext.h"

#include <QTest>

namespace {

// What a hostile page title may hold: set the terminal's title, clear it, a colour, a C1
// control sequence introducer and a right-to-left override.
const QString kHostile = QStringLiteral("\x1b]0;owned\x07\x1b[2J\x1b[31mred\u009b0m\u202etxt.exe");

} // namespace

class TestDisplayText final : public QObject
{
    Q_OBJECT

private slots:
    void terminalGetsEscapes_data();
    void terminalGetsEscapes();
    void windowGetsPlaceholders_data();
    void windowGetsPlaceholders();
    void replacesOnlyFromTheGivenOffset();
};

void TestDisplayText::terminalGetsEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain and non-ASCII unchanged")
        << QStringLiteral("Grüße – 会議 ☃ \\ \"x\"") << QStringLiteral("Grüße – 会議 ☃ \\ \"x\"");
    QTest::newRow("hostile title") << kHostile
                                   << QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J\\x1b[31mred\\x9b0m\\u202etxt.exe");
    QTest::newRow("line breaks, tab, DEL")
        << QStringLiteral("a\nb\r\tc\x7f") << QStringLiteral("a\\x0ab\\x0d\\x09c\\x7f");
    QTest::newRow("isolates") << QStringLiteral("\u2066x\u2069") << QStringLiteral("\\u2066x\\u2069");
    // Marks that only steer neutral characters stay: they reorder nothing beyond themselves.
    QTest::newRow("marks kept") << QStringLiteral("\u200fa\u200e") << QStringLiteral("\u200fa\u200e");
}

void TestDisplayText::terminalGetsEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DisplayText::forTerminal(text), shown);
}

void TestDisplayText::windowGetsPlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DisplayText::Breaks>("breaks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain unchanged") << QStringLiteral("Grüße – 会議") << DisplayText::Breaks::Replaced
                                     << QStringLiteral("Grüße – 会議");
    QTest::newRow("hostile title") << kHostile << DisplayText::Breaks::Replaced
                                   << QStringLiteral("\u241b]0;owned\u2407\u241b[2J\u241b[31mred\ufffd0m\ufffdtxt.exe");
    QTest::newRow("a title's line feed and tab")
        << QStringLiteral("a\nb\tc\x7f") << DisplayText::Breaks::Replaced << QStringLiteral("a\u240ab\u2409c\u2421");
    QTest::newRow("a log's line feed and tab")
        << QStringLiteral("a\nb\tc\r\x1b[K") << DisplayText::Breaks::Kept << QStringLiteral("a\nb\tc\u240d\u241b[K");
}

void TestDisplayText::windowGetsPlaceholders()
{
    QFETCH(QString, text);
    QFETCH(DisplayText::Breaks, breaks);
    QFETCH(QString, shown);
    const QString result = DisplayText::forWindow(text, breaks);
    QCOMPARE(result, shown);
    // One for one: offsets into the text still point at the same characters.
    QCOMPARE(result.size(), text.size());
}

void TestDisplayText::replacesOnlyFromTheGivenOffset()
{
    // What is already shown stays as it is; only the appended part is looked at.
    QString text = QStringLiteral("\x1b old");
    const QString untouched = text;
    DisplayText::replaceForWindow(text, text.size(), DisplayText::Breaks::Kept);
    QCOMPARE(text, untouched);
    // Nothing to replace: no copy was made.
    QCOMPARE(text.constData(), untouched.constData());
    text += QStringLiteral(" new\x07\n");
    DisplayText::replaceForWindow(text, untouched.size(), DisplayText::Breaks::Kept);
    QCOMPARE(text, QStringLiteral("\x1b old new\u2407\n"));
}

QTEST_GUILESS_MAIN(TestDisplayText)
#include "tst_displaytext.moc"

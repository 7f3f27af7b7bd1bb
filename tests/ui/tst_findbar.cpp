// SPDX-License-Identifier: MIT
#include "longertranslator.h"
#include "ui/findbar.h"
#include "ui/textpane.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Reads the label rather than asking the bar, so the tests see what a user sees. An empty string
// means that no count is shown.
QString countShown(const QWidget &host)
{
    return host.findChild<QLabel *>(QStringLiteral("findCount"))->text();
}

// A pane with a find bar over it, as the job detail has them.
struct Host
{
    Host()
        : pane(new TextPane(&widget))
        , bar(new FindBar(pane, &widget))
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(bar);
        layout->addWidget(pane);
        widget.resize(500, 400);
        widget.show();
    }

    // The widget stands before the two pointers because members are made in this order and both
    // constructors take its address. It is the parent of the pane and the bar and deletes them, so
    // Host has no destructor.
    QWidget widget;
    TextPane *pane;
    FindBar *bar;
};

} // namespace

class TestFindBar final : public QObject
{
    Q_OBJECT

private slots:
    void countText_data();
    void countText();
    void countHasRoomForItsLongestText_data();
    void countHasRoomForItsLongestText();
    void typingSearchesAndKeysMove();
    void escapeLeavesTheMatchSelected();
};

// The current match counts from zero, or is -1 while there is none, and the text counts from one:
// match 0 of 120 reads "1 of 120". "complete" decides the text for zero matches: nothing while the
// search still runs, "No matches" once it is over.
void TestFindBar::countText_data()
{
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("expected");

    // The numbers are wrapped in qsizetype because Qt Test wants the very type of the column; a
    // plain int literal would not fit it.
    QTest::newRow("searching, none yet") << qsizetype(-1) << qsizetype(0) << false << QString();
    QTest::newRow("none at all") << qsizetype(-1) << qsizetype(0) << true << "No matches";
    QTest::newRow("one, not current yet") << qsizetype(-1) << qsizetype(1) << false << "1 match";
    QTest::newRow("some, not current yet") << qsizetype(-1) << qsizetype(7) << false << "7 matches";
    QTest::newRow("first of many") << qsizetype(0) << qsizetype(120) << true << "1 of 120";
    QTest::newRow("last") << qsizetype(119) << qsizetype(120) << true << "120 of 120";
}

void TestFindBar::countText()
{
    QFETCH(qsizetype, current);
    QFETCH(qsizetype, count);
    QFETCH(bool, complete);
    QFETCH(QString, expected);
    QCOMPARE(FindBar::countText(current, count, complete), expected);
}

void TestFindBar::countHasRoomForItsLongestText_data()
{
    QTest::addColumn<bool>("longer");
    QTest::newRow("English") << false;
    QTest::newRow("longer words") << true;
}

void TestFindBar::countHasRoomForItsLongestText()
{
    // The count keeps one width while the matches are stepped through, whatever the language.
    QFETCH(bool, longer);
    // Installed before the Host is made, so that the bar works out its width from the longer
    // words.
    LongerTranslator translator({QStringLiteral("FindBar")});
    if (longer)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const Host host;
    const auto *count = host.widget.findChild<QLabel *>(QStringLiteral("findCount"));
    const QFontMetrics metrics(count->font());
    constexpr qsizetype kMany = 9999;
    // The three shapes of the text at their longest: 9998 is shown as 9999, giving "9999 of 9999",
    // then "9999 matches" and "No matches". They are made while the translator is still installed.
    for (const QString &text : {FindBar::countText(kMany - 1, kMany, true), FindBar::countText(-1, kMany, true),
                                FindBar::countText(-1, 0, true)})
        QVERIFY2(count->minimumWidth() >= metrics.horizontalAdvance(text), qPrintable(text));
    QCoreApplication::removeTranslator(&translator);
}

void TestFindBar::typingSearchesAndKeysMove()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.widget));
    // Three matches for "CAT", which also shows that case is ignored.
    host.pane->setPlainText(QStringLiteral("a cat\nno dog\nthe cat sat\non a cat\n"));
    QVERIFY(host.bar->isHidden());

    host.bar->open();
    QVERIFY(host.bar->isVisible());
    QLineEdit *field = host.bar->field();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("CAT"));
    QCOMPARE(host.pane->searchText(), QStringLiteral("CAT"));
    // The search may finish later, so this waits. Once the matches are known, a step from one to
    // the next shows at once and is compared without waiting.
    QTRY_COMPARE(countShown(host.widget), QStringLiteral("1 of 3"));

    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(countShown(host.widget), QStringLiteral("2 of 3"));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    // Two steps back from match 2: first to 1, then round the start to 3.
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(countShown(host.widget), QStringLiteral("3 of 3"));
    // Forwards from the last match goes round to the first, and back again.
    host.bar->findNext();
    QCOMPARE(countShown(host.widget), QStringLiteral("1 of 3"));
    host.bar->findPrevious();
    QCOMPARE(countShown(host.widget), QStringLiteral("3 of 3"));

    // The field now holds "CATx". "No matches" comes only when the search is through, but clearing
    // the field empties the count at once.
    QTest::keyClicks(field, QStringLiteral("x"));
    QTRY_COMPARE(countShown(host.widget), QStringLiteral("No matches"));
    field->clear();
    QCOMPARE(countShown(host.widget), QString());
    QCOMPARE(host.pane->matchCount(), 0);
}

void TestFindBar::escapeLeavesTheMatchSelected()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.widget));
    host.widget.activateWindow();
    // Where the focus goes is tested below, and only an active window gives a widget the focus.
    QVERIFY(QTest::qWaitForWindowActive(&host.widget));
    host.pane->setPlainText(QStringLiteral("one cat\ntwo cats\n"));

    // F3 on a closed bar opens it rather than going anywhere.
    host.bar->findNext();
    QVERIFY(host.bar->isVisible());
    QTest::keyClicks(host.bar->field(), QStringLiteral("cat"));
    host.bar->findNext();
    // Matches count from zero here: typing finds "cat" in the first line, match 0, and findNext()
    // moves to the one in "cats".
    QTRY_COMPARE(host.pane->currentMatch(), 1);

    // Escape from the text closes the bar as from the field.
    host.pane->setFocus();
    QTRY_VERIFY(host.pane->hasFocus());
    QTest::keyClick(host.pane, Qt::Key_Escape);
    QVERIFY(host.bar->isHidden());
    QCOMPARE(host.pane->searchText(), QString());
    // The search is dropped but its match stays selected: "cats" starts at character 12, after the
    // eight of "one cat\n" and the four of "two ".
    QCOMPARE(host.pane->selectionStart(), host.pane->text().indexOf(u"cats"));
    QCOMPARE(host.pane->selectedText(), QStringLiteral("cat"));
    QTRY_VERIFY(host.pane->hasFocus());

    // Opened again, it searches for what the field still holds, with it selected for retyping.
    host.bar->open();
    QCOMPARE(host.pane->searchText(), QStringLiteral("cat"));
    QCOMPARE(host.bar->field()->selectedText(), QStringLiteral("cat"));
    // This time from the field, the other place where Escape has to work.
    QTest::keyClick(host.bar->field(), Qt::Key_Escape);
    QVERIFY(host.bar->isHidden());
}

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"

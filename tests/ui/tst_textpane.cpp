// SPDX-License-Identifier: MIT
#include "ui/textpane.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Tests that need another size derive it from these two, for example a quarter of the width to
// force wrapping.
constexpr int kPaneWidth = 400;
constexpr int kPaneHeight = 300;

// Lines as a plain split sees them: a final line feed ends the last line, it starts none.
QStringList naiveLines(const QString &text)
{
    // Splitting an empty string gives one empty piece, which would count as a line; an empty text
    // has none.
    if (text.isEmpty())
        return {};
    // "a\nbb\n" splits into "a", "bb" and an empty piece that is dropped below. A lone "\n" keeps
    // one empty line.
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

using Span = std::pair<qsizetype, qsizetype>;

// Where each line starts and ends (its line feed not included), as the naive split says.
QList<Span> naiveSpans(const QString &text)
{
    QList<Span> spans;
    qsizetype start = 0;
    for (const QString &line : naiveLines(text)) {
        spans.append({start, start + line.size()});
        // The extra 1 steps over the line feed: "a\nbb\n" gives the spans 0 to 1 and 2 to 4.
        start += line.size() + 1;
    }
    return spans;
}

// Reads the pane's own index in the same form as naiveSpans, so that the two lists can be compared
// whole.
QList<Span> paneSpans(const TextPane &pane)
{
    QList<Span> spans;
    for (qsizetype line = 0; line < pane.lineCount(); ++line)
        spans.append({pane.lineStart(line), pane.lineEnd(line)});
    return spans;
}

QString numberedLines(int count)
{
    QString text;
    for (int line = 0; line < count; ++line)
        text += QStringLiteral("line %1\n").arg(line);
    return text;
}

// A point inside the character at `offset`, nearer its left edge so it hits before it.
QPoint pointBefore(TextPane &pane, qsizetype offset)
{
    // The rectangle is in viewport coordinates, so mouse events at this point go to the viewport
    // and not to the pane. The character has to be on screen for the rectangle to be of use.
    const QRect cell = pane.characterRect(offset);
    return QPoint(cell.left() + 1, cell.center().y());
}

// Tests that send input, grab images or ask for rectangles call this first, so that the pane has
// its real size. Tests of text and offsets alone do without it.
void showPane(TextPane &pane, int width = kPaneWidth, int height = kPaneHeight)
{
    pane.resize(width, height);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
}

// How many pixels of the image have exactly this colour.
int pixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The mask drops the alpha byte: an opaque pixel reads as 0xffRRGGBB, while the colours
        // passed in are written as 0xRRGGBB and would otherwise never be equal.
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK) ? 1 : 0;
    }
    return count;
}

// Takes an offset into the text, not a line number. It relies on characterRect giving an empty
// rectangle for a character that is off screen.
bool lineIsShown(TextPane &pane, qsizetype offset)
{
    return !pane.characterRect(offset).isEmpty();
}

} // namespace

// Every test builds its own TextPane, so no text, selection or search carries over between them.
// The clipboard is shared by all, which is why several tests clear or fill it before they copy.
// The line index is checked against a plain split, the view through scroll bar values and
// rectangles, and painting by comparing grabbed images. Searching may go on after the call that
// starts it, so those tests wait for it.
class TestTextPane : public QObject
{
    Q_OBJECT

private slots:
    void textAndLineIndex_data();
    void textAndLineIndex();
    void scrollToEndShowsTheLastLine_data();
    void scrollToEndShowsTheLastLine();
    void appendingAndCuttingKeepTheView();
    void keysScroll_data();
    void keysScroll();
    void dragSelectsAndCopies();
    void shiftClickAndDoubleClick();
    void selectAllCopiesEverything();
    void controlCharactersShowAsPlaceholders();
    void selectionFollowsFrontCut_data();
    void selectionFollowsFrontCut();
    void placeholderOnlyWhenEmpty();
    void longLinesWrap_data();
    void longLinesWrap();
    void accessibleText();
    void keysSelect_data();
    void keysSelect();
    void findMovesThroughTheMatches();
    void findFollowsTheText();
    void findHighlights_data();
    void findHighlights();
    void zoom_data();
    void zoom();
};

void TestTextPane::textAndLineIndex_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("appends");
    // Counted in UTF-16 units from the front. Rows spell out qsizetype(0) because Qt Test wants
    // the exact type of the column, and a bare 0 is an int.
    QTest::addColumn<qsizetype>("cut");

    QTest::newRow("whole lines") << QStringLiteral("a\nbb\n") << QStringList{QStringLiteral("ccc\n")} << qsizetype(0);
    QTest::newRow("no final line feed") << QStringLiteral("a\nbb") << QStringList{} << qsizetype(0);
    QTest::newRow("append continues the last line")
        << QStringLiteral("a\nbb") << QStringList{QStringLiteral("b\ncc"), QStringLiteral("c\n")} << qsizetype(0);
    QTest::newRow("empty lines") << QString() << QStringList{QStringLiteral("\n\n"), QStringLiteral("x\n\n")}
                                 << qsizetype(0);
    // "alpha\n" takes 6 of the 8 units and "be" the rest, so "ta" becomes the first line.
    QTest::newRow("cut mid-line") << QStringLiteral("alpha\nbeta\ngamma\n") << QStringList{} << qsizetype(8);
    QTest::newRow("cut at a line start") << QStringLiteral("alpha\nbeta\ngamma\n") << QStringList{} << qsizetype(6);
    // Only the letters go and their line feed stays, so the text begins with an empty line.
    QTest::newRow("cut just before a line feed") << QStringLiteral("alpha\nbeta\n") << QStringList{} << qsizetype(5);
    QTest::newRow("cut then append") << QStringLiteral("alpha\nbeta") << QStringList{QStringLiteral("\ngamma\n")}
                                     << qsizetype(3);
    QTest::newRow("cut everything") << QStringLiteral("alpha\nbeta\n") << QStringList{} << qsizetype(11);
    QTest::newRow("cut more than there is") << QStringLiteral("alpha\nbeta") << QStringList{} << qsizetype(50);
    // The cut leaves "ta" without a line feed, so the appended "gamma" has to continue it as the
    // single line "tagamma".
    QTest::newRow("cut inside an unfinished last line")
        << QStringLiteral("alpha\nbeta") << QStringList{QStringLiteral("gamma")} << qsizetype(8);
}

void TestTextPane::textAndLineIndex()
{
    QFETCH(QString, initial);
    QFETCH(QStringList, appends);
    QFETCH(qsizetype, cut);

    TextPane pane;
    pane.setPlainText(initial);
    QString expected = initial;
    // Half the pieces before the cut and half after, so both orders are covered.
    const qsizetype before = appends.size() / 2;
    for (qsizetype piece = 0; piece < before; ++piece) {
        pane.appendText(appends.at(piece));
        expected += appends.at(piece);
    }
    pane.removeFront(cut);
    expected.remove(0, cut);
    for (qsizetype piece = before; piece < appends.size(); ++piece) {
        pane.appendText(appends.at(piece));
        expected += appends.at(piece);
    }
    QCOMPARE(pane.text(), expected);
    // The text can be right while the index is off, for instance if line starts were not moved
    // back by a cut, so the spans are compared separately.
    QCOMPARE(paneSpans(pane), naiveSpans(expected));

    // The same text set at once gives the same index.
    TextPane fresh;
    fresh.setPlainText(expected);
    QCOMPARE(paneSpans(fresh), naiveSpans(expected));

    // Appending after all that still extends the right lines.
    pane.appendText(u"tail\nend");
    // If the text ends in a line feed or is empty, "tail" starts a line; otherwise it lengthens
    // the last one. The rows cover both cases.
    QCOMPARE(paneSpans(pane), naiveSpans(expected + QStringLiteral("tail\nend")));

    pane.clear();
    QCOMPARE(pane.text(), QString());
    QCOMPARE(pane.lineCount(), qsizetype(0));
}

void TestTextPane::scrollToEndShowsTheLastLine_data()
{
    QTest::addColumn<QSize>("resizeTo");

    QTest::newRow("same size") << QSize(kPaneWidth, kPaneHeight);
    QTest::newRow("lower") << QSize(kPaneWidth, kPaneHeight / 2);
    QTest::newRow("taller") << QSize(kPaneWidth, kPaneHeight * 2);
    QTest::newRow("narrower") << QSize(kPaneWidth / 4, kPaneHeight);
}

void TestTextPane::scrollToEndShowsTheLastLine()
{
    QFETCH(QSize, resizeTo);
    constexpr int kLines = 1000;

    TextPane pane;
    showPane(pane);
    pane.setPlainText(numberedLines(kLines));
    QVERIFY(!pane.isAtEnd());
    pane.scrollToEnd();
    // The resize comes after the scroll on purpose: the pane itself has to stay at the end when
    // its height or wrapping changes.
    pane.resize(resizeTo);

    QVERIFY(pane.isAtEnd());
    const qsizetype last = pane.lineCount() - 1;
    const QRect lastRect = pane.characterRect(pane.lineStart(last));
    QVERIFY2(!lastRect.isEmpty(), "the last line is on screen");
    // QRect::bottom() is the last pixel row inside the rectangle, so "less than the height" means
    // the whole line is visible.
    QVERIFY(lastRect.bottom() < pane.viewport()->height());
    // Only about a screenful of lines is above the last one.
    const int rowsOnScreen = pane.viewport()->height() / lastRect.height() + 1;
    // The factor of 3 leaves slack for lines that wrap in the narrow pane. With 20 pixel rows in a
    // 300 pixel viewport, rowsOnScreen is 16 and the first line shown has to be 952 or later.
    QVERIFY(pane.firstVisibleLine() >= kLines - rowsOnScreen * 3);
    // The last line may not stand alone at the top with blank space below it.
    QVERIFY(pane.firstVisibleLine() < kLines - 1);
}

void TestTextPane::appendingAndCuttingKeepTheView()
{
    TextPane pane;
    showPane(pane);
    pane.setPlainText(numberedLines(500));
    // These short lines take one row each, so the scroll bar's value is also the index of the
    // first line shown.
    pane.verticalScrollBar()->setValue(100);

    pane.appendText(numberedLines(500));
    QCOMPARE(pane.firstVisibleLine(), qsizetype(100));

    // Cutting 40 lines from the front keeps the same line at the top.
    const qsizetype cut = pane.lineStart(40);
    // The text is saved before the cut, because afterwards the same line has another index and
    // other offsets.
    const QString topLine = pane.text().mid(pane.lineStart(100), pane.lineEnd(100) - pane.lineStart(100));
    pane.removeFront(cut);
    // 100 - 40 = 60: the index falls by the number of lines cut, while the line on screen stays
    // the same.
    QCOMPARE(pane.firstVisibleLine(), qsizetype(60));
    QCOMPARE(pane.text().mid(pane.lineStart(60), pane.lineEnd(60) - pane.lineStart(60)), topLine);

    // A view at the end stays at the end through a cut.
    pane.scrollToEnd();
    // The offset is worked out before the cut is made, so it refers to the text as it still is.
    pane.removeFront(pane.lineStart(10));
    QVERIFY(pane.isAtEnd());
}

void TestTextPane::keysScroll_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected"); // -1: page step down, -2: at the end

    QTest::newRow("down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 101;
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 99;
    // The page step depends on the font and the height of the pane, so the row holds a marker and
    // the test works out the line.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << -1;
    QTest::newRow("ctrl+home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier) << -2;
}

void TestTextPane::keysScroll()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);

    TextPane pane;
    showPane(pane);
    pane.setPlainText(numberedLines(1000));
    pane.verticalScrollBar()->setValue(100);
    QTest::keyClick(&pane, Qt::Key(key), modifiers);

    if (expected == -2) {
        QVERIFY(pane.isAtEnd());
    } else {
        const int wanted = expected == -1 ? 100 + pane.verticalScrollBar()->pageStep() : expected;
        // With a page step of 1, page down could not be told from a plain down key.
        QVERIFY(pane.verticalScrollBar()->pageStep() > 1);
        QCOMPARE(pane.firstVisibleLine(), qsizetype(wanted));
    }
}

void TestTextPane::dragSelectsAndCopies()
{
    TextPane pane;
    showPane(pane);
    const QString text = QStringLiteral("alpha beta\ngamma d\u00e9lta\n");
    pane.setPlainText(text);
    // "beta" starts at 6 and the word in the second line at 17, so the drag covers 6 up to but not
    // including 17.
    const qsizetype from = text.indexOf(u"beta");
    const qsizetype to = text.indexOf(u"d\u00e9lta");

    QWidget *viewport = pane.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointBefore(pane, from));
    QTest::mouseMove(viewport, pointBefore(pane, to));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointBefore(pane, to));
    QCOMPARE(pane.selectedText(), QStringLiteral("beta\ngamma "));

    // Emptied first, so that text left by an earlier copy cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(&pane, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("beta\ngamma "));

    // A drag backwards selects the same text.
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointBefore(pane, to));
    QTest::mouseMove(viewport, pointBefore(pane, from));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointBefore(pane, from));
    QCOMPARE(pane.selectedText(), QStringLiteral("beta\ngamma "));

    // A drag below the last line reaches the end of the text.
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointBefore(pane, to));
    // The point is near the left edge but under both lines, so the empty area below has to count
    // as the end of the text, final line feed included.
    QTest::mouseMove(viewport, QPoint(5, viewport->height() - 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() - 2));
    QCOMPARE(pane.selectedText(), QStringLiteral("d\u00e9lta\n"));
}

void TestTextPane::shiftClickAndDoubleClick()
{
    TextPane pane;
    showPane(pane);
    const QString text = QStringLiteral("one two three\nfour five\n");
    pane.setPlainText(text);
    QWidget *viewport = pane.viewport();

    // A plain click selects nothing but sets the anchor at 4. The shift click then extends from
    // there to 19, the start of "five".
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointBefore(pane, text.indexOf(u"two")));
    QVERIFY(!pane.hasSelection());
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, pointBefore(pane, text.indexOf(u"five")));
    QCOMPARE(pane.selectedText(), QStringLiteral("two three\nfour "));

    // The click lands on the second letter of the word, so the selection has to grow to the left
    // as well as to the right.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pointBefore(pane, text.indexOf(u"hree")));
    QCOMPARE(pane.selectedText(), QStringLiteral("three"));
}

void TestTextPane::selectAllCopiesEverything()
{
    TextPane pane;
    showPane(pane);
    const QString text = numberedLines(300);
    pane.setPlainText(text);

    // Copying without a selection has to leave the clipboard as it was, so it is given known
    // content first.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keySequence(&pane, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    QTest::keySequence(&pane, QKeySequence::SelectAll);
    QTest::keySequence(&pane, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TestTextPane::controlCharactersShowAsPlaceholders()
{
    // A tool's line that would clear a terminal and colour it, then one turned around.
    TextPane pane;
    showPane(pane);
    pane.setPlainText(QStringLiteral("\x1b[2J\x1b[31mred\tline\n"));
    pane.appendText(u"bell\x07 \u202etxt.exe\r\n");
    // Escape, bell, carriage return and the direction override each become one visible character,
    // so offsets do not shift. Tab and line feed stay as they are.
    const QString shown = QStringLiteral("\u241b[2J\u241b[31mred\tline\nbell\u2407 \ufffdtxt.exe\u240d\n");
    // The replacement is made in the stored text and not just in the painting, for text that is
    // set and text that is appended. That is why the copy below gives the placeholders too.
    QCOMPARE(pane.text(), shown);
    QCOMPARE(pane.lineCount(), 2);
    QTest::keySequence(&pane, QKeySequence::SelectAll);
    QTest::keySequence(&pane, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
}

void TestTextPane::selectionFollowsFrontCut_data()
{
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("end");
    QTest::addColumn<qsizetype>("cut");
    QTest::addColumn<QString>("selected");

    // Text: "alpha\nbeta\ngamma\n"
    QTest::newRow("after the cut") << qsizetype(6) << qsizetype(10) << qsizetype(3) << QStringLiteral("beta");
    // The range 6 to 10 moves back by 8: the start would be -2 and stops at 0, the end becomes 2,
    // and "ta" is left.
    QTest::newRow("cut into it") << qsizetype(6) << qsizetype(10) << qsizetype(8) << QStringLiteral("ta");
    QTest::newRow("cut all of it") << qsizetype(0) << qsizetype(5) << qsizetype(6) << QString();
    QTest::newRow("cut everything") << qsizetype(6) << qsizetype(17) << qsizetype(17) << QString();
}

void TestTextPane::selectionFollowsFrontCut()
{
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, end);
    QFETCH(qsizetype, cut);
    QFETCH(QString, selected);

    TextPane pane;
    pane.setPlainText(QStringLiteral("alpha\nbeta\ngamma\n"));
    pane.setSelection(start, end);
    pane.removeFront(cut);
    QCOMPARE(pane.selectedText(), selected);
    QCOMPARE(pane.hasSelection(), !selected.isEmpty());
    // A selection that is gone has no start to compare. Otherwise the start moves back by the cut
    // but not below zero: 6 - 3 = 3, and 6 - 8 gives 0.
    if (!selected.isEmpty())
        QCOMPARE(pane.selectionStart(), std::max<qsizetype>(start - cut, 0));

    // The selection moves with the text when more is appended.
    pane.appendText(u"delta\n");
    QCOMPARE(pane.selectedText(), selected);
}

void TestTextPane::placeholderOnlyWhenEmpty()
{
    TextPane pane;
    showPane(pane);
    // Grabbed before any placeholder is set, as the reference for an empty pane.
    const QImage blank = pane.grab().toImage();

    pane.setPlaceholderText(QStringLiteral("Nothing here yet"));
    const QImage withPlaceholder = pane.grab().toImage();
    QVERIFY(withPlaceholder != blank);

    pane.setPlainText(QStringLiteral("text\n"));
    const QImage textAndPlaceholder = pane.grab().toImage();
    // If the placeholder were still painted behind the text, removing it would change the image.
    pane.setPlaceholderText(QString());
    QCOMPARE(pane.grab().toImage(), textAndPlaceholder);
    QVERIFY(textAndPlaceholder != blank);
}

void TestTextPane::longLinesWrap_data()
{
    QTest::addColumn<QString>("word");

    QTest::newRow("ascii") << QStringLiteral("word ");
    QTest::newRow("accented") << QStringLiteral("w\u00f6rd ");
    QTest::newRow("tab") << QStringLiteral("wo\trd ");
    // Sixty repeats make 240 letters without a space, so the line can wrap only by breaking inside
    // the word.
    QTest::newRow("one long word") << QStringLiteral("word");
}

void TestTextPane::longLinesWrap()
{
    QFETCH(QString, word);
    constexpr int kWords = 60;

    TextPane pane;
    showPane(pane, kPaneWidth / 2, kPaneHeight);
    pane.setPlainText(QStringLiteral("short\n") + word.repeated(kWords) + QStringLiteral("\nshort\n"));
    // lineCount counts the lines of the text, however many rows they wrap into; visualRowsOfLine
    // counts the rows.
    QCOMPARE(pane.lineCount(), qsizetype(3));
    QCOMPARE(pane.visualRowsOfLine(0), 1);
    const int narrowRows = pane.visualRowsOfLine(1);
    QVERIFY2(narrowRows > 1, qPrintable(QString::number(narrowRows)));

    pane.resize(kPaneWidth * 2, kPaneHeight);
    QVERIFY(pane.visualRowsOfLine(1) < narrowRows);

    // Scrolled to the end of a pane lower than the long line, only the long line's bottom and the
    // last line are shown; the long line is the first one, pushed up.
    pane.resize(kPaneWidth / 4, kPaneHeight / 4);
    pane.appendText(u"x\n");
    pane.scrollToEnd();
    QCOMPARE(pane.firstVisibleLine(), qsizetype(1));
    // The line starts above the viewport, so its top is negative. A null rectangle has its top at
    // 0 and would fail here.
    QVERIFY(pane.characterRect(pane.lineStart(1)).top() < 0);
}

void TestTextPane::accessibleText()
{
    TextPane pane;
    showPane(pane);
    pane.setAccessibleName(QStringLiteral("Log"));
    const QString text = QStringLiteral("alpha\nbeta\n");
    pane.setPlainText(text);
    pane.setSelection(6, 10);

    // Qt's accessibility cache owns the interface, so the test does not delete it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&pane);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Log"));
    QAccessibleTextInterface *textInterface = accessible->textInterface();
    QVERIFY(textInterface);
    QCOMPARE(textInterface->characterCount(), int(text.size()));
    QCOMPARE(textInterface->text(0, textInterface->characterCount()), text);
    QCOMPARE(textInterface->text(6, 10), QStringLiteral("beta"));
    QCOMPARE(textInterface->selectionCount(), 1);
    // Starting from -1 shows whether the call below really fills in both values.
    int start = -1;
    int end = -1;
    textInterface->selection(0, &start, &end);
    QCOMPARE(start, 6);
    QCOMPARE(end, 10);
    // Offset 7 is the "e" of "beta", so the word has to be found from its middle.
    QCOMPARE(textInterface->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QStringLiteral("beta"));

    const QRect cell = pane.characterRect(7);
    // offsetAtPoint takes screen coordinates, while characterRect gives viewport ones, hence the
    // mapping.
    QCOMPARE(textInterface->offsetAtPoint(pane.viewport()->mapToGlobal(QPoint(cell.left() + 1, cell.center().y()))), 7);
}

void TestTextPane::keysSelect_data()
{
    QTest::addColumn<qsizetype>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("selected");

    // Held in variables of the column's exact type, as a bare Qt::ShiftModifier is an enum value
    // and not the flags type.
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    const Qt::KeyboardModifiers controlShift(Qt::ControlModifier | Qt::ShiftModifier);
    // The text is "alpha beta\ngamma delta\nomega \U0001F600!\n"; 13 is the "m" of gamma.
    QTest::newRow("shift+right") << qsizetype(13) << int(Qt::Key_Right) << shift << "m";
    QTest::newRow("shift+left") << qsizetype(13) << int(Qt::Key_Left) << shift << "a";
    QTest::newRow("ctrl+shift+right") << qsizetype(13) << int(Qt::Key_Right) << controlShift << "mma ";
    QTest::newRow("ctrl+shift+left") << qsizetype(13) << int(Qt::Key_Left) << controlShift << "ga";
    // "gamma" starts at 11, so 13 is column 2. The same column of the line starting at 23 is 25,
    // which takes in "om".
    QTest::newRow("shift+down") << qsizetype(13) << int(Qt::Key_Down) << shift << "mma delta\nom";
    QTest::newRow("shift+up") << qsizetype(13) << int(Qt::Key_Up) << shift << "pha beta\nga";
    // With no line above, the selection runs to the start of the line and is not left empty.
    QTest::newRow("shift+up on the first line") << qsizetype(2) << int(Qt::Key_Up) << shift << "al";
    QTest::newRow("shift+home") << qsizetype(13) << int(Qt::Key_Home) << shift << "ga";
    QTest::newRow("shift+end") << qsizetype(13) << int(Qt::Key_End) << shift << "mma delta";
    QTest::newRow("ctrl+shift+home") << qsizetype(13) << int(Qt::Key_Home) << controlShift << "alpha beta\nga";
    QTest::newRow("ctrl+shift+end") << qsizetype(13) << int(Qt::Key_End) << controlShift
                                    << "mma delta\nomega \U0001F600!\n";
    // A character outside the BMP is one step, never half of it.
    QTest::newRow("over a surrogate pair") << qsizetype(29) << int(Qt::Key_Right) << shift << "\U0001F600";
    // The emoji takes the two units 29 and 30, so 31 is the place just after it.
    QTest::newRow("back over a surrogate pair") << qsizetype(31) << int(Qt::Key_Left) << shift << "\U0001F600";
}

void TestTextPane::keysSelect()
{
    QFETCH(qsizetype, cursor);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, selected);

    TextPane pane;
    showPane(pane);
    pane.setPlainText(QStringLiteral("alpha beta\ngamma delta\nomega \U0001F600!\n"));
    // An empty selection only places the cursor, which is where the key press then starts
    // selecting.
    pane.setSelection(cursor, cursor);
    QTest::keyClick(&pane, Qt::Key(key), modifiers);
    QCOMPARE(pane.selectedText(), selected);

    // Ctrl+C copies that part only.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(&pane, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);
}

void TestTextPane::findMovesThroughTheMatches()
{
    TextPane pane;
    showPane(pane);
    pane.setPlainText(numberedLines(1000));
    // The spy has to exist before the search text is set, or the first signals would be missed.
    QSignalSpy changes(&pane, &TextPane::searchChanged);

    // "line 99" is in lines 99 and 990-999: eleven matches, the first current and shown.
    pane.setSearchText(QStringLiteral("LINE 99"));
    // QTRY_VERIFY keeps the event loop running while it waits, which lets the search go on. The
    // capitals in the search text show that case is ignored.
    QTRY_VERIFY(pane.isSearchComplete());
    QVERIFY(!changes.isEmpty());
    QCOMPARE(pane.matchCount(), 11);
    QCOMPARE(pane.currentMatch(), 0);
    QCOMPARE(pane.matchStart(0), pane.lineStart(99));
    QVERIFY(lineIsShown(pane, pane.matchStart(0)));

    pane.findNext();
    QCOMPARE(pane.currentMatch(), 1);
    QCOMPARE(pane.matchStart(1), pane.lineStart(990));
    QVERIFY(lineIsShown(pane, pane.matchStart(1)));
    // Two steps back from match 1: the first reaches 0 and the second wraps round to 10.
    pane.findPrevious();
    pane.findPrevious();
    // Before the first comes the last.
    QCOMPARE(pane.currentMatch(), 10);
    QVERIFY(lineIsShown(pane, pane.lineStart(999)));
    pane.findNext();
    QCOMPARE(pane.currentMatch(), 0);

    // A new search starts from what is shown: from line 500 on, the first match is line 990.
    pane.verticalScrollBar()->setValue(500);
    pane.setSelection(pane.lineStart(500), pane.lineStart(500));
    pane.setSearchText(QStringLiteral("line 9"));
    QTRY_VERIFY(pane.isSearchComplete());
    QCOMPARE(pane.matchStart(pane.currentMatch()), pane.lineStart(900));

    pane.setSearchText(QStringLiteral("no such line"));
    QTRY_VERIFY(pane.isSearchComplete());
    QCOMPARE(pane.matchCount(), 0);
    // With no matches the current one is -1, and findNext has to leave it there.
    QCOMPARE(pane.currentMatch(), -1);
    pane.findNext();
    QCOMPARE(pane.currentMatch(), -1);

    pane.setSearchText(QString());
    QCOMPARE(pane.matchCount(), 0);
}

void TestTextPane::findFollowsTheText()
{
    TextPane pane;
    showPane(pane);
    pane.setPlainText(QStringLiteral("one cat\ntwo dogs\n"));
    pane.setSearchText(QStringLiteral("cat"));
    QTRY_VERIFY(pane.isSearchComplete());
    QCOMPARE(pane.matchCount(), 1);

    // Appended text is searched as it comes, even a match it completes.
    pane.appendText(u"three ca");
    pane.appendText(u"ts\nfour cats\n");
    // The second match is split over the two appends, "ca" and then "ts", so searching each piece
    // by itself would find only two in all.
    QTRY_COMPARE(pane.matchCount(), 3);
    QCOMPARE(pane.matchStart(1), pane.text().indexOf(u"cats"));
    QCOMPARE(pane.currentMatch(), 0);

    // A cut through the current match drops it; the others keep their places in the text.
    pane.findNext();
    QCOMPARE(pane.currentMatch(), 1);
    // "cat" starts at 4, so cutting 5 units takes its first letter and that match is lost. The
    // current match was number 1 and becomes number 0, still at the same "cats".
    pane.removeFront(5);
    QCOMPARE(pane.matchCount(), 2);
    QCOMPARE(pane.currentMatch(), 0);
    QCOMPARE(pane.matchStart(0), pane.text().indexOf(u"cats"));

    // A new text is searched from its start.
    pane.setPlainText(QStringLiteral("no match here\nbut a cat here\n"));
    QTRY_VERIFY(pane.isSearchComplete());
    QCOMPARE(pane.matchCount(), 1);
    QCOMPARE(pane.currentMatch(), 0);
    QCOMPARE(pane.matchStart(0), pane.text().indexOf(u"cat"));
}

void TestTextPane::findHighlights_data()
{
    QTest::addColumn<QString>("line");
    // Lines of printable ASCII are drawn from the glyph tables, others by the text layout.
    QTest::newRow("ASCII") << QStringLiteral("a cat and a cat and a dog");
    QTest::newRow("other text") << QStringLiteral("a cat and a cat and a dög");
}

void TestTextPane::findHighlights()
{
    QFETCH(QString, line);
    TextPane pane;
    showPane(pane);
    pane.setPlainText(line);
    const QImage before = pane.viewport()->grab().toImage();
    // These have to equal the colours the pane paints with, as pixelsOf counts exact matches only.
    // Blended pixels at the edges of letters are not counted.
    const QRgb match = 0xfff3b0;
    const QRgb current = 0xffb347;
    // The colour must not occur before the search, or finding it later would prove nothing.
    QCOMPARE(pixelsOf(before, match), 0);

    pane.setSearchText(QStringLiteral("cat"));
    QTRY_VERIFY(pane.isSearchComplete());
    QCOMPARE(pane.matchCount(), 2);
    const QImage found = pane.viewport()->grab().toImage();
    QVERIFY(pixelsOf(found, match) > 0);
    QVERIFY(pixelsOf(found, current) > 0);

    // The selection covers a match it overlaps; the other one stays marked.
    pane.setSelection(0, 6);
    // The selection from 0 to 6 covers the current match at 2 to 5, so its colour disappears
    // completely. The other match starts at 12 and is untouched.
    const QImage selected = pane.viewport()->grab().toImage();
    QCOMPARE(pixelsOf(selected, current), 0);
    QVERIFY(pixelsOf(selected, match) > 0);

    pane.setSearchText(QString());
    const QImage after = pane.viewport()->grab().toImage();
    QCOMPARE(pixelsOf(after, match), 0);
}

void TestTextPane::zoom_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");

    QTest::newRow("ctrl++") << 100 << "Ctrl++" << 110;
    QTest::newRow("ctrl+=") << 100 << "Ctrl+=" << 110;
    QTest::newRow("ctrl+-") << 100 << "Ctrl+-" << 90;
    QTest::newRow("ctrl+0") << 150 << "Ctrl+0" << 100;
    // The rows at 300 and 50 start on the limits: the zoom stays there and no change is signalled.
    QTest::newRow("no larger than the most") << 300 << "Ctrl++" << 300;
    QTest::newRow("no smaller than the least") << 50 << "Ctrl+-" << 50;
    QTest::newRow("ctrl+wheel up") << 100 << "wheel 120" << 110;
    QTest::newRow("ctrl+wheel down twice") << 100 << "wheel -240" << 80;
    // A wheel notch is 120 units. Two turns of 60 have to add up to one step, while the single 60
    // in the next row changes nothing yet.
    QTest::newRow("two half notches") << 100 << "wheel 60 60" << 110;
    QTest::newRow("one half notch") << 100 << "wheel 60" << 100;
}

void TestTextPane::zoom()
{
    QFETCH(int, start);
    QFETCH(QString, input);
    QFETCH(int, expected);

    TextPane pane;
    QFont base = pane.font();
    // A base of 10 points keeps the expected size simple: a zoom of 110 gives 11 points.
    base.setPointSizeF(10);
    pane.setTextFont(base);
    showPane(pane);
    pane.setPlainText(numberedLines(50));
    pane.setZoom(start);
    // Created after setZoom, so that reaching the starting zoom is not counted as a change.
    QSignalSpy changes(&pane, &TextPane::zoomChanged);

    if (input.startsWith(QLatin1String("wheel"))) {
        const QPoint at = pane.viewport()->rect().center();
        // mid(1) drops the word "wheel", and each number left is sent as an event of its own.
        for (const QString &turn : input.split(u' ').mid(1)) {
            QWheelEvent wheel(at, pane.viewport()->mapToGlobal(at), QPoint(), QPoint(0, turn.toInt()), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(pane.viewport(), &wheel);
        }
    } else {
        QTest::keySequence(&pane, QKeySequence(input));
    }
    QCOMPARE(pane.zoom(), expected);
    // One signal for each real change: a turn of -240 moves two steps, from 100 to 80, but signals
    // once because it is a single event.
    QCOMPARE(changes.size(), expected == start ? 0 : 1);
    QCOMPARE(pane.font().pointSizeF(), 10.0 * expected / 100);
    // The lines are laid out again at the new size: the view still shows whole rows.
    QVERIFY(pane.visualRowsOfLine(0) >= 1);
}

QTEST_MAIN(TestTextPane)
#include "tst_textpane.moc"

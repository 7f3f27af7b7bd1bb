// SPDX-License-Identifier: MIT
#include "ui/textpane.h"

#include "base/displaytext.h"
#include "ui/style.h"
#include "ui/textpaneaccessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Inner margin between the frame and the text, as a text document's default margin.
constexpr int kMargin = 10;
// While a drag is held above or below the viewport, the view scrolls a line this often.
constexpr int kAutoScrollMs = 50;
// Cached layouts beyond which those neither on screen nor on the last page are dropped.
constexpr std::size_t kSpareLayouts = 256;
// The marker colours of find, with dark text on them in light and dark themes alike.
constexpr QRgb kMatchBackground = 0xfff3b0;
// These values have no alpha byte. QColor ignores the alpha of a QRgb it is built from, so the
// markers come out opaque all the same.
constexpr QRgb kCurrentMatchBackground = 0xffb347;
constexpr QRgb kMatchForeground = 0x000000;
// A wheel's notch, in the eighths of a degree its delta counts.
constexpr int kWheelNotch = 120;

// Marks count so that a letter followed by a combining accent stays one word. The test sees one
// UTF-16 unit at a time, so the halves of a surrogate pair count as separators.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c.isMark();
}

} // namespace

// m_starts begins with one entry and keeps at least one throughout, so m_starts.back() is valid
// even for empty text. Its entries, like the cursor and the anchor, are absolute: they count from
// the start of all text since the last setPlainText, and m_base is the absolute offset of what
// m_text now begins with.
TextPane::TextPane(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_starts{0}
{
    TextPaneAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    // Lines wrap at the viewport's width, so there is nothing to scroll to sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The scroll bar counts text lines, not pixels: its value is the index of the first line
    // shown.
    verticalScrollBar()->setSingleStep(1);
    // The unzoomed font, which applyZoom scales from. The font tables come next because
    // updateGeometryState divides by the row height they set.
    m_textFont = font();
    updateFontTables();
    updateGeometryState(false);
}

TextPane::~TextPane() = default;

QSize TextPane::sizeHint() const
{
    // The height asked for is just the minimum, so a layout decides how much more the pane gets.
    return {QAbstractScrollArea::sizeHint().width(), std::max(minimumHeight(), minimumSizeHint().height())};
}

QString TextPane::text() const
{
    return m_text;
}

// Replaces everything and restarts the absolute offsets at 0. For "a\nb\n" the starts become 0, 2
// and 4; the last one equals the text's length and is a place for text to come, which lineCount
// leaves out.
void TextPane::setPlainText(const QString &text)
{
    const QString old = QAccessible::isActive() ? m_text : QString();
    // Tool output and transcripts come from outside: control characters show as placeholders.
    m_text = DisplayText::forWindow(text, DisplayText::Breaks::Kept);
    m_base = 0;
    m_droppedLines = 0;
    m_starts.assign(1, 0);
    const QStringView view(m_text);
    for (qsizetype at = view.indexOf(u'\n'); at >= 0; at = view.indexOf(u'\n', at + 1))
        m_starts.push_back(at + 1);
    m_anchor = m_cursor = 0;
    // Layouts are keyed by absolute line number, and those numbers have just restarted: an old
    // layout left here would be taken for a new line's.
    dropAllLayouts();
    verticalScrollBar()->setValue(0);
    updateGeometryState(false);
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, m_text);
        QAccessible::updateAccessibility(&event);
    }
    // True in the last argument marks a full replacement. appendText and removeFront pass false,
    // with the units added or removed in the other two.
    emit contentsChanged(0, m_text.size(), true);
    if (!m_search.needle().isEmpty()) {
        // The needle outlives the text. The search starts over at the front, and its first slice
        // runs right away so that matches near the top show without waiting for the timer.
        m_search.restart();
        m_currentMatch = -1;
        m_searchFrom = 0;
        searchSlice();
    }
}

// Costs about as much as the new text and the last page, not the whole text. The view stays where
// it is; a caller that wants to follow the output checks isAtEnd before and calls scrollToEnd
// after.
void TextPane::appendText(QStringView text)
{
    if (text.isEmpty())
        return;
    // The last line grows unless the text ended with a line feed.
    if (m_starts.back() != m_base + m_text.size())
        dropLayout(lineCount() - 1);
    const qsizetype from = m_text.size();
    m_text.append(text);
    DisplayText::replaceForWindow(m_text, from, DisplayText::Breaks::Kept);
    // Scans the raw argument, while the text stored has been through the replacement. The starts
    // are right as long as that replacement keeps the length and the line feeds in place, and
    // contentsChanged below counts on the same.
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
        m_starts.push_back(m_base + from + at + 1);
    updateGeometryState(false);
    viewport()->update();
    notifyTextInserted(from, QStringView(m_text).sliced(from));
    emit contentsChanged(0, text.size(), false);
    // A zero timer runs once control is back in the event loop, so a burst of appends shares one
    // search slice instead of paying for one each.
    if (!m_search.needle().isEmpty() && !m_searchTimer.isActive())
        m_searchTimer.start(0, this);
}

// Cuts text off the front, in the middle of a line if need be. With "ab\ncd\nef" and 4 units, the
// new base is 4, the starts 0, 3, 6 become 4, 6, one line counts as dropped and the text is
// "d\nef". Absolute offsets behind the cut stay valid as they are.
void TextPane::removeFront(qsizetype units)
{
    units = std::min(units, m_text.size());
    if (units <= 0)
        return;
    // Comes before the removal because the view points into m_text.
    notifyTextRemoved(0, QStringView(m_text).first(units));
    // Both are read now: the new range set further down may move the scroll bar's value and lose
    // where the user was.
    const qsizetype first = firstVisibleLine();
    const bool wasAtEnd = isAtEnd();
    const qsizetype newBase = m_base + units;
    // The last start at or before the new front becomes the (possibly partial) first line.
    auto keep = std::upper_bound(m_starts.begin(), m_starts.end(), newBase) - 1;
    const qsizetype dropped = keep - m_starts.begin();
    // The layouts go while m_droppedLines still has its old value, since their keys are built from
    // it. The line at `dropped` is included because it may have lost its beginning.
    for (qsizetype line = 0; line <= dropped; ++line)
        dropLayout(line);
    *keep = newBase;
    m_starts.erase(m_starts.begin(), keep);
    m_droppedLines += dropped;
    m_text.remove(0, units);
    m_base = newBase;
    // Positions inside the removed text move to the new front; those after it need no change. A
    // selection wholly within the removed part collapses to nothing.
    m_anchor = std::max(m_anchor, m_base);
    m_cursor = std::max(m_cursor, m_base);
    m_searchFrom = std::max(m_searchFrom, m_base);
    if (!m_search.needle().isEmpty()) {
        // The matches are offsets into m_text, so the finder shifts them and says how many are
        // gone. With 3 gone, current match 5 becomes 2, and current match 1 becomes -1, none.
        const qsizetype gone = m_search.frontRemoved(units);
        if (m_currentMatch >= 0)
            m_currentMatch = m_currentMatch >= gone ? m_currentMatch - gone : -1;
        if (m_currentMatch < 0)
            m_searchFrom = m_base;
    }
    updateGeometryState(false);
    // Needs the new range in place. A reader at the end stays there; otherwise the same line stays
    // on top under its new, lower index. A line that was cut away gives a negative value, which
    // the bar raises to 0.
    verticalScrollBar()->setValue(wasAtEnd ? verticalScrollBar()->maximum() : first - dropped);
    viewport()->update();
    emit contentsChanged(units, 0, false);
    if (!m_search.needle().isEmpty())
        emit searchChanged();
}

void TextPane::clear()
{
    setPlainText(QString());
}

void TextPane::setPlaceholderText(const QString &text)
{
    if (m_placeholder == text)
        return;
    m_placeholder = text;
    // The placeholder is painted for an empty text alone, so otherwise there is nothing to
    // repaint.
    if (m_text.isEmpty())
        viewport()->update();
}

QString TextPane::placeholderText() const
{
    return m_placeholder;
}

// A start equal to the text's end has no content yet and isn't counted: "a" and "a\n" are both one
// line, and empty text has none.
qsizetype TextPane::lineCount() const
{
    return qsizetype(m_starts.size()) - (m_starts.back() == m_base + m_text.size() ? 1 : 0);
}

// Converts to an offset into m_text. The index isn't checked, so the caller must pass an existing
// line.
qsizetype TextPane::lineStart(qsizetype line) const
{
    return m_starts[std::size_t(line)] - m_base;
}

// The end leaves out the line feed, which sits one unit before the next start. The last line may
// have none and then ends with the text.
qsizetype TextPane::lineEnd(qsizetype line) const
{
    const std::size_t next = std::size_t(line) + 1;
    return next < m_starts.size() ? m_starts[next] - 1 - m_base : m_text.size();
}

int TextPane::visualRowsOfLine(qsizetype line)
{
    // Exact, as lineHeight returns whole multiples of the row height. It may have to build the
    // line's layout, which is why this method isn't const.
    return lineHeight(line) / m_rowHeight;
}

qsizetype TextPane::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

void TextPane::scrollToEnd()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// Also true when everything fits, since the value and the maximum are then both 0.
bool TextPane::isAtEnd() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

qsizetype TextPane::selectionStart() const
{
    // The anchor may lie on either side of the cursor, depending on the direction of the drag.
    // These accessors sort the two and take off m_base, giving offsets into the text.
    return std::min(m_anchor, m_cursor) - m_base;
}

qsizetype TextPane::selectionEnd() const
{
    return std::max(m_anchor, m_cursor) - m_base;
}

bool TextPane::hasSelection() const
{
    return m_anchor != m_cursor;
}

QString TextPane::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

// Takes offsets into the text, clamps them and stores them as absolute ones. An unchanged
// selection returns early, so listeners that set the selection in turn don't loop.
void TextPane::setSelection(qsizetype anchor, qsizetype position)
{
    const auto clamp = [this](qsizetype at) {
        return m_base + std::clamp<qsizetype>(at, 0, m_text.size());
    };
    const qsizetype newAnchor = clamp(anchor);
    const qsizetype newCursor = clamp(position);
    if (newAnchor == m_anchor && newCursor == m_cursor)
        return;
    m_anchor = newAnchor;
    m_cursor = newCursor;
    viewport()->update();
    notifySelection();
}

qsizetype TextPane::offsetAt(QPoint viewportPos)
{
    const std::vector<Visible> shown = visibleLines();
    if (shown.empty())
        return 0;
    if (viewportPos.y() < shown.front().top)
        return lineStart(shown.front().line);
    // Starts from the last line shown, which is the answer when the position is below all of them.
    // Otherwise the first line whose bottom lies below the position wins.
    const Visible *hit = &shown.back();
    for (const Visible &candidate : shown) {
        if (viewportPos.y() < candidate.top + lineHeight(candidate.line)) {
            hit = &candidate;
            break;
        }
    }
    const int bottom = hit->top + lineHeight(hit->line);
    // Below the text's real end the answer is the end of the text. Below a last line that merely
    // ends the view, the lookup goes on by x in that line.
    if (viewportPos.y() >= bottom && hit->line == lineCount() - 1)
        return m_text.size();
    // The same test that picks how a line is painted, so a click is measured with the advances
    // that placed the glyphs.
    if (fitsOneRow(hit->line))
        return lineStart(hit->line) + asciiColumnAt(hit->line, viewportPos.x() - kMargin);
    QTextLayout &layout = layoutOf(hit->line);
    // With rows of 16 pixels, a point 40 below the line's top is in row 2. The clamp holds points
    // beyond the line, as during a drag, to its first or last row.
    const int row = std::clamp((viewportPos.y() - hit->top) / m_rowHeight, 0, layout.lineCount() - 1);
    const QTextLine textLine = layout.lineAt(row);
    const int column = textLine.xToCursor(viewportPos.x() - kMargin);
    return lineStart(hit->line) + column;
}

// Finds a rectangle for lines on screen and returns a null one for the rest. The offset of a line
// feed belongs to the line it ends, where there is no next character and the rectangle is 1 pixel
// wide.
QRect TextPane::characterRect(qsizetype offset)
{
    for (const Visible &shown : visibleLines()) {
        if (offset < lineStart(shown.line) || offset > lineEnd(shown.line))
            continue;
        const int column = int(offset - lineStart(shown.line));
        if (fitsOneRow(shown.line)) {
            // Both edges are rounded, not the width, so neighbours touch: advances of 7.6 put
            // edges at 0, 8 and 15, widths of 8 and 7.
            const int x = qRound(asciiX(shown.line, column));
            const int nextX = offset < lineEnd(shown.line) ? qRound(asciiX(shown.line, column + 1)) : x + 1;
            return QRect(kMargin + x, shown.top, std::max(1, nextX - x), m_rowHeight);
        }
        QTextLayout &layout = layoutOf(shown.line);
        const QTextLine textLine = layout.lineForTextPosition(column);
        if (!textLine.isValid())
            return {};
        const int x = qRound(textLine.cursorToX(column));
        const int nextX = column < layout.text().size() ? qRound(textLine.cursorToX(column + 1)) : x + 1;
        const int top = shown.top + textLine.lineNumber() * m_rowHeight;
        // In right-to-left text the next position lies to the left, hence the smaller x and the
        // absolute width.
        return QRect(kMargin + std::min(x, nextX), top, std::max(1, std::abs(nextX - x)), m_rowHeight);
    }
    return {};
}

// Takes an offset into the text. A line that isn't shown in full, even one cut at the bottom edge,
// is scrolled to the top or as near as the bar's maximum allows.
void TextPane::ensureVisible(qsizetype offset)
{
    if (lineCount() == 0)
        return;
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), m_base + offset);
    // An offset after a final line feed belongs to the start that lineCount leaves out; the
    // minimum puts it on the last real line.
    const qsizetype line = std::min<qsizetype>(after - m_starts.begin() - 1, lineCount() - 1);
    const std::vector<Visible> shown = visibleLines();
    // The lines shown are consecutive, so subtracting the first one's index gives the position in
    // the list.
    const bool fullyShown = !shown.empty() && line >= shown.front().line && line <= shown.back().line
                            && shown[std::size_t(line - shown.front().line)].top >= 0
                            && shown[std::size_t(line - shown.front().line)].top + lineHeight(line)
                                   <= viewport()->height();
    if (!fullyShown)
        verticalScrollBar()->setValue(int(line));
}

void TextPane::setSearchText(const QString &needle)
{
    if (needle == m_search.needle())
        return;
    m_search.setNeedle(needle);
    // Stops a pending slice, so that a cleared needle leaves no timer behind.
    m_searchTimer.stop();
    m_currentMatch = -1;
    // Find goes on from what the user is looking at: the selection, else the first line shown.
    m_searchFrom = hasSelection() ? std::min(m_anchor, m_cursor)
                                  : m_base + (lineCount() > 0 ? lineStart(firstVisibleLine()) : 0);
    viewport()->update();
    if (needle.isEmpty()) {
        emit searchChanged();
        return;
    }
    searchSlice();
}

QString TextPane::searchText() const
{
    return m_search.needle();
}

qsizetype TextPane::matchCount() const
{
    return qsizetype(m_search.matches().size());
}

bool TextPane::isSearchComplete() const
{
    return m_search.isComplete(m_text.size());
}

qsizetype TextPane::currentMatch() const
{
    return m_currentMatch;
}

// An offset into the current text, not an absolute one. The index must be below matchCount.
qsizetype TextPane::matchStart(qsizetype index) const
{
    return m_search.matches()[std::size_t(index)];
}

void TextPane::findNext()
{
    const qsizetype count = matchCount();
    if (count == 0)
        return;
    if (m_currentMatch < 0) {
        // With no current match, the first one ending after the starting point is taken, or match
        // 0 when all of them lie before it.
        const qsizetype ahead = m_search.firstEndingAfter(textPos(m_searchFrom));
        setCurrentMatch(ahead < count ? ahead : 0);
        return;
    }
    setCurrentMatch((m_currentMatch + 1) % count);
}

void TextPane::findPrevious()
{
    const qsizetype count = matchCount();
    if (count == 0)
        return;
    if (m_currentMatch < 0) {
        const qsizetype ahead = m_search.firstEndingAfter(textPos(m_searchFrom));
        // The match before the first one ahead. If none is ahead, `ahead` equals the count and
        // this gives the last match; if none is behind, the step wraps to the last as well.
        setCurrentMatch(ahead > 0 ? ahead - 1 : count - 1);
        return;
    }
    // Adding the count keeps the remainder from going negative: with 3 matches, 0 becomes 2.
    setCurrentMatch((m_currentMatch + count - 1) % count);
}

// Repaints and emits searchChanged itself, so searchSlice returns straight after calling it rather
// than signal twice.
void TextPane::setCurrentMatch(qsizetype index)
{
    m_currentMatch = index;
    if (index >= 0)
        ensureVisible(matchStart(index));
    viewport()->update();
    emit searchChanged();
}

// Searches for at most about kSearchSliceMs, then asks the zero timer for the next slice. Input
// and painting get their turn in between, so a long text doesn't freeze the window.
void TextPane::searchSlice()
{
    m_searchTimer.stop();
    const qsizetype before = matchCount();
    const bool complete = m_search.searchOn(m_text, QDeadlineTimer(kSearchSliceMs));
    if (!complete)
        m_searchTimer.start(0, this);
    if (m_currentMatch < 0 && matchCount() > 0) {
        // The first match from where find began; failing that, once all is searched, the first.
        const qsizetype ahead = m_search.firstEndingAfter(textPos(m_searchFrom));
        if (ahead < matchCount()) {
            setCurrentMatch(ahead);
            return;
        }
        // While the search is unfinished a match ahead may still turn up, so wrapping to the first
        // one waits until everything has been searched.
        if (complete) {
            setCurrentMatch(0);
            return;
        }
    }
    if (matchCount() != before)
        viewport()->update();
    // Emitted even without new matches, because the search may just have become complete.
    emit searchChanged();
}

int TextPane::zoom() const
{
    return m_zoom;
}

void TextPane::setZoom(int percent)
{
    // Clamped before it is compared, so zooming further at a limit does nothing and emits nothing.
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    applyZoom();
    emit zoomChanged(m_zoom);
}

void TextPane::setTextFont(const QFont &font)
{
    m_textFont = font;
    applyZoom();
}

void TextPane::zoomIn()
{
    setZoom(m_zoom + kZoomStep);
}

void TextPane::zoomOut()
{
    setZoom(m_zoom - kZoomStep);
}

void TextPane::resetZoom()
{
    setZoom(kDefaultZoom);
}

// Scales from m_textFont rather than the current font, so rounding doesn't add up over many steps
// and a reset gives back the exact size. A font set in pixels reports a point size of -1 and takes
// the second branch. setFont leads to changeEvent, where the lines are measured again.
void TextPane::applyZoom()
{
    QFont scaled = m_textFont;
    const qreal factor = qreal(m_zoom) / kDefaultZoom;
    if (m_textFont.pointSizeF() > 0)
        scaled.setPointSizeF(m_textFont.pointSizeF() * factor);
    else
        scaled.setPixelSize(std::max(1, qRound(m_textFont.pixelSize() * factor)));
    setFont(scaled);
}

void TextPane::copy() const
{
    // Leaves the clipboard's content alone when nothing is selected.
    if (!hasSelection())
        return;
    QGuiApplication::clipboard()->setText(selectedText());
}

void TextPane::selectAll()
{
    setSelection(0, m_text.size());
}

bool TextPane::event(QEvent *event)
{
    // Copy and Select All belong to the pane while it has the focus, not to a window shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            // Accepting the override makes Qt deliver the key as an ordinary press, which
            // keyPressEvent then handles.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TextPane::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPalette &pal = palette();
    if (m_text.isEmpty()) {
        if (m_placeholder.isEmpty())
            return;
        painter.setPen(Style::secondary(pal, Style::Surface::Base));
        const QRect area = viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
        painter.drawText(area, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), m_placeholder);
        return;
    }
    painter.setPen(pal.color(QPalette::Text));
    const QRect dirty = event->rect();
    for (const Visible &shown : visibleLines()) {
        const int height = lineHeight(shown.line);
        // QRect's bottom() is the last row inside the rectangle, while top + height is the first
        // one past the line; hence the two different comparisons.
        if (shown.top + height <= dirty.top() || shown.top > dirty.bottom())
            continue;
        const std::vector<Mark> marks = marksOf(shown.line);
        if (fitsOneRow(shown.line)) {
            drawAsciiLine(painter, shown.line, shown.top, marks);
            continue;
        }
        QList<QTextLayout::FormatRange> formats;
        for (const Mark &mark : marks) {
            QTextCharFormat format;
            format.setBackground(mark.background);
            format.setForeground(mark.foreground);
            formats.append({int(mark.from), int(mark.to - mark.from), format});
        }
        // The marks are offsets within the line, as the layout expects. The layout draws them over
        // the painter's pen colour in one go.
        layoutOf(shown.line).draw(&painter, QPointF(kMargin, shown.top), formats);
    }
    // Scrolling builds layouts as lines come into view, so this is where the surplus is dropped.
    pruneLayouts();
}

void TextPane::resizeEvent(QResizeEvent *event)
{
    // Read before anything changes: the new size moves the scroll bar's maximum, and a pane that
    // was following the end would no longer seem to be there.
    const bool wasAtEnd = isAtEnd();
    QAbstractScrollArea::resizeEvent(event);
    updateGeometryState(wasAtEnd);
}

void TextPane::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        const bool wasAtEnd = isAtEnd();
        // updateGeometryState drops layouts on a width change alone, so a new font has to do it
        // here. The tables come next because measuring lines needs the new row height and
        // advances.
        dropAllLayouts();
        updateFontTables();
        updateGeometryState(wasAtEnd);
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange) {
        viewport()->update();
    }
}

void TextPane::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    bool extend = false;
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // Keys that move the cursor or extend the selection are tried first. The plain line, page,
    // Home and End keys aren't among them and scroll the view below, leaving the cursor where it
    // is.
    if (const std::optional<qsizetype> moved = movedCursor(event, &extend)) {
        setCursorOffset(*moved, extend);
        ensureVisible(textPos(m_cursor));
    } else if (control && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)) {
        zoomIn();
    } else if (control && event->key() == Qt::Key_Minus) {
        zoomOut();
    } else if (control && event->key() == Qt::Key_0) {
        resetZoom();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::MoveToNextPage)) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    } else if (event->matches(QKeySequence::MoveToPreviousPage)) {
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    } else if (event->matches(QKeySequence::MoveToNextLine)) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    } else if (event->matches(QKeySequence::MoveToPreviousLine)) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (event->matches(QKeySequence::MoveToStartOfDocument) || event->key() == Qt::Key_Home) {
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->matches(QKeySequence::MoveToEndOfDocument) || event->key() == Qt::Key_End) {
        scrollToEnd();
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TextPane::wheelEvent(QWheelEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // Forgets a part of a notch left over from zooming, so it can't add to a later, unrelated
        // zoom.
        m_zoomWheel = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A touchpad sends a notch in many small turns: a step is taken per whole notch.
    m_zoomWheel += event->angleDelta().y();
    // Division rounds toward zero and the remainder keeps its sign: three turns of 50 make 150,
    // one step, with 30 carried on to the next event.
    const int steps = m_zoomWheel / kWheelNotch;
    m_zoomWheel -= steps * kWheelNotch;
    if (steps != 0)
        setZoom(m_zoom + steps * kZoomStep);
    event->accept();
}

// Works out where a key takes the cursor, as an absolute offset, or nothing when the key isn't a
// cursor key. `extend` is set to true for the selecting keys and otherwise left alone, so the
// caller starts it at false.
std::optional<qsizetype> TextPane::movedCursor(const QKeyEvent *event, bool *extend)
{
    using Key = QKeySequence::StandardKey;
    // The keys that extend the selection, then the ones that move the cursor without it.
    static const Key extending[] = {Key::SelectNextChar,     Key::SelectPreviousChar,    Key::SelectNextWord,
                                    Key::SelectPreviousWord, Key::SelectNextLine,        Key::SelectPreviousLine,
                                    Key::SelectStartOfLine,  Key::SelectEndOfLine,       Key::SelectNextPage,
                                    Key::SelectPreviousPage, Key::SelectStartOfDocument, Key::SelectEndOfDocument};
    static const Key moving[] = {Key::MoveToNextChar, Key::MoveToPreviousChar, Key::MoveToNextWord,
                                 Key::MoveToPreviousWord};
    std::optional<Key> key;
    for (Key candidate : extending) {
        if (event->matches(candidate)) {
            key = candidate;
            *extend = true;
        }
    }
    for (Key candidate : moving) {
        if (!key && event->matches(candidate))
            key = candidate;
    }
    if (!key)
        return std::nullopt;
    if (!*extend && hasSelection() && (*key == Key::MoveToNextChar || *key == Key::MoveToPreviousChar)) {
        // An arrow without Shift lets go of the selection at the end it points to.
        return *key == Key::MoveToNextChar ? std::max(m_anchor, m_cursor) : std::min(m_anchor, m_cursor);
    }
    // May first bring a cursor that has been scrolled out of view back to the first line shown.
    const qsizetype from = keyboardCursor();
    const qsizetype line = lineOfOffset(from);
    const qsizetype column = from - m_starts[std::size_t(line)];
    const qsizetype lastLine = std::max<qsizetype>(0, lineCount() - 1);
    // Up and down go by text lines and count columns in UTF-16 units, not by wrapped rows. From
    // column 10 onto a line of 4 units the cursor lands at that line's end. A target before the
    // first line means the front of the text, one after the last line its end.
    const auto sameColumnIn = [&](qsizetype target) {
        if (target < 0)
            return m_base;
        if (target > lastLine)
            return m_base + m_text.size();
        return m_base + std::min(lineStart(target) + column, lineEnd(target));
    };
    const qsizetype page = std::max(1, verticalScrollBar()->pageStep());
    switch (*key) {
    case Key::SelectNextChar:
    case Key::MoveToNextChar:
        return characterStep(from, 1);
    case Key::SelectPreviousChar:
    case Key::MoveToPreviousChar:
        return characterStep(from, -1);
    case Key::SelectNextWord:
    case Key::MoveToNextWord:
        return wordStep(from, 1);
    case Key::SelectPreviousWord:
    case Key::MoveToPreviousWord:
        return wordStep(from, -1);
    case Key::SelectNextLine:
        return sameColumnIn(line + 1);
    case Key::SelectPreviousLine:
        return sameColumnIn(line - 1);
    case Key::SelectNextPage:
        return sameColumnIn(std::min(line + page, lastLine + 1));
    case Key::SelectPreviousPage:
        return sameColumnIn(std::max<qsizetype>(line - page, -1));
    case Key::SelectStartOfLine:
        return m_base + lineStart(line);
    case Key::SelectEndOfLine:
        return m_base + lineEnd(line);
    case Key::SelectStartOfDocument:
        return m_base;
    case Key::SelectEndOfDocument:
        return m_base + m_text.size();
    default:
        return std::nullopt;
    }
}

// After scrolling away without a selection, the cursor and anchor jump to the first line shown, so
// that the keys act on what the user sees. A selection stays as it is, since moving its anchor
// would lose it.
qsizetype TextPane::keyboardCursor()
{
    if (hasSelection() || lineCount() == 0)
        return m_cursor;
    const qsizetype line = lineOfOffset(m_cursor);
    const qsizetype first = firstVisibleLine();
    const std::vector<Visible> shown = visibleLines();
    const qsizetype last = shown.empty() ? first : shown.back().line;
    if (line >= first && line <= last)
        return m_cursor;
    m_anchor = m_cursor = m_base + lineStart(first);
    return m_cursor;
}

// The starts are sorted, so the last one at or before the offset is its line. The clamp puts an
// offset after a final line feed on the last line and gives 0 for empty text, where m_starts still
// has its one entry.
qsizetype TextPane::lineOfOffset(qsizetype absolute) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), absolute);
    const qsizetype line = after - m_starts.begin() - 1;
    return std::clamp<qsizetype>(line, 0, std::max<qsizetype>(0, lineCount() - 1));
}

qsizetype TextPane::characterStep(qsizetype absolute, int direction) const
{
    qsizetype at = std::clamp<qsizetype>(textPos(absolute) + direction, 0, m_text.size());
    // A surrogate pair is one character: the cursor never stands between its halves.
    if (at > 0 && at < m_text.size() && m_text.at(at).isLowSurrogate() && m_text.at(at - 1).isHighSurrogate())
        at += direction;
    return m_base + at;
}

// In "foo, bar" a step forward from 1 passes the word to 3, then the separators to 5. Back from 5
// it passes the separators to 3 and the word to 0. Line feeds are separators too, so a step can
// cross lines.
qsizetype TextPane::wordStep(qsizetype absolute, int direction) const
{
    qsizetype at = textPos(absolute);
    const qsizetype size = m_text.size();
    if (direction > 0) {
        // To the start of the next word: over the rest of this one, then what separates them.
        while (at < size && isWordChar(m_text.at(at)))
            ++at;
        while (at < size && !isWordChar(m_text.at(at)))
            ++at;
    } else {
        // To the start of this word, or of the one before when already there.
        while (at > 0 && !isWordChar(m_text.at(at - 1)))
            --at;
        while (at > 0 && isWordChar(m_text.at(at - 1)))
            --at;
    }
    return m_base + at;
}

void TextPane::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_selecting = true;
    m_dragPos = event->position().toPoint();
    // With Shift the anchor stays and the selection reaches to the click; without it both move
    // there and the selection is gone.
    setCursorOffset(m_base + offsetAt(m_dragPos), event->modifiers().testFlag(Qt::ShiftModifier));
    event->accept();
}

void TextPane::mouseMoveEvent(QMouseEvent *event)
{
    // m_selecting is set by a press and not by a double click, so a small movement before the
    // button is let go doesn't spoil the word just selected.
    if (!m_selecting || !event->buttons().testFlag(Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    m_dragPos = event->position().toPoint();
    setCursorOffset(m_base + offsetAt(m_dragPos), true);
    updateAutoScroll(m_dragPos);
    event->accept();
}

void TextPane::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_selecting) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_selecting = false;
    m_autoScroll.stop();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Platforms with a separate mouse selection get the text on release, once per drag, instead of
    // at each movement.
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
    event->accept();
}

void TextPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    selectWordAt(m_base + offsetAt(event->position().toPoint()));
    event->accept();
}

void TextPane::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copyAction = menu.addAction(tr("&Copy"), this, &TextPane::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    // The states are those at the moment the menu opens; exec() runs its own event loop until it
    // closes.
    copyAction->setEnabled(hasSelection());
    QAction *selectAllAction = menu.addAction(tr("Select &All"), this, &TextPane::selectAll);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setEnabled(!m_text.isEmpty());
    menu.exec(event->globalPos());
}

void TextPane::timerEvent(QTimerEvent *event)
{
    // Three kinds of timer arrive here: the search's, the auto scroll's, and those of the base
    // class, which must be passed on.
    if (event->timerId() == m_searchTimer.timerId()) {
        searchSlice();
        return;
    }
    if (event->timerId() != m_autoScroll.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    // A mouse held still sends no events, so its last position is used again. The timer runs while
    // that position is outside the viewport, so anything not above it is below. After the scroll
    // the same point lies over another line, and the selection grows to it.
    bar->triggerAction(m_dragPos.y() < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    setCursorOffset(m_base + offsetAt(m_dragPos), true);
}

void TextPane::scrollContentsBy(int, int)
{
    // The distances are in lines, and lines differ in height, so the pixels can't simply be
    // shifted: everything is painted anew.
    viewport()->update();
}

qsizetype TextPane::textPos(qsizetype absolute) const
{
    return absolute - m_base;
}

int TextPane::textWidth() const
{
    // At least 1, so that a viewport narrower than its margins still gives the layouts a usable
    // width.
    return std::max(1, viewport()->width() - 2 * kMargin);
}

int TextPane::availableHeight() const
{
    return std::max(1, viewport()->height() - 2 * kMargin);
}

// Plain lines that fit are measured by adding up advances; the rest get a layout, which stays
// cached. The sum of such heights decides the scroll range and the position of each line shown.
int TextPane::lineHeight(qsizetype line)
{
    if (fitsOneRow(line))
        return m_rowHeight;
    return std::max(1, layoutOf(line).lineCount()) * m_rowHeight;
}

// Painting, hit testing and measuring all branch on this, which keeps them in agreement on a line.
// The ascii helpers below may be called when it is true and not otherwise: they index the tables
// without checking the character.
bool TextPane::fitsOneRow(qsizetype line) const
{
    const qreal width = asciiWidth(line);
    return width >= 0 && width <= m_layoutWidth;
}

// Returns -1 when the tables can't be used or the line has a character outside them, a result that
// can't be mistaken for a width. An empty line is 0 wide and fits.
qreal TextPane::asciiWidth(qsizetype line) const
{
    if (!m_asciiTables)
        return -1;
    const qsizetype start = lineStart(line);
    const QChar *chars = m_text.constData() + start;
    const QChar *end = m_text.constData() + lineEnd(line);
    qreal width = 0;
    for (; chars != end; ++chars) {
        const char16_t c = chars->unicode();
        if (c < kFirstAscii || c >= kEndAscii)
            return -1;
        width += m_asciiAdvances[c - kFirstAscii];
    }
    return width;
}

int TextPane::asciiColumnAt(qsizetype line, qreal x) const
{
    const qsizetype start = lineStart(line);
    const qsizetype length = lineEnd(line) - start;
    qreal left = 0;
    for (qsizetype column = 0; column < length; ++column) {
        const qreal advance = m_asciiAdvances[m_text.at(start + column).unicode() - kFirstAscii];
        // A click goes to the nearer edge of a character: with advances of 8, x = 3 gives column 0
        // and x = 4 gives column 1.
        if (x < left + advance / 2)
            return int(column);
        left += advance;
    }
    return int(length);
}

qreal TextPane::asciiX(qsizetype line, qsizetype column) const
{
    const qsizetype start = lineStart(line);
    qreal x = 0;
    for (qsizetype at = start; at < start + column; ++at)
        x += m_asciiAdvances[m_text.at(at).unicode() - kFirstAscii];
    return x;
}

// The coloured stretches of a line, as offsets within it and ordered from left to right, for both
// ways of painting.
std::vector<TextPane::Mark> TextPane::marksOf(qsizetype line)
{
    const qsizetype start = lineStart(line);
    const qsizetype length = lineEnd(line) - start;
    const QPalette &pal = palette();
    std::vector<Mark> marks;
    const qsizetype needle = m_search.needle().size();
    if (needle > 0) {
        const std::vector<qsizetype> &matches = m_search.matches();
        // Begins with the first match that ends after the line's start, so one that began earlier
        // still counts, and stops at the first that starts at or past the line's end. Each is cut
        // to the line.
        for (qsizetype index = m_search.firstEndingAfter(start);
             index < qsizetype(matches.size()) && matches[std::size_t(index)] < start + length; ++index) {
            const qsizetype from = std::max<qsizetype>(0, matches[std::size_t(index)] - start);
            const qsizetype to = std::min(length, matches[std::size_t(index)] + needle - start);
            const QColor background(index == m_currentMatch ? kCurrentMatchBackground : kMatchBackground);
            marks.push_back({from, to, background, QColor(kMatchForeground)});
        }
    }
    // The selection cut to this line: for a line at 100 with 20 units, a selection from 90 to 105
    // becomes 0 to 5. One that lies elsewhere gives an empty stretch, and the matches are returned
    // as they are.
    const qsizetype selFrom = std::clamp<qsizetype>(selectionStart() - start, 0, length);
    const qsizetype selTo = std::clamp<qsizetype>(selectionEnd() - start, 0, length);
    if (selFrom >= selTo)
        return marks;
    // The selection wins where it overlaps a match: what is left of the match either side stays.
    std::vector<Mark> cut;
    // A match at 2 to 8 with a selection at 4 to 6 leaves 2 to 4 and 6 to 8, and the selection
    // takes the middle.
    for (const Mark &mark : marks) {
        if (mark.to <= selFrom || mark.from >= selTo) {
            cut.push_back(mark);
            continue;
        }
        if (mark.from < selFrom)
            cut.push_back({mark.from, selFrom, mark.background, mark.foreground});
        if (mark.to > selTo)
            cut.push_back({selTo, mark.to, mark.background, mark.foreground});
    }
    cut.push_back({selFrom, selTo, pal.color(QPalette::Highlight), pal.color(QPalette::HighlightedText)});
    // The selection was added last, but drawAsciiLine walks the marks from left to right and would
    // otherwise draw text twice.
    std::sort(cut.begin(), cut.end(), [](const Mark &left, const Mark &right) { return left.from < right.from; });
    return cut;
}

void TextPane::drawAsciiLine(QPainter &painter, qsizetype line, int top, const std::vector<Mark> &marks)
{
    const qsizetype start = lineStart(line);
    const qsizetype length = lineEnd(line) - start;
    if (length == 0)
        return;
    // The buffers are members so that their memory can be used again from one line to the next.
    m_glyphBuffer.resize(length);
    m_positionBuffer.resize(length);
    qreal x = 0;
    for (qsizetype column = 0; column < length; ++column) {
        const std::size_t index = m_text.at(start + column).unicode() - kFirstAscii;
        m_glyphBuffer[column] = m_asciiGlyphs[index];
        m_positionBuffer[column] = QPointF(x, 0);
        x += m_asciiAdvances[index];
    }
    // Glyph runs are placed by their baseline, hence the ascent on top of the row's top.
    const QPointF origin(kMargin, top + m_ascent);
    // The positions count from the line's start, so each stretch can be drawn from the same origin
    // and lands in its place.
    const auto drawRun = [&](qsizetype from, qsizetype to) {
        if (from >= to)
            return;
        QGlyphRun run;
        run.setRawFont(m_rawFont);
        run.setGlyphIndexes(m_glyphBuffer.mid(from, to - from));
        run.setPositions(m_positionBuffer.mid(from, to - from));
        painter.drawGlyphRun(origin, run);
    };
    // A mark may end at the line's end, which has no position of its own; x then holds the full
    // width.
    const auto xAt = [&](qsizetype column) {
        return column < length ? m_positionBuffer[column].x() : x;
    };
    // Each glyph is drawn once, in its stretch's colour: the marks' and the plain text between.
    const QPen textPen = painter.pen();
    qsizetype plainFrom = 0;
    for (const Mark &mark : marks) {
        drawRun(plainFrom, mark.from);
        const qreal left = xAt(mark.from);
        // The background goes first so that the glyphs stay on top of it.
        painter.fillRect(QRectF(kMargin + left, top, xAt(mark.to) - left, m_rowHeight), mark.background);
        painter.setPen(mark.foreground);
        drawRun(mark.from, mark.to);
        painter.setPen(textPen);
        plainFrom = mark.to;
    }
    drawRun(plainFrom, length);
}

void TextPane::updateFontTables()
{
    const QFont current = font();
    const QFontMetrics metrics(current);
    // At least 1, because offsets, page steps and row counts are divided by it.
    m_rowHeight = std::max(1, metrics.lineSpacing());
    m_ascent = metrics.ascent();
    m_rawFont = QRawFont::fromFont(current);
    QString ascii;
    for (char16_t c = kFirstAscii; c < kEndAscii; ++c)
        ascii.append(QChar(c));
    const QList<quint32> glyphs = m_rawFont.isValid() ? m_rawFont.glyphIndexesForString(ascii) : QList<quint32>();
    const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(glyphs);
    // A font missing any of them leaves every line to the text layout.
    m_asciiTables = glyphs.size() == ascii.size() && advances.size() == ascii.size()
                    && std::none_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph == 0; });
    // Without usable tables the old values stay, but asciiWidth answers -1 before it reads them.
    for (std::size_t index = 0; m_asciiTables && index < m_asciiGlyphs.size(); ++index) {
        m_asciiGlyphs[index] = glyphs[qsizetype(index)];
        m_asciiAdvances[index] = advances[qsizetype(index)].x();
    }
}

QTextLayout &TextPane::layoutOf(qsizetype line)
{
    // The key counts the lines removed from the front, so it stays the same when removeFront
    // shifts the indexes. The reference returned lasts until the layout is dropped or pruned.
    std::unique_ptr<QTextLayout> &slot = m_layouts[m_droppedLines + line];
    if (slot)
        return *slot;
    const qsizetype start = lineStart(line);
    slot = std::make_unique<QTextLayout>(m_text.mid(start, lineEnd(line) - start), font());
    QTextOption option;
    // A word longer than the row is broken inside; nothing may stick out, as there is no sideways
    // scrolling.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    slot->setTextOption(option);
    slot->setCacheEnabled(true);
    const int width = m_layoutWidth;
    slot->beginLayout();
    int y = 0;
    for (QTextLine row = slot->createLine(); row.isValid(); row = slot->createLine()) {
        row.setLineWidth(width);
        // Rows are set at the fixed row height rather than their natural one. lineHeight, offsetAt
        // and characterRect rely on this when they multiply or divide by m_rowHeight.
        row.setPosition(QPointF(0, y));
        y += m_rowHeight;
    }
    slot->endLayout();
    return *slot;
}

void TextPane::dropLayout(qsizetype line)
{
    m_layouts.erase(m_droppedLines + line);
}

void TextPane::dropAllLayouts()
{
    m_layouts.clear();
}

void TextPane::pruneLayouts()
{
    // A threshold for cleaning up, not a hard limit: what is kept below may be more.
    if (m_layouts.size() <= kSpareLayouts)
        return;
    // Keep what is on screen and the last page, which every append measures again.
    const std::vector<Visible> shown = visibleLines();
    // With nothing shown the range runs from 0 to -1, so each key counts as off screen.
    const qsizetype shownFrom = m_droppedLines + (shown.empty() ? 0 : shown.front().line);
    const qsizetype shownTo = m_droppedLines + (shown.empty() ? -1 : shown.back().line);
    const qsizetype endFrom = m_droppedLines + m_endLine;
    std::erase_if(m_layouts, [=](const auto &entry) {
        const qsizetype key = entry.first;
        return (key < shownFrom || key > shownTo) && key < endFrom;
    });
}

// Walks down from the first line until the viewport is full, so lines out of sight aren't
// measured. The lines are consecutive; the first may start above the viewport and the last may be
// cut off below.
std::vector<TextPane::Visible> TextPane::visibleLines()
{
    std::vector<Visible> shown;
    const qsizetype count = lineCount();
    const int bottom = viewport()->height();
    int top = firstLineTop();
    for (qsizetype line = firstVisibleLine(); line < count && top < bottom; ++line) {
        shown.push_back({line, top});
        top += lineHeight(line);
    }
    return shown;
}

int TextPane::firstLineTop() const
{
    // At the end the last line sits on the bottom margin, which may push the first one up.
    const bool showingEnd = firstVisibleLine() == m_endLine && m_endLine == verticalScrollBar()->maximum();
    return kMargin - (showingEnd ? m_endOffset : 0);
}

void TextPane::updateGeometryState(bool keepAtEnd)
{
    // Both must happen before the lines are measured: the width decides which lines fit one row
    // and where the layouts wrap.
    if (textWidth() != m_layoutWidth) {
        dropAllLayouts();
        m_layoutWidth = textWidth();
    }

    // Fill the viewport backwards from the last line: only the last page is measured.
    const int available = availableHeight();
    m_endLine = 0;
    m_endOffset = 0;
    int sum = 0;
    for (qsizetype line = lineCount() - 1; line >= 0; --line) {
        sum += lineHeight(line);
        // With 100 pixels available and rows of 16, seven lines make 112: the seventh from the end
        // becomes m_endLine with an offset of 12. firstLineTop then gives 10 - 12 = -2, and the
        // last line ends at 110, right on the bottom margin. A text shorter than the page leaves
        // both at 0.
        if (sum >= available) {
            m_endLine = line;
            m_endOffset = sum - available;
            break;
        }
    }
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(std::max(1, available / m_rowHeight));
    // The highest value is the line that starts the last page, so the view can't scroll past the
    // end. Moving to the maximum has to wait until this is set.
    bar->setRange(0, int(m_endLine));
    if (keepAtEnd)
        bar->setValue(bar->maximum());
    pruneLayouts();
}

// Takes an absolute offset and trusts it to be in range. It signals just when something changed,
// so a drag within one character stays quiet.
void TextPane::setCursorOffset(qsizetype absolute, bool extend)
{
    const qsizetype oldAnchor = m_anchor;
    const qsizetype oldCursor = m_cursor;
    m_cursor = absolute;
    if (!extend)
        m_anchor = absolute;
    if (m_anchor != oldAnchor || m_cursor != oldCursor) {
        viewport()->update();
        notifySelection();
    }
}

void TextPane::selectWordAt(qsizetype absolute)
{
    const qsizetype at = textPos(absolute);
    if (at >= m_text.size())
        return;
    // On a character that isn't part of a word, just that one unit is selected; past the end of
    // the text, nothing. The anchor is put at the start, so a later Shift and click extends from
    // there.
    qsizetype start = at;
    qsizetype end = at + 1;
    if (isWordChar(m_text.at(at))) {
        while (start > 0 && isWordChar(m_text.at(start - 1)))
            --start;
        while (end < m_text.size() && isWordChar(m_text.at(end)))
            ++end;
    }
    setSelection(start, end);
}

void TextPane::updateAutoScroll(QPoint viewportPos)
{
    const bool outside = viewportPos.y() < 0 || viewportPos.y() >= viewport()->height();
    // Started just once: starting it again at each mouse movement would push the next tick back,
    // and a moving mouse would hold up the scrolling.
    if (outside && !m_autoScroll.isActive())
        m_autoScroll.start(kAutoScrollMs, this);
    else if (!outside)
        m_autoScroll.stop();
}

void TextPane::notifyTextInserted(qsizetype position, QStringView text)
{
    // Returns before toString(), so the text isn't copied when no assistive tool is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleTextInsertEvent event(this, int(position), text.toString());
    QAccessible::updateAccessibility(&event);
}

void TextPane::notifyTextRemoved(qsizetype position, QStringView text)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextRemoveEvent event(this, int(position), text.toString());
    QAccessible::updateAccessibility(&event);
}

void TextPane::notifySelection()
{
    emit selectionChanged();
    if (!QAccessible::isActive())
        return;
    QAccessibleTextSelectionEvent event(this, int(selectionStart()), int(selectionEnd()));
    // The event puts the cursor at the selection's end by default; after a drag backwards it is at
    // the start, so it is set explicitly.
    event.setCursorPosition(int(textPos(m_cursor)));
    QAccessible::updateAccessibility(&event);
}

// SPDX-License-Identifier: MIT
#pragma once

#include "ui/textsearch.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextLayout;

// A read-only view of plain text that grows at the end and is cut at the front, such as a
// tool's running output. Unlike a text document it keeps no per-line objects: only the text and
// the offsets of its line starts. Lines are laid out (wrapped at the viewport width) only while
// they are on screen, so appending costs next to nothing however long the text gets. The
// vertical scroll bar counts lines; its value is the first line shown. It finds text (every
// match highlighted, one of them current), zooms, and selects from the keyboard as from the
// mouse.
class TextPane final : public QAbstractScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextPane)

public:
    explicit TextPane(QWidget *parent = nullptr);
    ~TextPane() override;

    // No taller than its minimum height: the pane takes the room its layout leaves it, so
    // that the layout's height for a width is what the rest needs and a few lines of text.
    QSize sizeHint() const override;

    // The text; lines end in '\n'. A final '\n' does not make an empty line of its own.
    QString text() const;
    // The text given, with control characters other than '\n' and '\t' and bidirectional
    // overrides as placeholders, one for one (DisplayText::forWindow), so lengths hold.
    void setPlainText(const QString &text);
    void appendText(QStringView text);
    // Drops that many UTF-16 units from the front; the first line may then start mid-way.
    void removeFront(qsizetype units);
    void clear();

    void setPlaceholderText(const QString &text);
    QString placeholderText() const;

    qsizetype lineCount() const;
    // Where line `line` starts and ends in text(), its '\n' not included.
    qsizetype lineStart(qsizetype line) const;
    qsizetype lineEnd(qsizetype line) const;
    // How many rows the line takes wrapped at the current width.
    int visualRowsOfLine(qsizetype line);
    qsizetype firstVisibleLine() const;

    // Shows the last lines with the last one at the bottom edge. Appending does not move the view.
    void scrollToEnd();
    bool isAtEnd() const;

    // The selection as offsets into text(); empty when start == end.
    qsizetype selectionStart() const;
    qsizetype selectionEnd() const;
    bool hasSelection() const;
    QString selectedText() const;
    // `anchor` stays put when the user extends the selection with Shift.
    void setSelection(qsizetype anchor, qsizetype position);
    // The text offset at a point of the viewport (the nearest character boundary).
    qsizetype offsetAt(QPoint viewportPos);
    // The line's area in viewport coordinates, or an empty rectangle when it is not shown.
    QRect characterRect(qsizetype offset);
    // Scrolls so that the line holding the offset is shown.
    void ensureVisible(qsizetype offset);

    // Finds `needle` (case ignored) in the text: every match is highlighted, and the first at or
    // after the selection (else the first line shown) becomes the current one, scrolled to.
    // A long text is searched in stretches over turns of the event loop, none longer than
    // kSearchSliceMs; text appended later is searched too, and a new text from the start.
    // searchChanged() follows every step. An empty needle ends the search and its highlights.
    void setSearchText(const QString &needle);
    QString searchText() const;
    // The matches found so far, and whether all the text has been looked at.
    qsizetype matchCount() const;
    bool isSearchComplete() const;
    // The current match's index among matchCount(), or -1 while there is none.
    qsizetype currentMatch() const;
    // Where match `index` (below matchCount()) starts in text(); it is searchText().size() long.
    qsizetype matchStart(qsizetype index) const;

    // The text's size in percent of the font given to setTextFont(), between kMinZoom and
    // kMaxZoom; Ctrl++ (and Ctrl+=), Ctrl+-, Ctrl+0 and Ctrl+wheel change it.
    static constexpr int kDefaultZoom = 100;
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 300;
    static constexpr int kZoomStep = 10;
    static constexpr int kSearchSliceMs = 10;
    int zoom() const;
    // Clamps `percent` to the range; zoomChanged() when the value changes.
    void setZoom(int percent);
    // The font at kDefaultZoom; the pane shows it scaled by zoom(). Use this, not setFont().
    void setTextFont(const QFont &font);

public slots:
    void copy() const;
    void selectAll();
    // The next (previous) match becomes the current one, after the last the first (and back),
    // and is scrolled to. Nothing without matches.
    void findNext();
    void findPrevious();
    void zoomIn();
    void zoomOut();
    void resetZoom();

signals:
    void selectionChanged();
    // After every change of the text: what was cut from the front, what was appended, and
    // whether the text was replaced whole.
    void contentsChanged(qsizetype removedFromFront, qsizetype appended, bool replaced);
    // The matches, their count, the current one or the search's completion changed.
    void searchChanged();
    void zoomChanged(int percent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Visible
    {
        qsizetype line = 0;
        int top = 0;
    };

    qsizetype textPos(qsizetype absolute) const;
    int textWidth() const;
    int availableHeight() const;
    int lineHeight(qsizetype line);
    bool fitsOneRow(qsizetype line) const;
    qreal asciiWidth(qsizetype line) const;
    int asciiColumnAt(qsizetype line, qreal x) const;
    qreal asciiX(qsizetype line, qsizetype column) const;
    // A stretch of a line drawn in other colours than the text's: a match or the selection.
    struct Mark
    {
        qsizetype from;
        qsizetype to;
        QColor background;
        QColor foreground;
    };
    // The matches and the selection within the line's columns [0, length), in order, the
    // selection cutting through the matches it overlaps.
    std::vector<Mark> marksOf(qsizetype line);
    void drawAsciiLine(QPainter &painter, qsizetype line, int top, const std::vector<Mark> &marks);
    void updateFontTables();
    QTextLayout &layoutOf(qsizetype line);
    void dropLayout(qsizetype line);
    void dropAllLayouts();
    void pruneLayouts();
    std::vector<Visible> visibleLines();
    int firstLineTop() const;
    void updateGeometryState(bool keepAtEnd);
    void setCursorOffset(qsizetype absolute, bool extend);
    void selectWordAt(qsizetype absolute);
    void updateAutoScroll(QPoint viewportPos);
    void notifyTextInserted(qsizetype position, QStringView text);
    void notifyTextRemoved(qsizetype position, QStringView text);
    void notifySelection();
    // Selection keys: the cursor's new place for the key, or nothing for another key.
    std::optional<qsizetype> movedCursor(const QKeyEvent *event, bool *extend);
    // The absolute offset keys start from: the cursor, or the first line shown when the cursor
    // is out of view without a selection.
    qsizetype keyboardCursor();
    qsizetype lineOfOffset(qsizetype absolute) const;
    qsizetype wordStep(qsizetype absolute, int direction) const;
    qsizetype characterStep(qsizetype absolute, int direction) const;
    // One slice of the search; schedules the next while text is left.
    void searchSlice();
    void setCurrentMatch(qsizetype index);
    void applyZoom();

    QString m_text;
    // Start of every line, plus the position after a final '\n'. Offsets count from the start of
    // everything ever appended, so cutting the front only drops entries: text() index =
    // m_starts[i] - m_base.
    std::vector<qsizetype> m_starts;
    qsizetype m_base = 0;
    // Lines dropped from the front since the last reset: the layout cache is keyed by
    // m_droppedLines + line so it survives a cut.
    qsizetype m_droppedLines = 0;
    QString m_placeholder;

    // Selection in the same absolute offsets as m_starts.
    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
    bool m_selecting = false;
    QPoint m_dragPos;
    QBasicTimer m_autoScroll;

    int m_rowHeight = 1;
    int m_ascent = 0;
    // Glyphs and advances of printable ASCII in the pane's font. A line of only these that fits
    // in one row is measured and drawn from the tables, skipping text shaping, which is what
    // almost every line of tool output is.
    static constexpr char16_t kFirstAscii = 0x20;
    static constexpr char16_t kEndAscii = 0x7f;
    QRawFont m_rawFont;
    bool m_asciiTables = false;
    std::array<quint32, kEndAscii - kFirstAscii> m_asciiGlyphs{};
    std::array<qreal, kEndAscii - kFirstAscii> m_asciiAdvances{};
    QList<quint32> m_glyphBuffer;
    QList<QPointF> m_positionBuffer;
    // The width the cached layouts were wrapped at.
    int m_layoutWidth = 0;
    // The first line shown and how far it is pushed up when the view shows the end.
    qsizetype m_endLine = 0;
    int m_endOffset = 0;
    std::unordered_map<qsizetype, std::unique_ptr<QTextLayout>> m_layouts;

    TextSearch m_search;
    QBasicTimer m_searchTimer;
    qsizetype m_currentMatch = -1;
    // While no match is current: the absolute offset the first current one is looked for from.
    qsizetype m_searchFrom = 0;

    QFont m_textFont;
    int m_zoom = kDefaultZoom;
    // Wheel turns with Ctrl held, not yet a whole step.
    int m_zoomWheel = 0;
};

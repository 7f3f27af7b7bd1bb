#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextLayout;

// A read-only view of plain text that grows at the end and is cut at the front, such as a
// tool's running output. Unlike a text document it keeps no per-line objects: only the text and
// the offsets of its line starts. Lines are laid out (wrapped at the viewport width) only while
// they are on screen, so appending costs next to nothing however long the text gets. The
// vertical scroll bar counts lines; its value is the first line shown.
class TextPane final : public QAbstractScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextPane)

public:
    explicit TextPane(QWidget *parent = nullptr);
    ~TextPane() override;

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

public slots:
    void copy() const;
    void selectAll();

signals:
    void selectionChanged();
    // After every change of the text: what was cut from the front, what was appended, and
    // whether the text was replaced whole.
    void contentsChanged(qsizetype removedFromFront, qsizetype appended, bool replaced);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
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
    void drawAsciiLine(QPainter &painter, qsizetype line, int top, qsizetype selFrom, qsizetype selTo);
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
};

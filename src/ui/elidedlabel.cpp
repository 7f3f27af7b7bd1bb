// SPDX-License-Identifier: MIT
#include "ui/elidedlabel.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// Keeps the full text apart from the one QLabel shows. Setters and resizes lead to
// updateShownText(), which has linesFor() cut the full text to the current width and passes the
// joined lines to QLabel. sizeHint() measures the full text, so shortening doesn't reduce the
// width the label asks for.
ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString &text)
{
    if (text == m_fullText)
        return;
    m_fullText = text;
    setToolTip(text);
    // Assistive technology reads the whole text, not the shortened one on screen.
    setAccessibleName(text);
    setAccessibleDescription(text);
    // Two long texts can shorten to the same shown one, and then setText() isn't called, so the
    // layout is told here of the new size hint.
    updateGeometry();
    updateShownText();
}

QString ElidedLabel::fullText() const
{
    return m_fullText;
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_mode = mode;
    updateShownText();
}

void ElidedLabel::setMaximumLines(int lines)
{
    // At least one line, since linesFor() compares its count with the maximum less one.
    m_maximumLines = std::max(1, lines);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(m_maximumLines > 1);
    setSizePolicy(policy);
    updateGeometry();
    updateShownText();
}

int ElidedLabel::maximumLines() const
{
    return m_maximumLines;
}

QSize ElidedLabel::sizeHint() const
{
    return {widthFor(m_fullText), QFontMetrics(font()).height() + extraHeight()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for the ellipsis alone, so a layout may squeeze the label far below its text's width.
    return {widthFor(QStringLiteral("\u2026")), QFontMetrics(font()).height() + extraHeight()};
}

bool ElidedLabel::hasHeightForWidth() const
{
    return m_maximumLines > 1;
}

int ElidedLabel::heightForWidth(int width) const
{
    const QFontMetrics metrics(font());
    const qsizetype lines = std::max<qsizetype>(1, linesFor(width - extraWidth()).size());
    // Line spacing counts only between lines: three lines take two spacings and one font height.
    return int(lines - 1) * metrics.lineSpacing() + metrics.height() + extraHeight();
}

int ElidedLabel::extraWidth() const
{
    const QMargins margins = contentsMargins();
    return 2 * margin() + 2 * frameWidth() + margins.left() + margins.right();
}

int ElidedLabel::extraHeight() const
{
    const QMargins margins = contentsMargins();
    return 2 * margin() + 2 * frameWidth() + margins.top() + margins.bottom();
}

int ElidedLabel::widthFor(const QString &text) const
{
    // Rounded up: at a rounded-down width the text would no longer fit and be shortened.
    const int advance = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
    return advance + extraWidth();
}

QStringList ElidedLabel::linesFor(int width) const
{
    const QFontMetrics metrics(font());
    if (m_maximumLines == 1 || m_fullText.isEmpty())
        return {metrics.elidedText(m_fullText, m_mode, width)};
    QTextLayout layout(m_fullText, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With a maximum of three, two lines are kept as wrapped; once the list holds two, the
        // third takes everything from its start on.
        if (lines.size() == m_maximumLines - 1) {
            // The last line takes the rest, shortened to fit.
            lines << metrics.elidedText(m_fullText.mid(line.textStart()).trimmed(), m_mode, width);
            break;
        }
        lines << m_fullText.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateShownText();
}

void ElidedLabel::updateShownText()
{
    // contentsRect() still includes QLabel's own margin, so that comes off both sides here.
    const QString shown = linesFor(contentsRect().width() - 2 * margin()).join(QLatin1Char('\n'));
    if (shown != text())
        setText(shown);
}

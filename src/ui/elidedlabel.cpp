#include "ui/elidedlabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <cmath>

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
    updateGeometry();
    updateShownText();
}

QString ElidedLabel::fullText() const
{
    return m_fullText;
}

QSize ElidedLabel::sizeHint() const
{
    return {widthFor(m_fullText), QFontMetrics(font()).height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {widthFor(QStringLiteral("\u2026")), QFontMetrics(font()).height()};
}

int ElidedLabel::widthFor(const QString &text) const
{
    // Rounded up: at a rounded-down width the text would no longer fit and be shortened.
    const int advance = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
    const QMargins margins = contentsMargins();
    return advance + 2 * margin() + 2 * frameWidth() + margins.left() + margins.right();
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateShownText();
}

void ElidedLabel::updateShownText()
{
    const QFontMetrics metrics(font());
    const QString shown = metrics.elidedText(m_fullText, Qt::ElideMiddle, contentsRect().width() - 2 * margin());
    if (shown != text())
        setText(shown);
}

#include "ui/style.h"

#include <QWidget>

qreal Style::scale(Size size)
{
    switch (size) {
    case Size::Title2:
        return 1.5;
    case Size::Title3:
        return 1.25;
    case Size::Callout:
        return 0.95;
    case Size::Small:
        return 0.9;
    case Size::Caption:
        return 0.85;
    }
    return 1.0;
}

QFont Style::font(const QFont &base, Size size)
{
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * scale(size));
    return font;
}

QColor Style::blue()
{
    return {0x0a, 0x7a, 0xff};
}

QColor Style::purple()
{
    return {0xaf, 0x52, 0xde};
}

QColor Style::orange()
{
    return {0xff, 0x95, 0x00};
}

QColor Style::green()
{
    return {0x28, 0xa7, 0x45};
}

QColor Style::red()
{
    return {0xe0, 0x2e, 0x24};
}

QColor Style::secondary(const QPalette &palette)
{
    return palette.color(QPalette::PlaceholderText);
}

QColor Style::tertiary(const QPalette &palette)
{
    QColor colour = secondary(palette);
    colour.setAlphaF(colour.alphaF() * kTertiaryShare);
    return colour;
}

QColor Style::quaternaryFill(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(kQuaternaryFillOpacity);
    return colour;
}

void Style::setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

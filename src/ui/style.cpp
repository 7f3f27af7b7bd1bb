/*
 * Works out sizes and colours from the font or palette passed in and stores nothing, so a caller
 * must ask again after either one changes. Contrast is found by laying the foreground over the
 * background, turning both into luminance and dividing the lighter by the darker. The choice of
 * text for a selected row rests on that ratio.
 */
#include "ui/style.h"

#include <QWidget>

#include <cmath>

namespace {

// Relative luminance of an opaque colour, from its linearised sRGB channels.
qreal luminance(const QColor &colour)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The lightness the ratio adds to both sides, for the glare of a screen.
constexpr qreal kFlare = 0.05;

} // namespace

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
    // The base must be sized in points, since Qt reports -1 for a font sized in pixels. A 10-point
    // base gives 12.5 for Title3.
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
    // Scales the alpha already there instead of replacing it: a placeholder colour at 0.5 becomes
    // 0.3.
    colour.setAlphaF(colour.alphaF() * kTertiaryShare);
    return colour;
}

QColor Style::quaternaryFill(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(kQuaternaryFillOpacity);
    return colour;
}

qreal Style::contrast(const QColor &foreground, const QColor &background)
{
    const QColor back = background.toRgb();
    const QColor front = foreground.toRgb();
    const qreal alpha = front.alphaF();
    const QColor laid = QColor::fromRgbF(float(front.redF() * alpha + back.redF() * (1 - alpha)),
                                         float(front.greenF() * alpha + back.greenF() * (1 - alpha)),
                                         float(front.blueF() * alpha + back.blueF() * (1 - alpha)));
    const qreal a = luminance(laid) + kFlare;
    const qreal b = luminance(back) + kFlare;
    // The larger value goes on top, so swapping two opaque colours gives the same ratio; white and
    // black give 1.05 / 0.05 = 21.
    return a > b ? a / b : b / a;
}

QColor Style::onSelection(const QPalette &palette)
{
    const QColor selection = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::HighlightedText);
    if (contrast(text, selection) >= kMinimumContrast)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // One of the two reaches at least about 4.58 (the square root of 21) on any selection colour,
    // so the result meets kMinimumContrast.
    return contrast(black, selection) > contrast(white, selection) ? black : white;
}

QColor Style::badge()
{
    return {Qt::white};
}

void Style::setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

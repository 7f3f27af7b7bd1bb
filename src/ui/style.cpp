// SPDX-License-Identifier: MIT
#include "ui/style.h"

#include <QWidget>

#include <cmath>

namespace {

// Relative luminance of an opaque colour, from its linearised sRGB channels.
qreal luminance(const QColor &colour)
{
    // Undoes the sRGB encoding, which is linear near black and a power curve above it. The three
    // weights below add up to 1, so black gives 0 and white 1, which with kFlare limits the
    // contrast to 1.05 / 0.05 = 21.
    const auto linear = [](qreal channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The lightness the ratio adds to both sides, for the glare of a screen.
constexpr qreal kFlare = 0.05;
// Halvings of the mix in legible(): finer than one step of an 8-bit channel.
constexpr int kSearchSteps = 10;

// The text colour the palette draws on `surface`.
QColor foreground(const QPalette &palette, Style::Surface surface)
{
    return palette.color(surface == Style::Surface::Base ? QPalette::Text : QPalette::WindowText);
}

// The part of the background mixed into the text colour: 0 leaves the palette's colour, and a
// larger share is fainter.
qreal share(Style::Text role)
{
    switch (role) {
    case Style::Text::Primary:
        return 0;
    case Style::Text::Secondary:
        return Style::kSecondaryMix;
    case Style::Text::Tertiary:
        return Style::kTertiaryMix;
    }
    // Reached only by a value outside the enum.
    return 0;
}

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
    // `base` needs a size in points, since pointSizeF() is -1 for a font sized in pixels. A 10 pt
    // body gives 9 pt for Small.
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

QColor Style::surface(const QPalette &palette, Surface surface)
{
    const QColor window = palette.color(QPalette::Window);
    switch (surface) {
    case Surface::Window:
        // A share of 0 moves no channel, but mixed() drops the alpha, which keeps the surface
        // opaque.
        return mixed(window, window, 0);
    case Surface::Base:
        return mixed(palette.color(QPalette::Base), window, 0);
    case Surface::Group:
        return mixed(window, palette.color(QPalette::WindowText), kQuaternaryFillShare);
    }
    return window;
}

QColor Style::text(const QPalette &palette, Text role, Surface on)
{
    const QColor background = surface(palette, on);
    // Black on white at the tertiary share of 0.45 gives a grey with a contrast of about 4.8, so
    // legible() returns it as it is. A palette with less contrast of its own gets a stronger
    // colour here.
    return legible(mixed(foreground(palette, on), background, share(role)), background, kMinimumContrast);
}

QColor Style::secondary(const QPalette &palette, Surface on)
{
    return text(palette, Text::Secondary, on);
}

QColor Style::tertiary(const QPalette &palette, Surface on)
{
    return text(palette, Text::Tertiary, on);
}

QColor Style::quaternaryFill(const QPalette &palette)
{
    return surface(palette, Surface::Group);
}

QColor Style::textIn(const QColor &colour, const QPalette &palette, Surface on)
{
    return legible(colour, surface(palette, on), kMinimumContrast);
}

QColor Style::glyphIn(const QColor &colour, const QPalette &palette, Surface on)
{
    // Orange on a white window has a contrast of about 2.2, so it is darkened until it reaches 3;
    // textIn() takes it further, to 4.5.
    return legible(colour, surface(palette, on), kGlyphContrast);
}

QColor Style::mixed(const QColor &from, const QColor &towards, qreal share)
{
    // Either colour may be stored in another model such as HSV, so both are converted before their
    // channels are read.
    const QColor a = from.toRgb();
    const QColor b = towards.toRgb();
    const auto channel = [share](float x, float y) {
        return float(x + (y - x) * share);
    };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()));
}

QColor Style::legible(const QColor &colour, const QColor &background, qreal minimum)
{
    if (contrast(colour, background) >= minimum)
        return colour;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The contrasts of black and white with one background multiply to 21, so the better of them
    // is at least about 4.58. That is why kMinimumContrast can be met on any background.
    const QColor end = contrast(black, background) > contrast(white, background) ? black : white;
    // The contrast grows with the share of the end colour: the least share that reaches the
    // minimum, found by halving.
    qreal low = 0;
    // `high` moves only to a share that passed the test, so the result reaches the minimum or is
    // the end colour itself. Returning `low` could give a colour just short of it.
    qreal high = 1;
    for (int step = 0; step < kSearchSteps; ++step) {
        const qreal middle = (low + high) / 2;
        if (contrast(mixed(colour, end, middle), background) >= minimum)
            high = middle;
        else
            low = middle;
    }
    return mixed(colour, end, high);
}

QPalette Style::withLegiblePlaceholders(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // secondary() reads the palette's current group, so the group is switched on a copy and
        // the returned palette keeps its own. The Disabled group's placeholder colour is left
        // alone.
        QPalette groupPalette = palette;
        groupPalette.setCurrentColorGroup(group);
        palette.setColor(group, QPalette::PlaceholderText, secondary(groupPalette, Surface::Base));
    }
    return palette;
}

qreal Style::contrast(const QColor &foreground, const QColor &background)
{
    const QColor back = background.toRgb();
    const QColor front = foreground.toRgb();
    const qreal alpha = front.alphaF();
    // Half-transparent black on white is measured as mid grey, about 4:1 instead of 21:1.
    const QColor laid = QColor::fromRgbF(float(front.redF() * alpha + back.redF() * (1 - alpha)),
                                         float(front.greenF() * alpha + back.greenF() * (1 - alpha)),
                                         float(front.blueF() * alpha + back.blueF() * (1 - alpha)));
    const qreal a = luminance(laid) + kFlare;
    const qreal b = luminance(back) + kFlare;
    // The lighter side is always divided by the darker, so the ratio is never below 1 and dark
    // palettes work like light ones.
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
    // As in legible(), the better of the two always exceeds kMinimumContrast.
    return contrast(black, selection) > contrast(white, selection) ? black : white;
}

QColor Style::badge()
{
    return {Qt::white};
}

void Style::setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Without a colour group, setColor() sets all of them, so a disabled widget draws its text in
    // this colour too.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

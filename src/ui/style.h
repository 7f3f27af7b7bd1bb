// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

#include <array>

// The window's shared look, each value decided once: the named colours, the text sizes as
// multiples of the body font, and the strengths of secondary and fainter text. Every text
// colour stands out from what it is drawn on by kMinimumContrast, every glyph by
// kGlyphContrast, in any palette: quieter text is a mix of the text colour into its
// background, never a translucent one.
class Style final
{
public:
    Style() = delete;

    // What text and glyphs are drawn on.
    enum class Surface {
        Window, // the window's own background (the palette's Window, with WindowText on it)
        Base,   // lists and text boxes (Base, with Text on it)
        Group,  // the faint fill behind grouped rows, laid over the window
    };
    // How strongly text stands out, from the strongest.
    enum class Text {
        Primary,   // the palette's own text colour
        Secondary, // captions, stage lines, the footer, labels beside controls
        Tertiary,  // hints: the output formats line, tool paths
    };
    static constexpr std::array<Surface, 3> kSurfaces = {Surface::Window, Surface::Base, Surface::Group};
    static constexpr std::array<Text, 3> kTextRoles = {Text::Primary, Text::Secondary, Text::Tertiary};

    // The opaque colour of `surface` in `palette`.
    static QColor surface(const QPalette &palette, Surface surface);
    // Text of strength `role` on `on`: the surface's text colour mixed into the surface by the
    // role's share, moved further from the surface where that leaves it under kMinimumContrast.
    static QColor text(const QPalette &palette, Text role, Surface on = Surface::Window);

    // Text sizes, from the largest; each is a multiple of the body font's point size.
    enum class Size {
        Title2,  // the setup sheet's title
        Title3,  // a job's title in the detail pane
        Callout, // the settings and output rows, the setup sheet's instructions
        Small,   // small controls (the detail's file buttons) and the job log
        Caption, // stage labels, "Clear Finished", the output formats line
    };

    // The multiple of the body font's point size for `size`.
    static qreal scale(Size size);
    // `base` with its point size multiplied by scale(size); everything else is kept.
    static QFont font(const QFont &base, Size size);

    // Named colours, the same in light and dark palettes.
    static QColor blue();
    static QColor purple();
    static QColor orange();
    static QColor green();
    static QColor red();

    // text() of the secondary and the tertiary strength.
    static QColor secondary(const QPalette &palette, Surface on = Surface::Window);
    static QColor tertiary(const QPalette &palette, Surface on = Surface::Window);
    // The faint fill behind grouped rows: surface(palette, Surface::Group), opaque.
    static QColor quaternaryFill(const QPalette &palette);
    // A named colour as text on `on`, and as a glyph (an icon, a mark, a bar) on it: the colour
    // itself where it stands out by kMinimumContrast or kGlyphContrast, else moved towards
    // black or white until it does.
    static QColor textIn(const QColor &colour, const QPalette &palette, Surface on = Surface::Window);
    static QColor glyphIn(const QColor &colour, const QPalette &palette, Surface on = Surface::Window);
    // `from` moved `share` (0 to 1) of the way towards `towards`, channel by channel, opaque.
    static QColor mixed(const QColor &from, const QColor &towards, qreal share);
    // `colour`, or the nearest mix of it with black or white (whichever stands out more from
    // `background`) that stands out from `background` by `minimum`. Black or white themselves
    // when nothing less reaches it.
    static QColor legible(const QColor &colour, const QColor &background, qreal minimum);
    // `palette` with placeholder text (the link field's hint) as opaque as secondary text, on
    // Base: the default is the text colour at half alpha, under 4.5:1 on white.
    static QPalette withLegiblePlaceholders(QPalette palette);

    // The contrast ratio of `foreground` drawn on `background`, from 1 (none) to 21 (black on
    // white), as the web content accessibility guidelines compute it from relative luminance.
    // A translucent foreground is first laid over the background; the background's own alpha
    // is ignored.
    static qreal contrast(const QColor &foreground, const QColor &background);
    // Text and glyphs on a selected row: the palette's highlighted-text colour when it stands out
    // from the selection by kMinimumContrast, else black or white, whichever stands out more.
    static QColor onSelection(const QPalette &palette);
    // The light disc behind a coloured glyph on a selected row, so the glyph keeps its colour
    // (a failure stays red) and stands out from any selection colour.
    static QColor badge();

    // Sets the colour `widget` draws its text in (its WindowText), keeping the rest of its palette.
    static void setTextColour(QWidget *widget, const QColor &colour);

    // How far secondary and tertiary text are mixed into their background, and the text colour
    // into the window for the group fill.
    static constexpr qreal kSecondaryMix = 0.3;
    static constexpr qreal kTertiaryMix = 0.45;
    static constexpr qreal kQuaternaryFillShare = 0.05;
    // The least contrast for text against what it is drawn on (WCAG 2.1 AA), and for glyphs and
    // the parts of controls, such as a progress bar against its track.
    static constexpr qreal kMinimumContrast = 4.5;
    static constexpr qreal kGlyphContrast = 3.0;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

// The window's shared look, each value decided once: the named colours, the text sizes as
// multiples of the body font, and the strengths of secondary and fainter text.
class Style final
{
public:
    Style() = delete;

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

    // Secondary text and symbols: the palette's placeholder-text colour.
    static QColor secondary(const QPalette &palette);
    // Tertiary text and symbols (empty states, hints): the secondary colour at kTertiaryShare of
    // its strength, so it stays fainter than secondary text in any palette.
    static QColor tertiary(const QPalette &palette);
    // A faint fill behind grouped rows: the window text colour at kQuaternaryFillOpacity.
    static QColor quaternaryFill(const QPalette &palette);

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

    static constexpr qreal kTertiaryShare = 0.6;
    static constexpr qreal kQuaternaryFillOpacity = 0.05;
    // The least contrast for text and glyphs against what they are drawn on.
    static constexpr qreal kMinimumContrast = 4.5;
};

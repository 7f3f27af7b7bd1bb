// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;
class QSize;

// Icons named by the symbol names the views use ("folder", "waveform", "checkmark.circle.fill", …).
// Each name maps to a freedesktop icon name looked up in the current icon theme; when the theme
// has no such icon (or there is no theme, as on the offscreen platform) a small glyph is drawn
// instead, so a control never shows a blank icon.
class SymbolIcon final
{
public:
    SymbolIcon() = delete;

    // The themed icon, else the drawn glyph in the palette's text colour.
    static QIcon icon(const QString &symbol);
    // The themed icon, else the drawn glyph in `tint`.
    static QIcon icon(const QString &symbol, const QColor &tint);
    // Always the drawn glyph, in `tint`: for places where the colour carries meaning.
    static QIcon glyph(const QString &symbol, const QColor &tint);

    // Draws the symbol's glyph into `rect` in `tint`.
    static void paintGlyph(QPainter &painter, const QRectF &rect, const QString &symbol, const QColor &tint);
    // The glyph in `tint`, `size` device-independent pixels at `devicePixelRatio`, drawn once and
    // then kept in QPixmapCache: for views that paint the same few glyphs on every paint. A
    // pixmap dropped from the cache is drawn again.
    static QPixmap glyphPixmap(const QString &symbol, const QColor &tint, const QSize &size, qreal devicePixelRatio);

    // The freedesktop name for a symbol; empty for a symbol without one.
    static QString themeName(const QString &symbol);
};

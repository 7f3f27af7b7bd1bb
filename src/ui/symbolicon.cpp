// SPDX-License-Identifier: MIT
#include "ui/symbolicon.h"

#include "ui/glyphiconengine.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmapCache>

namespace {

// The glyphs are drawn on a 24-unit grid, then scaled to the size asked for.
constexpr qreal kGrid = 24.0;
// In grid units, not pixels: paintGlyph scales the painter, so the line grows with the icon. On a
// 48-pixel square the scale is 2 and this stroke comes out 4 pixels wide.
constexpr qreal kStroke = 2.0;

// Built on the first call and shared by reference afterwards. Several symbols may share one theme
// name: the plain and the ".fill" triangle both give "dialog-warning", so that difference shows in
// the drawn glyph but not in a themed icon.
const QHash<QString, QString> &themeNames()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("film.stack"), QStringLiteral("video-x-generic")},
        {QStringLiteral("waveform"), QStringLiteral("audio-x-generic")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("dialog-warning")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("dialog-warning")},
        {QStringLiteral("link"), QStringLiteral("insert-link")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("clock"), QStringLiteral("appointment-soon")},
        {QStringLiteral("arrow.down.circle"), QStringLiteral("go-down")},
        {QStringLiteral("music.note"), QStringLiteral("audio-x-generic")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("emblem-default")},
        {QStringLiteral("stop.circle"), QStringLiteral("process-stop")},
        {QStringLiteral("doc.text"), QStringLiteral("text-x-generic")},
        {QStringLiteral("doc.on.doc"), QStringLiteral("edit-copy")},
        {QStringLiteral("captions.bubble"), QStringLiteral("media-view-subtitles")},
        {QStringLiteral("text.bubble"), QStringLiteral("text-x-generic")},
        {QStringLiteral("wrench.and.screwdriver"), QStringLiteral("preferences-system")},
        {QStringLiteral("wrench.and.screwdriver.fill"), QStringLiteral("preferences-system")},
        {QStringLiteral("checkmark.seal.fill"), QStringLiteral("emblem-default")},
        {QStringLiteral("xmark.circle.fill"), QStringLiteral("dialog-error")},
        {QStringLiteral("terminal"), QStringLiteral("utilities-terminal")},
        {QStringLiteral("doc.on.clipboard"), QStringLiteral("edit-paste")},
    };
    return names;
}

// Uses the caller's pen and brush. One path instead of two lines gives the corner the pen's round
// join; drawPath also fills the open path, which blends in because the caller has just painted the
// disc under it with the same brush.
void drawCheck(QPainter &p)
{
    QPainterPath check;
    check.moveTo(7.5, 12.5);
    check.lineTo(10.5, 15.5);
    check.lineTo(16.5, 8.5);
    p.drawPath(check);
}

// Both strokes run 3.5 units either side of 12 on each axis, so they cross at the centre of the
// ring that drawGlyph paints first.
void drawCross(QPainter &p)
{
    p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
}

// The page is filled with whatever brush the caller has set, which "doc.on.doc" relies on for its
// front page. Text lines begin 5 units below the top, follow every 3.5 and stop 2 short of the
// bottom: a page from 3 to 21 gets them at 8, 11.5, 15 and 18.5.
void drawPage(QPainter &p, const QRectF &rect, bool withLines)
{
    p.drawRoundedRect(rect, 1.5, 1.5);
    if (!withLines)
        return;
    for (qreal y = rect.top() + 5; y < rect.bottom() - 2; y += 3.5)
        p.drawLine(QPointF(rect.left() + 3, y), QPointF(rect.right() - 3, y));
}

void drawBubble(QPainter &p, const QColor &tint, bool captions)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 4, 18, 13), 3, 3);
    QPainterPath tail;
    tail.moveTo(7, 16);
    tail.lineTo(6, 21);
    tail.lineTo(12, 16.5);
    // The tail starts at y 16, inside the bubble that ends at 17, so the union has one outline
    // with no line between the two. Drawing them one after the other would leave the bubble's edge
    // running across the tail.
    p.drawPath(bubble.united(tail));
    // A thinner pen keeps the two rows of text apart at small sizes. It stays set on return, so
    // anything drawn after this call would use it too; paintGlyph's restore() ends its effect.
    p.setPen(QPen(tint, 1.5, Qt::SolidLine, Qt::RoundCap));
    if (captions) {
        p.drawLine(QPointF(7, 12.5), QPointF(11, 12.5));
        p.drawLine(QPointF(13, 12.5), QPointF(17, 12.5));
        p.drawLine(QPointF(7, 9), QPointF(17, 9));
    } else {
        p.drawLine(QPointF(7, 8.5), QPointF(17, 8.5));
        p.drawLine(QPointF(7, 12.5), QPointF(14, 12.5));
    }
}

void drawWrench(QPainter &p)
{
    // A wrench from the lower left, a screwdriver from the lower right, crossing.
    p.drawLine(QPointF(5, 19), QPointF(14, 10));
    // The shaft ends at (14, 10), about 2.1 units from this ring's centre and so within its radius
    // of 3.5: shaft and head overlap and no gap shows at any scale.
    p.drawEllipse(QPointF(15.5, 8.5), 3.5, 3.5);
    p.drawLine(QPointF(19, 19), QPointF(11, 11));
    p.drawLine(QPointF(11, 11), QPointF(8, 6));
}

// Draws `symbol` on the 24-unit grid. Unknown symbols get a plain ring, never nothing.
void drawGlyph(QPainter &p, const QString &symbol, const QColor &tint)
{
    // Round caps matter beyond looks: separate lines that share an end point, such as the clock's
    // hands or the arrow's head, meet without a notch.
    const QPen pen(tint, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(3, 3, 18, 18);
    // Read by the triangle branch alone. The checkmark and xmark branches paint a solid disc
    // without asking for it.
    const bool filled = symbol.endsWith(QLatin1String(".fill"));
    // The colour of a mark on top of a filled shape, picked for contrast with the tint: a light
    // grey of 0xc0 has a lightness of about 0.75 and gets black, a mid grey of 0x80 about 0.5 and
    // gets white.
    const QColor onFill = tint.lightnessF() > 0.6 ? QColor(Qt::black) : QColor(Qt::white);

    if (symbol == QLatin1String("clock")) {
        p.drawEllipse(ring);
        p.drawLine(QPointF(12, 12), QPointF(12, 7));
        p.drawLine(QPointF(12, 12), QPointF(15.5, 14));
    } else if (symbol == QLatin1String("arrow.down.circle")) {
        p.drawEllipse(ring);
        p.drawLine(QPointF(12, 7), QPointF(12, 16.5));
        p.drawLine(QPointF(8, 12.5), QPointF(12, 16.5));
        p.drawLine(QPointF(16, 12.5), QPointF(12, 16.5));
    } else if (symbol == QLatin1String("music.note")) {
        p.setBrush(tint);
        // Each head is 3 units wide either side of its centre, so the stems stand on the right
        // edges: 8.5 + 3 = 11.5 and 17.5 + 3 = 20.5. Moving a head means moving its stem and the
        // beam's end with it.
        p.drawEllipse(QPointF(8.5, 17.5), 3, 2.5);
        p.drawEllipse(QPointF(17.5, 15.5), 3, 2.5);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(11.5, 17.5), QPointF(11.5, 5));
        p.drawLine(QPointF(20.5, 15.5), QPointF(20.5, 3.5));
        p.drawLine(QPointF(11.5, 5), QPointF(20.5, 3.5));
    } else if (symbol == QLatin1String("waveform")) {
        constexpr std::array heights{6.0, 12.0, 18.0, 10.0, 14.0, 6.0};
        // Six bars 3 units apart run from 4.5 to 19.5, which centres them on 12. Another height in
        // the list would shift the middle unless this start moves too.
        qreal x = 4.5;
        for (const qreal h : heights) {
            p.drawLine(QPointF(x, 12 - h / 2), QPointF(x, 12 + h / 2));
            x += 3.0;
        }
    } else if (symbol.startsWith(QLatin1String("checkmark"))) {
        // Matched by prefix, so the circle and the seal variants both come out as a round disc.
        p.setBrush(tint);
        p.drawEllipse(ring);
        // The pen changes after the disc is drawn: the disc's edge keeps the tint, and the mark on
        // it would be invisible in that colour.
        p.setPen(QPen(onFill, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawCheck(p);
    } else if (symbol == QLatin1String("xmark.circle.fill")) {
        p.setBrush(tint);
        p.drawEllipse(ring);
        p.setPen(QPen(onFill, kStroke, Qt::SolidLine, Qt::RoundCap));
        drawCross(p);
    } else if (symbol.startsWith(QLatin1String("exclamationmark.triangle"))) {
        QPainterPath triangle;
        triangle.moveTo(12, 3);
        triangle.lineTo(21.5, 20);
        triangle.lineTo(2.5, 20);
        triangle.closeSubpath();
        if (filled)
            p.setBrush(tint);
        p.drawPath(triangle);
        // On the filled triangle the mark needs the contrast colour; on the outlined one the
        // background shows through, so it keeps the tint.
        p.setPen(QPen(filled ? onFill : tint, kStroke, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 9), QPointF(12, 13.5));
        // A point drawn with a round cap is a dot as wide as the pen, 2 units here.
        p.drawPoint(QPointF(12, 17));
    } else if (symbol == QLatin1String("stop.circle")) {
        // The ring comes before the brush is set and so stays hollow; the square after it is
        // filled.
        p.drawEllipse(ring);
        p.setBrush(tint);
        p.drawRect(QRectF(9, 9, 6, 6));
    } else if (symbol == QLatin1String("film.stack")) {
        p.drawRoundedRect(QRectF(3, 6, 18, 14), 2, 2);
        p.drawLine(QPointF(6, 3), QPointF(18, 3));
        p.drawLine(QPointF(7.5, 6), QPointF(7.5, 20));
        p.drawLine(QPointF(16.5, 6), QPointF(16.5, 20));
    } else if (symbol == QLatin1String("link")) {
        // Two links 11 units long that overlap between 10.5 and 13.5. The corner radius is half of
        // the height of 7, which makes the ends half circles.
        p.drawRoundedRect(QRectF(2.5, 8.5, 11, 7), 3.5, 3.5);
        p.drawRoundedRect(QRectF(10.5, 8.5, 11, 7), 3.5, 3.5);
    } else if (symbol == QLatin1String("folder")) {
        QPainterPath folder;
        folder.moveTo(3, 7);
        folder.lineTo(3, 19);
        folder.lineTo(21, 19);
        folder.lineTo(21, 8);
        folder.lineTo(11.5, 8);
        folder.lineTo(9.5, 5.5);
        folder.lineTo(3, 5.5);
        folder.closeSubpath();
        p.drawPath(folder);
    } else if (symbol == QLatin1String("doc.text")) {
        drawPage(p, QRectF(5, 3, 14, 18), true);
    } else if (symbol == QLatin1String("doc.on.doc")) {
        drawPage(p, QRectF(4, 3, 11, 14), false);
        // The front page is painted opaque over the back one. Without a fill the back page's
        // outline would show through where they overlap, from (9, 7) to (15, 17).
        p.setBrush(QGuiApplication::palette().color(QPalette::Base));
        drawPage(p, QRectF(9, 7, 11, 14), false);
    } else if (symbol == QLatin1String("captions.bubble") || symbol == QLatin1String("text.bubble")) {
        drawBubble(p, tint, symbol == QLatin1String("captions.bubble"));
    } else if (symbol.startsWith(QLatin1String("wrench"))) {
        // The prefix covers the plain and the ".fill" symbol, which look alike when drawn.
        drawWrench(p);
    } else if (symbol == QLatin1String("terminal")) {
        p.drawRoundedRect(QRectF(3, 4, 18, 16), 2, 2);
        p.drawLine(QPointF(7, 9), QPointF(10, 12));
        p.drawLine(QPointF(10, 12), QPointF(7, 15));
        p.drawLine(QPointF(12, 15), QPointF(16, 15));
    } else if (symbol == QLatin1String("doc.on.clipboard")) {
        drawPage(p, QRectF(5, 4, 14, 17), true);
        p.drawRect(QRectF(9, 2.5, 6, 3));
    } else {
        p.drawEllipse(ring);
    }
}

} // namespace

QIcon SymbolIcon::icon(const QString &symbol)
{
    // The palette is read at the time of the call, and the colour goes on as a fixed value.
    return icon(symbol, QGuiApplication::palette().color(QPalette::WindowText));
}

// The tint reaches the drawn glyph alone: an icon found in the theme is returned in the theme's
// own colours. Where the colour must hold, callers use glyph().
QIcon SymbolIcon::icon(const QString &symbol, const QColor &tint)
{
    // Without a desktop icon theme, hicolor is all there is, and it holds application icons
    // only: searching it for every control would only slow the window's start.
    const QString theme = QIcon::themeName();
    const bool hasActionIcons = !theme.isEmpty() && theme != QLatin1String("hicolor");
    const QString name = themeName(symbol);
    // hasThemeIcon is asked first because fromTheme gives a null icon for a name the theme lacks,
    // which would show as a blank control. An unmapped symbol has an empty name and goes straight
    // to the glyph.
    if (hasActionIcons && !name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return glyph(symbol, tint);
}

QIcon SymbolIcon::glyph(const QString &symbol, const QColor &tint)
{
    // QIcon takes ownership of the engine and deletes it with its last copy.
    return QIcon(new GlyphIconEngine(symbol, tint));
}

void SymbolIcon::paintGlyph(QPainter &painter, const QRectF &rect, const QString &symbol, const QColor &tint)
{
    // drawGlyph changes pen and brush and the lines below change the transform; save and restore
    // hand the painter back to the caller as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translate has to come before scale, or the offset would be scaled as well. For a 48 by 48
    // rect at (10, 20) the scale is 2 and the grid's centre (12, 12) lands on (34, 44). A rect
    // that isn't square stretches the glyph.
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / kGrid, rect.height() / kGrid);
    drawGlyph(painter, symbol, tint);
    painter.restore();
}

QPixmap SymbolIcon::glyphPixmap(const QString &symbol, const QColor &tint, const QSize &size, qreal devicePixelRatio)
{
    // The key holds each argument, since a changed one means different pixels; the colour goes in
    // as hex with its alpha. A new parameter that affects the drawing has to join the key, or a
    // stale pixmap would be returned.
    const QString key = QStringLiteral("quorvel-glyph:%1:%2:%3x%4@%5")
                            .arg(symbol)
                            .arg(tint.rgba(), 0, 16)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // The pixmap is allocated in device pixels, 16 by 16 at a ratio of 1.5 giving 24 by 24. With
    // the ratio set before the painter opens, the drawing below can use plain `size` coordinates.
    // The fill is needed because a new pixmap's content is undefined.
    pixmap = QPixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintGlyph(painter, QRectF(QPointF(0, 0), QSizeF(size)), symbol, tint);
    // The painter lets go of the pixmap before the cache takes its shared copy. If the cache
    // declines to keep it, the caller still gets the drawn pixmap.
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QString SymbolIcon::themeName(const QString &symbol)
{
    // value() gives an empty string for an unknown symbol and, unlike operator[], adds nothing to
    // the table.
    return themeNames().value(symbol);
}

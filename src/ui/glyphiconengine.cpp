// SPDX-License-Identifier: MIT
#include "ui/glyphiconengine.h"

#include "ui/symbolicon.h"

#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {
// How much of its colour a glyph keeps on a disabled control.
constexpr qreal kDisabledOpacity = 0.4;
} // namespace

GlyphIconEngine::GlyphIconEngine(QString symbol, QColor tint)
    : m_symbol(std::move(symbol))
    , m_tint(std::move(tint))
{
}

void GlyphIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State)
{
    // Works on a copy, so the engine's own tint stays whole for later paints. The opacity scales
    // the tint's alpha: 0.5 becomes 0.2 when disabled.
    QColor tint = m_tint;
    if (mode == QIcon::Disabled)
        tint.setAlphaF(tint.alphaF() * kDisabledOpacity);
    SymbolIcon::paintGlyph(*painter, rect, m_symbol, tint);
}

QPixmap GlyphIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined, so it is cleared before the glyph is drawn over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

QIconEngine *GlyphIconEngine::clone() const
{
    // The copy carries the same symbol and tint, and whoever asked for it owns it.
    return new GlyphIconEngine(m_symbol, m_tint);
}

QString GlyphIconEngine::key() const
{
    return QStringLiteral("quorvel-glyph");
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QIconEngine>
#include <QString>

// Draws a symbol's glyph at whatever size it is asked for, when it is asked for, so an icon
// costs nothing to make and rows can repaint it every frame.
class GlyphIconEngine final : public QIconEngine
{
public:
    GlyphIconEngine(QString symbol, QColor tint);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    QString m_symbol;
    QColor m_tint;
};

// SPDX-License-Identifier: MIT
#include "ui/dashedframe.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <numbers>

namespace {

constexpr double kQuarterTurn = 90.0;
// The gap, in widths, left where the caps would close one: Qt draws no gap of nothing.
constexpr double kShortestGap = 1e-3;

} // namespace

void DashedFrame::draw(QPainter &painter, const QRectF &box, double radius, const QPen &pen)
{
    const double r = std::min({radius, box.width() / 2, box.height() / 2});
    // Thin pens go through Qt's cosmetic stroker, which is quick with curves too and ends its
    // dashes without caps.
    const bool thin = pen.isCosmetic() || pen.widthF() <= 1;
    if (thin || pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen || pen.dashPattern().isEmpty()) {
        QPainterPath path;
        path.addRoundedRect(box, r, r);
        painter.strokePath(path, pen);
        return;
    }
    const double width = pen.widthF();
    const double diameter = 2 * r;
    const double arcLength = std::numbers::pi * r / 2;

    // Pieces that meet mid-dash must not overlap: with square caps each would add half a width
    // over the other, and a translucent pen would show the seam. So the pieces have flat caps
    // and the dashes are a width longer, starting half a width earlier.
    QList<qreal> pattern = pen.dashPattern();
    for (qsizetype index = 0; index + 1 < pattern.size(); index += 2) {
        pattern[index] += 1;
        pattern[index + 1] = std::max(pattern[index + 1] - 1, kShortestGap);
    }
    QPen piece = pen;
    piece.setCapStyle(Qt::FlatCap);
    piece.setDashPattern(pattern);
    // How far along the frame the next piece starts, in pixels; the dash offset counts widths.
    double along = pen.dashOffset() * width + width / 2;

    const auto corner = [&](double left, double top, double startAngle) {
        piece.setDashOffset(along / width);
        painter.setPen(piece);
        QPainterPath arc;
        arc.arcMoveTo(left, top, diameter, diameter, startAngle);
        arc.arcTo(left, top, diameter, diameter, startAngle, -kQuarterTurn);
        painter.drawPath(arc);
        along += arcLength;
    };
    const auto side = [&](const QLineF &line) {
        piece.setDashOffset(along / width);
        painter.setPen(piece);
        painter.drawLine(line);
        along += line.length();
    };
    const double left = box.left();
    const double top = box.top();
    const double right = box.right();
    const double bottom = box.bottom();
    corner(left, top, 2 * kQuarterTurn);
    side(QLineF(left + r, top, right - r, top));
    corner(right - diameter, top, kQuarterTurn);
    side(QLineF(right, top + r, right, bottom - r));
    corner(right - diameter, bottom - diameter, 0);
    side(QLineF(right - r, bottom, left + r, bottom));
    corner(left, bottom - diameter, 3 * kQuarterTurn);
    side(QLineF(left, bottom - r, left, top + r));
}

// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QPen;
class QRectF;

// A dashed rounded rectangle, drawn as QPainter would stroke it as one path with `pen`'s dash
// pattern and square caps, but about ten times faster: Qt's raster engine strokes a dashed
// curve through its general stroker and fills the result over the whole box, while it has a
// fast path for dashed straight lines. So the four sides are drawn as lines and only the
// corners as curves, each piece starting its dashes where the piece before left off.
class DashedFrame final
{
public:
    DashedFrame() = delete;

    // Strokes the rounded rectangle `box` with corners of `radius` (kept to half the shorter
    // side, so the corners stay round) in `pen`: its width, dash pattern and dash offset, with
    // the dashes ending as square caps end them whatever the pen's cap style; a gap the caps
    // close stays closed. The dashes start where QPainterPath::addRoundedRect's path starts, at
    // the top of the left side, and run clockwise. A pen without dashes, or one a pixel wide or
    // less, strokes the rectangle as one path.
    static void draw(QPainter &painter, const QRectF &box, double radius, const QPen &pen);
};

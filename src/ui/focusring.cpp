// SPDX-License-Identifier: MIT
#include "ui/focusring.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>

namespace {

// Draws a rounded ring over a widget while that widget has the focus. An event filter on the
// target calls follow(), which sets the ring's geometry, stacking and visibility in one place. The
// drawing itself is static, so other widgets can use it without a ring object.
constexpr qreal kRadius = 4.0;

} // namespace

FocusRing *FocusRing::attach(QWidget *target)
{
    return new FocusRing(target);
}

FocusRing::FocusRing(QWidget *target)
    : QFocusFrame(target)
    , m_target(target)
{
    setObjectName(QStringLiteral("focusRing"));
    target->installEventFilter(this);
    follow();
}

void FocusRing::paint(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The Active group keeps the ring's colour the same when the window is inactive.
    QPen pen(palette.color(QPalette::Active, QPalette::Highlight), kWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so moving the path in by half the width, 1 for a width of 2,
    // keeps the stroke inside the rectangle.
    const qreal half = kWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect).adjusted(half, half, -half, -half), kRadius, kRadius);
    painter.restore();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ChildAdded:
            follow();
            break;
        default:
            break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusRing::follow()
{
    // The ring is the target's child, so the target's own rect() is already in the right
    // coordinates.
    setGeometry(m_target->rect());
    // Above the viewport and scroll bars, which a scroll area may add later.
    raise();
    setVisible(m_target->hasFocus());
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), palette());
}

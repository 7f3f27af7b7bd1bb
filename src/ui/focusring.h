// SPDX-License-Identifier: MIT
#pragma once

#include <QFocusFrame>

class QPainter;
class QPalette;

// The keyboard focus made visible: a ring in the palette's highlight colour drawn just inside a
// widget's edges while it has the focus. A QFocusFrame, so the accessible tree leaves it out.
class FocusRing final : public QFocusFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRing)

public:
    // Puts a ring over `target` (which owns it) that shows exactly while `target` has focus.
    static FocusRing *attach(QWidget *target);
    // Draws the ring inside `rect`, for widgets that paint their own.
    static void paint(QPainter &painter, const QRect &rect, const QPalette &palette);

    static constexpr int kWidth = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *target);
    void follow();

    QWidget *m_target;
};

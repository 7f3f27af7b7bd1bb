// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <optional>

// An icon made the first time it is drawn or measured, by `make`. For icons that are dear to
// make (decoded from image files) and seldom seen, such as a bar's overflow button: building
// the bar then costs nothing for them.
class DeferredIcon final : public QIconEngine
{
public:
    explicit DeferredIcon(std::function<QIcon()> make);

    // `make`'s icon, wrapped: nothing is made until it is first drawn or measured.
    static QIcon icon(std::function<QIcon()> make);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    const QIcon &made();

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

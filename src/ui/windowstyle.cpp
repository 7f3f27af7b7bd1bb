// SPDX-License-Identifier: MIT
#include "ui/windowstyle.h"

#include "ui/deferredicon.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>

WindowStyle::WindowStyle()
    : QProxyStyle(QApplication::style())
{
}

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The option and the widget may be gone by the time the icon is first drawn: what the
    // icon depends on of them, the direction it points in, is kept.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    const QPointer<const WindowStyle> style(this);
    return DeferredIcon::icon([style, icon, direction] {
        QStyleOption pointing;
        pointing.direction = direction;
        return style ? style->QProxyStyle::standardIcon(icon, &pointing, nullptr) : QIcon();
    });
}

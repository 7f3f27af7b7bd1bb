// SPDX-License-Identifier: MIT
#include "ui/accessiblenews.h"

#include <QAccessible>
#include <QWidget>

namespace {

AccessibleNews::Listener &listener()
{
    static AccessibleNews::Listener listening;
    return listening;
}

} // namespace

void AccessibleNews::send(QAccessibleEvent *event)
{
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(event);
}

void AccessibleNews::rename(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() == name)
        return;
    // QWidget sends its own NameChanged to Qt; the listener hears of it here.
    widget->setAccessibleName(name);
    if (listener()) {
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        listener()(&event);
    }
}

void AccessibleNews::setListener(Listener listening)
{
    listener() = std::move(listening);
}

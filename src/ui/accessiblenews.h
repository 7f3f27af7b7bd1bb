// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QAccessibleEvent;
class QString;
class QWidget;

// Tells assistive technology of a change, through Qt, and a listener a test installs: Qt drops
// the events where no screen reader is active, as on the offscreen platform the tests use.
class AccessibleNews final
{
public:
    using Listener = std::function<void(QAccessibleEvent *event)>;

    AccessibleNews() = delete;

    // Hands `event` to the listener, if any, then to QAccessible::updateAccessibility.
    static void send(QAccessibleEvent *event);
    // Gives `widget` the accessible name `name` and tells of it (a NameChanged event); nothing
    // when the name is the one it has, since a screen reader announces every rename.
    static void rename(QWidget *widget, const QString &name);
    // The listener for send(); an empty one removes it. Main thread only.
    static void setListener(Listener listener);
};

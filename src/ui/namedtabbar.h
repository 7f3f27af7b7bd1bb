// SPDX-License-Identifier: MIT
#pragma once

#include <QTabBar>

// A tab bar that assistive technology knows by its own accessible name ("Transcript or log"),
// not by the current tab's text as Qt's tab bar reports it; each tab is still a child with its
// own name, selection and press action.
class NamedTabBar final : public QTabBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NamedTabBar)

public:
    // Registers the accessibility factory for NamedTabBar once.
    explicit NamedTabBar(QWidget *parent = nullptr);
    ~NamedTabBar() override;
};

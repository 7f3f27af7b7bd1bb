// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The desktop's style, as it is, with one change: the overflow buttons of the tool bar and the
// menu bar get their icons when first shown. Qt's styles decode those icons from image files
// when each bar is built, though a bar shows its overflow button only when it is too short
// for its items; the decoding was a twentieth of the window's start.
class WindowStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowStyle)

public:
    // Wraps the application's current style (taking it over, as QProxyStyle does); install
    // it with QApplication::setStyle() before the first widget is made, since setting a style
    // polishes every widget again.
    WindowStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
};

#include "ui/linkbutton.h"

LinkButton::LinkButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Underlined under the pointer and while focused, so keyboard users see where they are.
    setStyleSheet(QStringLiteral(
        "LinkButton { border: none; padding: 0px; background: transparent; color: palette(link); }"
        "LinkButton:hover, LinkButton:focus { text-decoration: underline; }"
        "LinkButton:disabled { color: palette(mid); }"));
}

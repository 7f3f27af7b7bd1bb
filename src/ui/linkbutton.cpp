// SPDX-License-Identifier: MIT
#include "ui/linkbutton.h"

#include "ui/focusring.h"

#include <QKeyEvent>
#include <QPainter>

LinkButton::LinkButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Underlined under the pointer and while focused; the padding leaves room for the focus ring.
    setStyleSheet(
        QStringLiteral("LinkButton { border: none; padding: 2px 4px; background: transparent; color: palette(link); }"
                       "LinkButton:hover, LinkButton:focus { text-decoration: underline; }"
                       "LinkButton:disabled { color: palette(mid); }"));
}

void LinkButton::keyPressEvent(QKeyEvent *event)
{
    // A link has no default-button role to lose: Return means "follow it".
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void LinkButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect(), palette());
}

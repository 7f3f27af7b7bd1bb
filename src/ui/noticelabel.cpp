// SPDX-License-Identifier: MIT
#include "ui/noticelabel.h"

#include "ui/noticelabelaccessible.h"

NoticeLabel::NoticeLabel(QWidget *parent)
    : QLabel(parent)
{
    NoticeLabelAccessible::install();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    hide();
}

NoticeLabel::~NoticeLabel() = default;

void NoticeLabel::showMessage(const QString &message)
{
    // A screen reader speaks a notification as it comes into view: one already shown goes
    // first, so that a second message, or the same one again, is spoken too.
    if (isVisible())
        hide();
    setText(message);
    show();
}

void NoticeLabel::clearMessage()
{
    if (isHidden())
        return;
    hide();
    clear();
}

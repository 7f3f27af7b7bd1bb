// SPDX-License-Identifier: MIT
#include "ui/filedrag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

// Turns a left press on a button into a file drag by filtering the button's mouse events. The
// press notes its position, a long enough move starts the drag, and the release resets both flags.
// The filter swallows only the move that starts a drag and the release after it; the rest reaches
// the button as usual. The filter is the button's child and is deleted with it.
FileDrag::FileDrag(QAbstractButton *button)
    : QObject(button)
    , m_button(button)
{
    button->installEventFilter(this);
}

void FileDrag::attach(QAbstractButton *button)
{
    new FileDrag(button);
}

QMimeData *FileDrag::mimeData(const QUrl &file)
{
    auto *data = new QMimeData;
    data->setUrls({file});
    data->setText(file.isLocalFile() ? file.toLocalFile() : file.toString());
    return data;
}

bool FileDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_button)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_dragged = false;
            m_pressPos = mouse->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_pressed || m_dragged || !mouse->buttons().testFlag(Qt::LeftButton))
            return false;
        // With a drag distance of 10, a move of 6 across and 4 down adds up to 10 and starts the
        // drag.
        if ((mouse->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Without a valid URL m_dragged stays false, so the release still counts as a click.
        const QUrl file = m_button->property("url").toUrl();
        if (!file.isValid() || file.isEmpty())
            return false;
        // Set before the drag runs, because exec() returns only when the drag is over and events
        // may arrive meanwhile.
        m_dragged = true;
        startDrag(file);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool dragged = m_dragged;
        m_pressed = false;
        m_dragged = false;
        return dragged;
    }
    default:
        return false;
    }
}

void FileDrag::startDrag(const QUrl &file)
{
    // The button lets go first: the drag takes the mouse, and the release may never reach it.
    m_button->setDown(false);
    auto *drag = new QDrag(m_button);
    drag->setMimeData(mimeData(file));
    const QIcon icon = m_button->icon();
    if (!icon.isNull())
        drag->setPixmap(icon.pixmap(m_button->iconSize()));
    drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}

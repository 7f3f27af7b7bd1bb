// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>

class QAbstractButton;
class QMimeData;
class QUrl;

// Lets a button that stands for a file be dragged out as that file: a press on it that moves
// past the platform's drag distance starts a drag of the file (text/uri-list) to a file
// manager, an editor or a mail. A press released without moving is the button's click as
// before; a drag never also clicks it.
class FileDrag final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileDrag)

public:
    // Follows `button`'s mouse and lives as long as it. The file is the button's "url" property
    // at the time of the press; a button without a valid one drags nothing.
    static void attach(QAbstractButton *button);
    // What a drag of `file` carries: the file's URL (text/uri-list) and its path as plain text,
    // for targets that take only text. The caller owns it.
    static QMimeData *mimeData(const QUrl &file);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FileDrag(QAbstractButton *button);
    void startDrag(const QUrl &file);

    QAbstractButton *m_button;
    QPoint m_pressPos;
    bool m_pressed = false;
    // The press became a drag: its release is not a click.
    bool m_dragged = false;
};

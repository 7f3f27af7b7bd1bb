// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A message under an input field that stays until the next input clears it: a folder without
// media, a text that is not a link. Assistive technology sees it as a notification whose name
// and text are the message, and is told each time one appears, also the same one again.
class NoticeLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoticeLabel)

public:
    explicit NoticeLabel(QWidget *parent = nullptr);
    ~NoticeLabel() override;

    // Shows `message` (plain text, wrapped to the width) and announces it.
    void showMessage(const QString &message);
    // Hides the message; nothing happens when none is shown.
    void clearMessage();
};

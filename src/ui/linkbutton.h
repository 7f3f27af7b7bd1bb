// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A button drawn as a hyperlink: link-coloured text, no bezel, still reachable with Tab. The
// focused one is ringed and underlined, and Return or Enter presses it as Space does.
class LinkButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkButton)

public:
    explicit LinkButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

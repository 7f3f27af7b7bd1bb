// SPDX-License-Identifier: MIT
#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in rows from the left, each at its size hint, starting a new row where
// the next item would not fit; the rows' height follows from the width it is given. For rows
// of buttons that must stay whole in a narrow pane. An item wider than a row is given the
// row's width, never less than its minimum size.
class FlowLayout final : public QLayout
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlowLayout)

public:
    // `spacing` goes between items and between rows.
    explicit FlowLayout(QWidget *parent, int spacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // The widest item's minimum: the layout can wrap down to it.
    QSize minimumSize() const override;
    // Every item on one row.
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (only measures when `apply` is false); returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
};

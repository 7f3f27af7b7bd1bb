// SPDX-License-Identifier: MIT
#include "ui/flowlayout.h"

#include <QWidget>

#include <algorithm>

// Lays out items in wrapping rows. Measuring for a width and placing in a rectangle both run
// through arrange(), so the height promised matches the rows that are then laid out. The layout
// owns the items in its list until takeAt() hands one out, and items that report themselves empty
// take no room or spacing.
FlowLayout::FlowLayout(QWidget *parent, int spacing)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

FlowLayout::~FlowLayout()
{
    // takeAt() gives up ownership and returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        // Width may shrink to the item's minimum, but arrange() gives each item its hinted height,
        // so the hint counts for the height.
        if (!item->isEmpty())
            size = size.expandedTo(QSize(item->minimumSize().width(), item->sizeHint().height()));
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Spacing goes only between items: three items 50 wide with spacing 8 add up to 50, 108,
        // then 166.
        width += (width > 0 ? spacing() : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.left();
    int y = area.top();
    int rowHeight = 0;
    bool rowEmpty = true;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // An item wider than the whole row gets the row, down to its own minimum.
        QSize hint = item->sizeHint();
        // In a row 200 wide, an item hinted at 300 gets 200 if its minimum is 120, but 250 if its
        // minimum is 250.
        hint.setWidth(std::max(std::min(hint.width(), area.width()), item->minimumSize().width()));
        // QRect::right() is the last pixel inside, hence the + 1. In a row 100 wide with x at 50
        // and spacing 10, an item 40 wide still fits and one of 41 wraps. An empty row never
        // wraps, so an oversized item leaves no blank row above it.
        if (!rowEmpty && x + spacing() + hint.width() > area.right() + 1) {
            x = area.left();
            y += rowHeight + spacing();
            rowHeight = 0;
            rowEmpty = true;
        }
        if (!rowEmpty)
            x += spacing();
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width();
        rowHeight = std::max(rowHeight, hint.height());
        rowEmpty = false;
    }
    const QMargins margins = contentsMargins();
    return y + rowHeight - area.top() + margins.top() + margins.bottom();
}

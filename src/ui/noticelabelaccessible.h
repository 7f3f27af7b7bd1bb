// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class NoticeLabel;

// A NoticeLabel as assistive technology sees it: a notification named by its message, whose
// text can be read as text.
class NoticeLabelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit NoticeLabelAccessible(NoticeLabel *label);
    Q_DISABLE_COPY_MOVE(NoticeLabelAccessible)

    // Registers the factory once; every NoticeLabel calls it.
    static void install();

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString message() const;
};

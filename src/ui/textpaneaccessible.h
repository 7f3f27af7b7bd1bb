// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

// Declares the adapter between a TextPane and Qt's accessibility framework. It joins the general
// widget interface with the text interface, and the methods taking offsets or points pass them on
// to the pane. The pane holds all the state, so answers follow its current contents.
class TextPane;

// Lets screen readers read a TextPane: a read-only, multi-line text with a selection.
class TextPaneAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TextPaneAccessible(TextPane *pane);
    Q_DISABLE_COPY_MOVE(TextPaneAccessible)

    // Registers the factory once; every TextPane calls it.
    static void install();

    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The pane has at most one selection, so only index 0 is meaningful; another index, or no
    // selection, gives 0 for both offsets.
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
    // The cast relies on the constructor, which accepts nothing but a TextPane.
    TextPane *pane() const;
};

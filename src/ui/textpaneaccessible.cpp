// SPDX-License-Identifier: MIT
#include "ui/textpaneaccessible.h"

#include "ui/textpane.h"

#include <QScrollBar>

#include <algorithm>

namespace {

// Answers Qt's accessibility queries about a TextPane from the pane's own text, selection and
// geometry. install() hands Qt the factory below, which wraps a pane in an adapter; Qt reaches the
// text methods through interface_cast(). The adapter keeps no copy of text or selection: each
// query goes to the pane through pane(). Offsets are indexes into the pane's text(), while points
// and rectangles are converted between screen and viewport coordinates.
QAccessibleInterface *textPaneFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TextPane") && object && object->isWidgetType())
        return new TextPaneAccessible(static_cast<TextPane *>(object));
    // Null tells Qt that this factory does not handle the object, so others get their turn.
    return nullptr;
}

} // namespace

// The role is that of an editable text; state() adds readOnly to say that the user cannot type
// into it.
TextPaneAccessible::TextPaneAccessible(TextPane *pane)
    : QAccessibleWidget(pane, QAccessible::EditableText)
{
}

void TextPaneAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(textPaneFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessible::State TextPaneAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void *TextPaneAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the text interface is the second base class, so its address differs from
    // `this`, and a void pointer would not be adjusted later.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextPaneAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !pane()->hasSelection())
        return;
    *startOffset = int(pane()->selectionStart());
    *endOffset = int(pane()->selectionEnd());
}

int TextPaneAccessible::selectionCount() const
{
    return pane()->hasSelection() ? 1 : 0;
}

void TextPaneAccessible::addSelection(int startOffset, int endOffset)
{
    pane()->setSelection(startOffset, endOffset);
}

void TextPaneAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection at its end, so cursorPosition() stays the same: 3 to 8 becomes 8 to
    // 8, and selectionCount() drops to 0.
    if (selectionIndex == 0)
        pane()->setSelection(pane()->selectionEnd(), pane()->selectionEnd());
}

void TextPaneAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        pane()->setSelection(startOffset, endOffset);
}

int TextPaneAccessible::cursorPosition() const
{
    return int(pane()->selectionEnd());
}

void TextPaneAccessible::setCursorPosition(int position)
{
    pane()->setSelection(position, position);
}

QString TextPaneAccessible::text(int startOffset, int endOffset) const
{
    const QString all = pane()->text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
    // The clamped start is the lower bound, so a reversed range gives an empty string: for 10
    // characters, (-3, 4) yields the first four and (5, 2) nothing.
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, all.size());
    return all.mid(start, end - start);
}

int TextPaneAccessible::characterCount() const
{
    return int(pane()->text().size());
}

QRect TextPaneAccessible::characterRect(int offset) const
{
    const QRect local = pane()->characterRect(offset);
    // Checked before mapping, as an empty rectangle moved to screen coordinates would carry a
    // position that means nothing.
    if (local.isEmpty())
        return {};
    return QRect(pane()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TextPaneAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = pane()->viewport()->mapFromGlobal(point);
    // offsetAt() picks the nearest character boundary, so points outside the viewport are refused
    // first.
    if (!pane()->viewport()->rect().contains(local))
        return -1;
    return int(pane()->offsetAt(local));
}

void TextPaneAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Q_UNUSED(endIndex);
    pane()->ensureVisible(startIndex);
}

QString TextPaneAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Plain text: one run without attributes.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

TextPane *TextPaneAccessible::pane() const
{
    return static_cast<TextPane *>(widget());
}

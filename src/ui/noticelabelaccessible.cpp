// SPDX-License-Identifier: MIT
#include "ui/noticelabelaccessible.h"

#include "ui/noticelabel.h"

#include <algorithm>

namespace {

// Presents a NoticeLabel to assistive technology through Qt's accessibility framework. Once
// install() has registered the factory, Qt offers it class names and objects; it answers with an
// interface for a NoticeLabel widget and with null for anything else, which leaves that object to
// other factories. The interface keeps no copy of the message: name, text and length are read from
// the label at each call, so they follow its current text.
QAccessibleInterface *noticeLabelFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("NoticeLabel") && object && object->isWidgetType())
        return new NoticeLabelAccessible(static_cast<NoticeLabel *>(object));
    return nullptr;
}

} // namespace

NoticeLabelAccessible::NoticeLabelAccessible(NoticeLabel *label)
    : QAccessibleWidget(label, QAccessible::Notification)
{
}

void NoticeLabelAccessible::install()
{
    // A function-local static is initialised on the first call only, so later labels add no second
    // registration.
    static const bool installed = [] {
        QAccessible::installFactory(noticeLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString NoticeLabelAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return message();
    return QAccessibleWidget::text(type);
}

QAccessible::State NoticeLabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

void *NoticeLabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Callers reach the text methods through this cast. The class has two bases, so the pointer
    // must be converted to the text base before it becomes a void pointer.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The message cannot be selected: no selection, the cursor at its start.
void NoticeLabelAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    Q_UNUSED(selectionIndex);
    *startOffset = *endOffset = 0;
}

int NoticeLabelAccessible::selectionCount() const
{
    return 0;
}

void NoticeLabelAccessible::addSelection(int startOffset, int endOffset)
{
    Q_UNUSED(startOffset);
    Q_UNUSED(endOffset);
}

void NoticeLabelAccessible::removeSelection(int selectionIndex)
{
    Q_UNUSED(selectionIndex);
}

void NoticeLabelAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    Q_UNUSED(selectionIndex);
    Q_UNUSED(startOffset);
    Q_UNUSED(endOffset);
}

int NoticeLabelAccessible::cursorPosition() const
{
    return 0;
}

void NoticeLabelAccessible::setCursorPosition(int position)
{
    Q_UNUSED(position);
}

QString NoticeLabelAccessible::text(int startOffset, int endOffset) const
{
    const QString all = message();
    // The start is clamped first and then bounds the end, so the length is never negative. In a
    // message of 5 characters, 3 to 9 gives the last two, and 4 to 2 gives an empty string.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, all.size());
    return all.mid(start, end - start);
}

int NoticeLabelAccessible::characterCount() const
{
    return int(message().size());
}

QRect NoticeLabelAccessible::characterRect(int offset) const
{
    // The message is read whole; its lines are not measured one character at a time.
    Q_UNUSED(offset);
    return rect();
}

int NoticeLabelAccessible::offsetAtPoint(const QPoint &point) const
{
    return rect().contains(point) ? 0 : -1;
}

void NoticeLabelAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Q_UNUSED(startIndex);
    Q_UNUSED(endIndex);
}

QString NoticeLabelAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Plain text: one run without attributes.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QString NoticeLabelAccessible::message() const
{
    // The cast holds because the constructor accepts nothing but a NoticeLabel.
    return static_cast<const NoticeLabel *>(widget())->text();
}

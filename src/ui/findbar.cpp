// SPDX-License-Identifier: MIT
#include "ui/findbar.h"

#include "ui/style.h"
#include "ui/textpane.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace {

// Builds a row of search controls and ties it to a text pane, which does the searching and holds
// the matches. Text typed in the field goes to the pane, and the pane's searchChanged signal comes
// back to refresh the count. Opening and dismissing switch the bar's visibility, the Escape
// shortcut and the pane's search together. The field keeps its text while the bar is hidden, so
// the next opening searches for it again.
constexpr int kSpacing = 6;
// The field is wide enough for a phrase; the count takes the room its longest text needs in the
// user's language, for up to this many matches.
constexpr int kFieldWidth = 220;
constexpr qsizetype kWidestCount = 9999;

} // namespace

FindBar::FindBar(TextPane *pane, QWidget *parent)
    : QWidget(parent)
    , m_pane(pane)
    , m_field(new QLineEdit(this))
    , m_count(new QLabel(this))
    , m_previous(new QToolButton(this))
    , m_next(new QToolButton(this))
    , m_close(new QToolButton(this))
    , m_escape(new QShortcut(QKeySequence(Qt::Key_Escape), parent ? parent : this))
{
    setObjectName(QStringLiteral("findBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);

    m_field->setObjectName(QStringLiteral("findField"));
    m_field->setPlaceholderText(tr("Find in text"));
    //: The find bar's field, as a screen reader names it.
    m_field->setAccessibleName(tr("Find"));
    m_field->setClearButtonEnabled(true);
    m_field->setMaximumWidth(kFieldWidth);
    layout->addWidget(m_field, 1);

    m_count->setObjectName(QStringLiteral("findCount"));
    m_count->setTextFormat(Qt::PlainText);
    const QFontMetrics countMetrics(m_count->font());
    // Reserves room for the widest of three texts. The current match counts from zero, so
    // kWidestCount - 1 gives "9999 of 9999". It is a minimum width, so a longer count can still
    // widen the label.
    int countWidth = 0;
    for (const QString &text :
         {countText(kWidestCount - 1, kWidestCount, true), countText(-1, kWidestCount, true), countText(-1, 0, true)})
        countWidth = std::max(countWidth, countMetrics.horizontalAdvance(text));
    m_count->setMinimumWidth(countWidth);
    Style::setTextColour(m_count, Style::secondary(m_count->palette()));
    layout->addWidget(m_count);

    m_previous->setArrowType(Qt::UpArrow);
    m_previous->setToolTip(tr("Previous match (Shift+F3)"));
    m_previous->setAccessibleName(tr("Previous match"));
    m_next->setArrowType(Qt::DownArrow);
    m_next->setToolTip(tr("Next match (F3)"));
    m_next->setAccessibleName(tr("Next match"));
    //: The button that closes the find bar.
    m_close->setText(tr("Done"));
    m_close->setToolTip(tr("Close the find bar (Escape)"));
    m_close->setAccessibleName(tr("Close find"));
    for (QToolButton *button : {m_previous, m_next, m_close}) {
        button->setAutoRaise(true);
        layout->addWidget(button);
    }
    m_previous->setObjectName(QStringLiteral("findPrevious"));
    m_next->setObjectName(QStringLiteral("findNext"));
    m_close->setObjectName(QStringLiteral("findClose"));
    layout->addStretch();

    connect(m_field, &QLineEdit::textChanged, m_pane, &TextPane::setSearchText);
    connect(m_field, &QLineEdit::returnPressed, m_pane, [this] {
        // returnPressed carries no modifiers, so Shift is read from the keyboard state to choose
        // the direction.
        if (QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
            m_pane->findPrevious();
        else
            m_pane->findNext();
    });
    connect(m_previous, &QToolButton::clicked, m_pane, &TextPane::findPrevious);
    connect(m_next, &QToolButton::clicked, m_pane, &TextPane::findNext);
    connect(m_close, &QToolButton::clicked, this, &FindBar::dismiss);
    connect(m_pane, &TextPane::searchChanged, this, &FindBar::updateCount);
    // Escape closes from the field and from the text alike, and only while the bar is up.
    m_escape->setContext(Qt::WidgetWithChildrenShortcut);
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, &FindBar::dismiss);
    hide();
}

FindBar::~FindBar() = default;

QLineEdit *FindBar::field() const
{
    return m_field;
}

// A count of zero is settled first, and an unfinished search then gives an empty text instead of a
// premature "No matches". After that a negative current means that no match is current yet. For
// example, current 2 of count 12 reads "3 of 12", and current -1 of count 12 gives the plural form
// for 12.
QString FindBar::countText(qsizetype current, qsizetype count, bool complete)
{
    if (count == 0)
        return complete ? tr("No matches") : QString();
    if (current < 0)
        //: How many matches there are, before one is the current match.
        return tr("%n match(es)", nullptr, int(count));
    //: The current match and how many there are: "3 of 12".
    return tr("%1 of %2").arg(current + 1).arg(count);
}

void FindBar::open()
{
    show();
    m_escape->setEnabled(true);
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    // Passed on by hand: the field may hold the same text as last time, and then textChanged does
    // not fire, while dismiss() has cleared the pane's search.
    m_pane->setSearchText(m_field->text());
    updateCount();
}

void FindBar::dismiss()
{
    // isHidden() asks whether the bar itself was hidden, so a bar opened inside a window that is
    // not on screen still counts as open.
    if (isHidden())
        return;
    // The match must be read and selected before the search text is cleared below, since its start
    // and length come from the running search. A match at 40 for a five-character text selects 40
    // to 45.
    const qsizetype current = m_pane->currentMatch();
    if (current >= 0) {
        const qsizetype start = m_pane->matchStart(current);
        m_pane->setSelection(start, start + m_pane->searchText().size());
    }
    m_pane->setSearchText(QString());
    m_escape->setEnabled(false);
    hide();
    m_pane->setFocus(Qt::ShortcutFocusReason);
}

void FindBar::findNext()
{
    // With nothing to look for, the call only opens the bar; it does not also step to a match.
    if (isHidden() || m_field->text().isEmpty()) {
        open();
        return;
    }
    m_pane->findNext();
}

void FindBar::findPrevious()
{
    if (isHidden() || m_field->text().isEmpty()) {
        open();
        return;
    }
    m_pane->findPrevious();
}

void FindBar::updateCount()
{
    const bool searching = !m_pane->searchText().isEmpty();
    const QString text = searching ? countText(m_pane->currentMatch(), m_pane->matchCount(), m_pane->isSearchComplete())
                                   : QString();
    // The label and its accessible name change only when the text differs, so repeated search
    // signals with the same result cause no updates.
    if (m_count->text() != text) {
        m_count->setText(text);
        m_count->setAccessibleName(text);
    }
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QShortcut;
class QToolButton;
class TextPane;

// The find bar over a TextPane: the field for what to look for, "n of m" or "No matches",
// Previous, Next and Close. Typing searches at once; Return and Shift+Return go to the next
// and the previous match; Escape anywhere in `scope` (the bar's parent when none) closes it,
// leaving the current match selected in the pane.
class FindBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindBar)

public:
    // `pane` must outlive the bar.
    FindBar(TextPane *pane, QWidget *parent);
    ~FindBar() override;

    QLineEdit *field() const;
    // What the count says, in the user's language: empty while nothing is looked for (or found
    // yet), "No matches" once the whole text has none, "n of m" with a current match, "m
    // matches" before there is one.
    static QString countText(qsizetype current, qsizetype count, bool complete);

public slots:
    // Shows the bar with the field focused and its text selected, and searches for that text.
    void open();
    // Hides the bar, ends the search and gives the pane the focus, the current match selected.
    void dismiss();
    // Next and previous match; with the bar closed or empty, opens it instead.
    void findNext();
    void findPrevious();

private:
    void updateCount();

    TextPane *m_pane;
    QLineEdit *m_field;
    QLabel *m_count;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_close;
    QShortcut *m_escape;
};

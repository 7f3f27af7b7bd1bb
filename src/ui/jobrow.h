// SPDX-License-Identifier: MIT
#pragma once

#include "job/stage.h"

#include <QColor>
#include <QElapsedTimer>
#include <QStyledItemDelegate>

// Paints one row of the job list: the stage icon in its colour, the title shortened in the
// middle, a small progress bar while the job is active (busy when it has no value) and the
// stage label, red for a failure. A job whose transcript loops has a warning mark at the row's
// end, the warning its tooltip.
class JobRow final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JobRow)

public:
    explicit JobRow(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The warning as the tooltip of the warning mark; elsewhere the row's own tooltip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Where the warning mark of the row in `rowRect` is drawn.
    static QRect warningMarkRect(const QRect &rowRect);

    // The symbol and colour of a stage's icon; the stages without a colour of their own take
    // the palette's secondary colour.
    static QString symbol(Stage::Kind kind);
    static QColor colour(Stage::Kind kind, const QPalette &palette);

    // What a row draws in. On a selected row text and glyphs take Style::onSelection, except a
    // failure's glyph, which stays red on a Style::badge disc. Texts stand out from the row by
    // Style::kMinimumContrast, glyphs and the bar (from its track too) by Style::kGlyphContrast.
    struct Colours
    {
        // What the row is drawn on: the list's base, or the selection.
        QColor background;
        QColor glyph;
        // The disc behind the glyph; invalid when there is none.
        QColor badge;
        QColor title;
        QColor label;
        QColor track;
        QColor bar;
        // The warning mark of a looping transcript.
        QColor mark;
    };
    static Colours colours(Stage::Kind kind, const QPalette &palette, bool selected);

private:
    QElapsedTimer m_clock;
};

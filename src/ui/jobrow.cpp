// SPDX-License-Identifier: MIT
#include "ui/jobrow.h"

#include "ui/joblistmodel.h"
#include "ui/singleline.h"
#include "ui/style.h"
#include "ui/symbolicon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Draws job rows from the roles of the list's model and keeps nothing per row: paint reads stage,
// title, label, progress and warning afresh, takes its colours from colours() and places the
// pieces from these constants. sizeHint adds up the same constants, so a changed height or spacing
// has to suit both. The one piece of state is a clock that positions the busy bar, which therefore
// moves only when something repaints the row. Painting and the tooltip's hit test share
// warningMarkRect, so the mark responds where it is drawn.
constexpr int kVerticalInset = 3;
constexpr int kHorizontalInset = 6;
constexpr int kIconFrameWidth = 18;
constexpr int kIconSize = 16;
constexpr int kSpacing = 10;
constexpr int kLineSpacing = 3;
constexpr int kBarHeight = 4;
constexpr int kMarkSize = 14;
// How far a glyph's badge reaches beyond the glyph.
constexpr qreal kBadgeMargin = 1.5;
// The bar's track: the row's background with a little of the text colour, or on a selected
// row a little darker (or lighter) than the selection, away from the bar.
constexpr qreal kTrackShare = 0.12;
constexpr qreal kSelectedTrackShare = 0.2;
// The busy bar: a segment a third of the track wide, crossing it in this time.
constexpr qreal kBusySegment = 1.0 / 3.0;
constexpr qint64 kBusyCycleMs = 1500;

} // namespace

JobRow::JobRow(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // Started once and left running: paint needs a valid elapsed(), and busy rows painted together
    // show the same phase.
    m_clock.start();
}

QString JobRow::symbol(Stage::Kind kind)
{
    switch (kind) {
    case Stage::Kind::Queued:
        return QStringLiteral("clock");
    case Stage::Kind::Downloading:
    case Stage::Kind::DownloadingModel:
        return QStringLiteral("arrow.down.circle");
    case Stage::Kind::Converting:
        return QStringLiteral("music.note");
    case Stage::Kind::Transcribing:
        return QStringLiteral("waveform");
    case Stage::Kind::Done:
        return QStringLiteral("checkmark.circle.fill");
    case Stage::Kind::Failed:
        return QStringLiteral("exclamationmark.triangle.fill");
    case Stage::Kind::Cancelled:
        return QStringLiteral("stop.circle");
    }
    // Reached only by a number that is none of the kinds above, which is possible because paint
    // casts a plain int to the enum.
    return QStringLiteral("clock");
}

QColor JobRow::colour(Stage::Kind kind, const QPalette &palette)
{
    switch (kind) {
    case Stage::Kind::Downloading:
    case Stage::Kind::DownloadingModel:
        return Style::blue();
    case Stage::Kind::Converting:
        return Style::purple();
    case Stage::Kind::Transcribing:
        return Style::orange();
    case Stage::Kind::Done:
        return Style::green();
    case Stage::Kind::Failed:
        return Style::red();
    case Stage::Kind::Queued:
    case Stage::Kind::Cancelled:
        break;
    }
    return Style::secondary(palette);
}

JobRow::Colours JobRow::colours(Stage::Kind kind, const QPalette &palette, bool selected)
{
    const bool failed = kind == Stage::Kind::Failed;
    if (!selected) {
        constexpr Style::Surface kList = Style::Surface::Base;
        const QColor base = Style::surface(palette, kList);
        // Mixed before the bar's colour is chosen, because the bar is adjusted to stand out from
        // the track and not from the row.
        const QColor track = Style::mixed(base, palette.color(QPalette::Text), kTrackShare);
        // The values follow the member order of Colours. All members are QColor, so a member added
        // or moved there shifts these without a compile error.
        return {base,
                Style::glyphIn(colour(kind, palette), palette, kList),
                QColor(),
                palette.color(QPalette::Text),
                failed ? Style::textIn(colour(kind, palette), palette, kList) : Style::secondary(palette, kList),
                track,
                Style::legible(palette.color(QPalette::Highlight), track, Style::kGlyphContrast),
                Style::glyphIn(Style::orange(), palette, kList)};
    }
    // Coloured text and glyphs vanish on a blue selection; the red mark of a failure stays, on
    // a light disc of its own.
    const QColor selection = Style::mixed(palette.color(QPalette::Highlight), palette.color(QPalette::Highlight), 0);
    const QColor text = Style::onSelection(palette);
    // With light text black contrasts more, so the track gets darker; with dark text it gets
    // lighter. The bar takes the text colour, so moving the track the other way keeps the two
    // apart.
    const QColor awayFromText = Style::contrast(Qt::black, text) > Style::contrast(Qt::white, text) ? Qt::black
                                                                                                    : Qt::white;
    const QColor track = Style::mixed(selection, awayFromText, kSelectedTrackShare);
    // A failure's glyph is measured against the disc it sits on, not against the selection.
    const QColor glyph = failed ? Style::legible(colour(kind, palette), Style::badge(), Style::kGlyphContrast) : text;
    // The invalid QColor is what tells paint to draw no disc.
    return {selection, glyph, failed ? Style::badge() : QColor(), text, text, track, text, text};
}

QSize JobRow::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Every row keeps room for the bar, so rows do not jump when a job starts or ends.
    const QFontMetrics title(option.font);
    const QFontMetrics caption(Style::font(option.font, Style::Size::Caption));
    // With a 16 pixel title and a 13 pixel caption this is 3 + 16 + 3 + 4 + 3 + 13 + 3 = 45.
    // Without the insets paint has 39 left, exactly the block of an active row; the 32 of an
    // inactive one is centred in it.
    const int height = kVerticalInset + title.height() + kLineSpacing + kBarHeight + kLineSpacing + caption.height()
                       + kVerticalInset;
    return {kIconFrameWidth + kSpacing + title.averageCharWidth() * 10, height};
}

QRect JobRow::warningMarkRect(const QRect &rowRect)
{
    const QRect content = rowRect.adjusted(kHorizontalInset, kVerticalInset, -kHorizontalInset, -kVerticalInset);
    // QRect::right() is the last pixel inside, hence the + 1. In a row 200 wide starting at 0 the
    // content ends at pixel 193, so the mark starts at 180 and covers 180 to 193.
    return {content.right() + 1 - kMarkSize, content.center().y() - kMarkSize / 2 + 1, kMarkSize, kMarkSize};
}

bool JobRow::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                       const QModelIndex &index)
{
    const QString warning = index.data(JobListModel::LoopWarningRole).toString();
    if (event && event->type() == QEvent::ToolTip && !warning.isEmpty()
        && warningMarkRect(option.rect).contains(event->pos())) {
        // The rectangle is in the viewport's coordinates, as option.rect is, and makes the tooltip
        // disappear once the pointer leaves the mark.
        QToolTip::showText(event->globalPos(), warning, view->viewport(), warningMarkRect(option.rect));
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void JobRow::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Cleared only after initStyleOption, which fills them from the index. The style then draws
    // just the background and states such as selection, and the text is not painted twice.
    background.text.clear();
    background.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const auto kind = Stage::Kind(index.data(JobListModel::StageKindRole).toInt());
    // One line each, whatever line breaks a file name, a downloaded title or a tool's message holds.
    const QString title = singleLine(index.data(Qt::DisplayRole).toString());
    const QString label = singleLine(index.data(JobListModel::StageLabelRole).toString());
    // Kept as a variant because an invalid one means no measurable progress, which differs from
    // 0.0, a bar that is still empty.
    const QVariant progress = index.data(JobListModel::ProgressRole);
    const bool flagged = !index.data(JobListModel::LoopWarningRole).toString().isEmpty();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette &palette = option.palette;
    const Colours colours = JobRow::colours(kind, palette, selected);

    // The view uses one painter for its rows, so the pen, brush, font and render hint set below
    // must not reach the next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect content = option.rect.adjusted(kHorizontalInset, kVerticalInset, -kHorizontalInset, -kVerticalInset);

    const QRect iconFrame(content.left(), content.top(), kIconFrameWidth, content.height());
    // QRect::center() rounds down, which the + 1 makes up for: a frame over pixels 6 to 23 has its
    // centre at 14, so the icon covers 7 to 22, with one pixel free on either side.
    const QRect iconRect(iconFrame.center().x() - kIconSize / 2 + 1, iconFrame.center().y() - kIconSize / 2 + 1,
                         kIconSize, kIconSize);
    if (colours.badge.isValid()) {
        // The disc comes before the glyph, which would otherwise be covered.
        painter->setPen(Qt::NoPen);
        painter->setBrush(colours.badge);
        painter->drawEllipse(QRectF(iconRect).adjusted(-kBadgeMargin, -kBadgeMargin, kBadgeMargin, kBadgeMargin));
    }
    // Every row of a long list draws one of a few glyphs on every paint: drawn once, then copied.
    const qreal ratio = painter->device()->devicePixelRatioF();
    painter->drawPixmap(iconRect, SymbolIcon::glyphPixmap(symbol(kind), colours.glyph, iconRect.size(), ratio));

    if (flagged) {
        const QRect mark = warningMarkRect(option.rect);
        painter->drawPixmap(mark, SymbolIcon::glyphPixmap(QStringLiteral("exclamationmark.triangle.fill"), colours.mark,
                                                          mark.size(), ratio));
    }

    const int left = iconFrame.right() + 1 + kSpacing;
    // The texts end before the warning mark.
    const int right = flagged ? warningMarkRect(option.rect).left() - kSpacing : content.right();
    // In a row too narrow for icon and mark the difference is negative; zero keeps the rectangles
    // below from turning inside out.
    const int width = std::max(0, right - left);
    const QFont captionFont = Style::font(option.font, Style::Size::Caption);
    const QFontMetrics titleMetrics(option.font);
    const QFontMetrics captionMetrics(captionFont);
    const bool active = Stage::isActive(kind);
    const int blockHeight = titleMetrics.height() + kLineSpacing + captionMetrics.height()
                            + (active ? kBarHeight + kLineSpacing : 0);
    // From here y moves down past each part drawn, so the label's place depends on whether a bar
    // came before it.
    int y = content.top() + (content.height() - blockHeight) / 2;

    painter->setFont(option.font);
    painter->setPen(colours.title);
    // Cut in the middle, a long file name keeps both its beginning and its extension.
    painter->drawText(QRect(left, y, width, titleMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      titleMetrics.elidedText(title, Qt::ElideMiddle, width));
    y += titleMetrics.height() + kLineSpacing;

    if (active) {
        const QRectF track(left, y, width, kBarHeight);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colours.track);
        painter->drawRoundedRect(track, kBarHeight / 2.0, kBarHeight / 2.0);
        QRectF chunk = track;
        const double value = progress.isValid() ? progress.toDouble() : 0.0;
        // The same test as in JobListModel's showsBusyBar and updateBusy; if they differed,
        // busyRows would name other rows than those drawn busy. It also keeps NaN away from the
        // clamp, which turns 1.3 into a full bar and -0.2 into none.
        if (progress.isValid() && std::isfinite(value)) {
            chunk.setWidth(track.width() * std::clamp(value, 0.0, 1.0));
        } else {
            const qreal phase = qreal(m_clock.elapsed() % kBusyCycleMs) / kBusyCycleMs;
            const qreal segment = track.width() * kBusySegment;
            // The segment starts just left of the track and ends just right of it, so the jump
            // back to the start is not seen. On a track 300 wide from 34 the segment is 100 wide;
            // after 750 ms the phase is 0.5 and x is 34 - 100 + 0.5 * 400 = 134, the middle third.
            const qreal x = track.left() - segment + phase * (track.width() + segment);
            // Cuts off what lies outside the track, so the segment slides in and out at the ends.
            chunk = QRectF(x, track.top(), segment, track.height()).intersected(track);
        }
        painter->setBrush(colours.bar);
        // Nothing is left to draw at zero progress or while the busy segment is wholly outside the
        // track.
        if (chunk.width() > 0)
            painter->drawRoundedRect(chunk, kBarHeight / 2.0, kBarHeight / 2.0);
        y += kBarHeight + kLineSpacing;
    }

    painter->setFont(captionFont);
    painter->setPen(colours.label);
    painter->drawText(QRect(left, y, width, captionMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      captionMetrics.elidedText(label, Qt::ElideRight, width));
    painter->restore();
}

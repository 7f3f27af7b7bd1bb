// SPDX-License-Identifier: MIT
#include "ui/dropzone.h"

#include "ui/dashedframe.h"
#include "ui/style.h"
#include "ui/symbolicon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box's height, unless its texts need more: a translation may wrap them to more lines.
constexpr int kHeight = 84;
constexpr qreal kCornerRadius = 12.0;
constexpr qreal kStrokeWidth = 2.0;
// Dash pattern 7 on, 5 off, in units of the stroke width.
constexpr qreal kDashOn = 7.0 / kStrokeWidth;
constexpr qreal kDashOff = 5.0 / kStrokeWidth;
constexpr qreal kIdleStrokeOpacity = 0.5;
constexpr qreal kTargetedFillOpacity = 0.08;
constexpr int kContentInset = 20;
// Room between the wrapped texts and the dashed line when they make the box taller.
constexpr int kVerticalInset = 8;
constexpr int kContentSpacing = 14;
constexpr int kTextSpacing = 4;
constexpr int kIconSize = 30;

} // namespace

DropZone::DropZone(QWidget *parent)
    : QWidget(parent)
    , m_icon(new QLabel(this))
    , m_subtitle(new QLabel(this))
    , m_choose(new QPushButton(tr("Choose Files\u2026"), this))
    , m_chooseFolder(new QPushButton(tr("Choose Folder\u2026"), this))
{
    setMinimumHeight(kHeight);
    // As tall as its texts need at its width, wrapped: a fixed policy would hold it to the
    // height they take at its preferred width, and cut their last line on a narrow window.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kContentInset, kVerticalInset, kContentInset, kVerticalInset);
    layout->setSpacing(kContentSpacing);
    m_icon->setFixedSize(kIconSize, kIconSize);
    //: The drop box's picture, as a screen reader names it.
    m_icon->setAccessibleName(tr("Media files"));
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(kTextSpacing);
    auto *title = new QLabel(tr("Drop video or audio files here"), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    m_subtitle->setObjectName(QStringLiteral("dropSubtitle"));
    Style::setTextColour(m_subtitle, Style::secondary(m_subtitle->palette()));
    // On a narrow window the texts wrap rather than push the buttons out of sight.
    for (QLabel *text : {title, m_subtitle}) {
        text->setWordWrap(true);
        text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    texts->addStretch();
    texts->addWidget(title);
    texts->addWidget(m_subtitle);
    texts->addStretch();
    layout->addLayout(texts, 1);
    m_choose->setAccessibleName(m_choose->text());
    m_choose->setAutoDefault(false);
    layout->addWidget(m_choose, 0, Qt::AlignVCenter);
    m_chooseFolder->setAccessibleName(m_chooseFolder->text());
    m_chooseFolder->setAutoDefault(false);
    layout->addWidget(m_chooseFolder, 0, Qt::AlignVCenter);
    updateIcon();
}

void DropZone::setTargeted(bool targeted)
{
    // A repeated call with the same state makes no new pixmap and no repaint.
    if (targeted == m_targeted)
        return;
    m_targeted = targeted;
    updateIcon();
    update();
}

bool DropZone::isTargeted() const
{
    return m_targeted;
}

QPushButton *DropZone::chooseButton() const
{
    return m_choose;
}

QPushButton *DropZone::chooseFolderButton() const
{
    return m_chooseFolder;
}

void DropZone::setEngineName(const QString &name)
{
    //: %1 is the speech engine's name, such as whisper.cpp.
    m_subtitle->setText(tr("They're converted to MP3, then transcribed with %1.").arg(name));
}

QString DropZone::subtitle() const
{
    return m_subtitle->text();
}

void DropZone::updateIcon()
{
    // The colour is baked into the pixmap, so this has to run again whenever the state or the
    // palette changes.
    const QColor colour = m_targeted ? palette().color(QPalette::Highlight) : Style::secondary(palette());
    m_icon->setPixmap(SymbolIcon::glyph(QStringLiteral("film.stack"), colour).pixmap(kIconSize, kIconSize));
}

void DropZone::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The border needs no such step, because paintEvent() reads the palette afresh each time.
    if (event->type() == QEvent::PaletteChange)
        updateIcon();
}

void DropZone::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stroked inside the bounds: the path runs half a stroke in from the edge.
    const qreal half = kStrokeWidth / 2.0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    const QColor accent = palette().color(QPalette::Highlight);
    if (m_targeted) {
        QColor fill = accent;
        fill.setAlphaF(kTargetedFillOpacity);
        QPainterPath path;
        path.addRoundedRect(box, kCornerRadius, kCornerRadius);
        painter.fillPath(path, fill);
    }
    QColor stroke = accent;
    if (!m_targeted) {
        stroke = Style::secondary(palette());
        stroke.setAlphaF(stroke.alphaF() * kIdleStrokeOpacity);
    }
    QPen pen(stroke, kStrokeWidth);
    pen.setDashPattern({kDashOn, kDashOff});
    DashedFrame::draw(painter, box, kCornerRadius, pen);
}

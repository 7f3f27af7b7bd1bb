// SPDX-License-Identifier: MIT
#include "ui/deferredicon.h"

#include <utility>

// Wraps a factory function in an icon engine: each call that needs the picture goes through
// made(), while key() and clone() leave the factory alone.
DeferredIcon::DeferredIcon(std::function<QIcon()> make)
    : m_make(std::move(make))
{
}

QIcon DeferredIcon::icon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIcon(std::move(make)));
}

void DeferredIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIcon::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return made().pixmap(size, mode, state);
}

QSize DeferredIcon::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return made().actualSize(size, mode, state);
}

QList<QSize> DeferredIcon::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return made().availableSizes(mode, state);
}

QIconEngine *DeferredIcon::clone() const
{
    auto *copy = new DeferredIcon(m_make);
    // A clone taken after the first use shares the icon already made; one taken earlier runs the
    // factory for itself.
    copy->m_icon = m_icon;
    return copy;
}

QString DeferredIcon::key() const
{
    return QStringLiteral("quorvel-deferred");
}

const QIcon &DeferredIcon::made()
{
    // A null icon from the factory counts as made too, so it isn't asked again.
    if (!m_icon)
        m_icon = m_make();
    return *m_icon;
}

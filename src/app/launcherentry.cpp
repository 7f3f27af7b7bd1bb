// SPDX-License-Identifier: MIT
#include "app/launcherentry.h"

#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>

namespace {

// Turns progress and a count into D-Bus signals for the launcher icon. Values pass through
// update(), which limits them and drops repeats, to send(), which records them as the last state
// and emits them. The destructor reads that state to decide whether a clearing signal is needed.
const QString kPath = QStringLiteral("/io/github/quorvel/LauncherEntry");
const QString kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");

} // namespace

LauncherEntry::LauncherEntry(const QDBusConnection &bus, const QString &desktopFileId, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_appUri(appUri(desktopFileId))
{
}

LauncherEntry::~LauncherEntry()
{
    if (m_progress || m_count > 0)
        send(std::nullopt, 0);
}

QString LauncherEntry::appUri(const QString &desktopFileId)
{
    return QStringLiteral("application://") + desktopFileId + QStringLiteral(".desktop");
}

void LauncherEntry::update(std::optional<double> progress, qint64 count)
{
    if (progress)
        progress = std::clamp(*progress, 0.0, 1.0);
    // A count of -3 becomes 0, which hides the badge.
    count = std::max<qint64>(0, count);
    // No progress and a count of 0 equal the members' initial values, so without m_sentOnce a
    // first such call would be dropped.
    if (m_sentOnce && progress == m_progress && count == m_count)
        return;
    send(progress, count);
}

void LauncherEntry::send(std::optional<double> progress, qint64 count)
{
    // Recorded before the connection check: without a bus, repeated values still stop in update().
    m_sentOnce = true;
    m_progress = progress;
    m_count = count;
    if (!m_bus.isConnected())
        return;
    QVariantMap properties;
    properties.insert(QStringLiteral("progress"), progress.value_or(0.0));
    properties.insert(QStringLiteral("progress-visible"), progress.has_value());
    properties.insert(QStringLiteral("count"), QVariant::fromValue<qint64>(count));
    properties.insert(QStringLiteral("count-visible"), count > 0);
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("Update"));
    signal << m_appUri << properties;
    m_bus.send(signal);
}

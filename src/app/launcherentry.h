// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

// The launcher icon's progress bar and count badge, through the Update signal of
// com.canonical.Unity.LauncherEntry on a bus (GNOME's Dash to Dock, KDE's task manager and
// others listen to it). A desktop that does not listen shows nothing; nothing fails.
class LauncherEntry final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LauncherEntry)

public:
    // `desktopFileId` names the desktop entry, such as "quorvel" for quorvel.desktop.
    LauncherEntry(const QDBusConnection &bus, const QString &desktopFileId, QObject *parent = nullptr);
    // Takes the bar and the badge off the icon.
    ~LauncherEntry() override;

    // "application://quorvel.desktop" for "quorvel".
    static QString appUri(const QString &desktopFileId);
    // Shows `progress` (0 to 1; none hides the bar) and `count` (0 hides the badge). Sends
    // nothing when both are as last sent.
    void update(std::optional<double> progress, qint64 count);

private:
    void send(std::optional<double> progress, qint64 count);

    QDBusConnection m_bus;
    QString m_appUri;
    bool m_sentOnce = false;
    std::optional<double> m_progress;
    qint64 m_count = 0;
};

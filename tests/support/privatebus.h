// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>

// A dbus-daemon of a test's own, so that nothing a test sends reaches the desktop's services.
// It stops when the object goes.
class PrivateBus final
{
public:
    PrivateBus() = default;
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Starts the daemon and waits for its address: empty on success, else what went wrong
    // (the daemon missing, or no address from it in time).
    QString start();
    // The address to connect to (QDBusConnection::connectToBus); empty before start().
    QString address() const;

private:
    QProcess m_daemon;
    QString m_address;
};

// SPDX-License-Identifier: MIT
#include "privatebus.h"

#include <QTest>

namespace {

// How long the daemon may take to say its address, on a busy machine.
constexpr int kAddressMs = 10'000;

} // namespace

// Runs dbus-daemon as a child process and keeps the address it prints for address(). start() must
// have returned an empty string before address() is of use; the destructor asks the daemon to end
// and waits.
PrivateBus::~PrivateBus()
{
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

QString PrivateBus::start()
{
    // With --nofork the daemon stays this very child, so terminate() reaches it; address 1 is
    // standard output, which canReadLine() watches.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted())
        return QStringLiteral("dbus-daemon is missing (scripts/install-deps.sh installs it)");
    if (!QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, kAddressMs))
        return QStringLiteral("dbus-daemon gave no address");
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        return QStringLiteral("dbus-daemon gave an empty address");
    return {};
}

QString PrivateBus::address() const
{
    return m_address;
}

// SPDX-License-Identifier: MIT
#include "app/desktopnotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

#include <utility>

namespace {

// Shows notifications over D-Bus with one call in flight at a time. The constructor asks for the
// server's capabilities, and until that answer, as until each later one, notify() parks its
// request in m_waiting; sendWaiting() then sends it. A successful answer stores the notification's
// id with the caller's key in m_keys, and a click looks the key up there and passes it on through
// opened().
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// "default" is a click on the notification itself; "open" its button.
const QString kDefaultAction = QStringLiteral("default");
const QString kOpenAction = QStringLiteral("open");
// The server's own choice of how long the notification stays.
constexpr int kServerTimeout = -1;
// Urgency "normal" of the freedesktop notification hints.
constexpr uchar kNormalUrgency = 1;
// A notification server started on demand by the bus answers well within this.
constexpr int kCallTimeoutMs = 5000;

} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // SLOT() is matched as text at run time, so the parameter types have to follow the D-Bus
    // signal: an unsigned id and a string.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
    const QDBusMessage capabilities = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                                     QStringLiteral("GetCapabilities"));
    // A notification asked for meanwhile waits for the answer, which says how to write its body.
    m_calling = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(capabilities, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QStringList> reply = *call;
        call->deleteLater();
        // On an error the flag stays as it was, and a waiting request still goes out.
        if (!reply.isError())
            m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        sendWaiting();
    });
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::notify(Kind kind, const QString &summary, const QString &body, const QString &key)
{
    if (!m_bus.isConnected())
        return;
    const Request request{kind, summary, body, key};
    if (m_calling) {
        // There is one place to wait: if A is being sent while B and C arrive, C overwrites B and
        // only C follows.
        m_waiting = request;
        return;
    }
    send(request);
}

void DesktopNotifications::send(const Request &request)
{
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName());
    hints.insert(QStringLiteral("category"),
                 request.kind == Kind::Done ? QStringLiteral("transfer.complete") : QStringLiteral("transfer.error"));
    // The hint has to travel as a byte, which uchar becomes on the bus; an int would go out as
    // another type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency));
    //: A desktop notification's button: selects the job and brings the window forward.
    const QString open = tr("Open", "notification");
    // Keys and labels alternate, so these are two actions with the same label.
    const QStringList actions = {kDefaultAction, open, kOpenAction, open};
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The one shown before gives way, if the user has not closed it.
    const uint replaces = m_keys.contains(m_lastId) ? m_lastId : 0;
    // The order and types here form the call's signature; 0 as the id to replace asks for a new
    // notification.
    message << QGuiApplication::applicationDisplayName() << replaces << QGuiApplication::desktopFileName()
            << request.summary << (m_bodyMarkup ? request.body.toHtmlEscaped() : request.body) << actions << hints
            << kServerTimeout;
    m_calling = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key = request.key, replaces](QDBusPendingCallWatcher *call) {
                const QDBusPendingReply<uint> reply = *call;
                call->deleteLater();
                if (!reply.isError()) {
                    // The old id goes first because the server may return the same one: when 7
                    // replaces 7, the reverse order would delete the new entry.
                    m_keys.remove(replaces);
                    m_keys.insert(reply.value(), key);
                    m_lastId = reply.value();
                }
                sendWaiting();
            });
}

void DesktopNotifications::sendWaiting()
{
    // Cleared before sending, since send() sets it again for its own call.
    m_calling = false;
    if (const std::optional<Request> next = std::exchange(m_waiting, std::nullopt))
        send(*next);
}

void DesktopNotifications::actionInvoked(uint id, const QString &action)
{
    const auto found = m_keys.constFind(id);
    // An id that is not in m_keys, such as another program's, is ignored, as is an unknown action.
    if (found == m_keys.constEnd() || (action != kDefaultAction && action != kOpenAction))
        return;
    emit opened(*found);
}

void DesktopNotifications::notificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    // Once the last notification's id is gone, send() no longer tries to replace it.
    m_keys.remove(id);
}

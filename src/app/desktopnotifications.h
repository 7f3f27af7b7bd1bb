// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

// Desktop notifications through the freedesktop org.freedesktop.Notifications service on a
// bus: a summary, a body and an "Open" action, the latest one taking the place of ours still
// shown so that a batch ending while the user is away leaves one bubble. Where no server
// answers (no bus, no service, an error) nothing shows and nothing fails.
class DesktopNotifications final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopNotifications)

public:
    enum class Kind { Done, Failed };

    explicit DesktopNotifications(const QDBusConnection &bus, QObject *parent = nullptr);
    ~DesktopNotifications() override;

    // Shows a notification; `key` comes back in opened() when the user opens it (its button or
    // a click on it). Plain text: markup in `body` is shown as the characters it is made of.
    // Returns at once.
    void notify(Kind kind, const QString &summary, const QString &body, const QString &key);

signals:
    void opened(const QString &key);

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    struct Request
    {
        Kind kind;
        QString summary;
        QString body;
        QString key;
    };

    void send(const Request &request);
    // The call under way has ended: the one waiting goes.
    void sendWaiting();

    QDBusConnection m_bus;
    // The server reads the body as markup (most do): it is escaped.
    bool m_bodyMarkup = true;
    // Our notifications still shown, by the server's id, with their keys.
    QHash<uint, QString> m_keys;
    uint m_lastId = 0;
    // One call at a time, so that the next knows the id it replaces; of those that come
    // meanwhile only the latest is kept, as it would replace the others at once.
    bool m_calling = false;
    std::optional<Request> m_waiting;
};

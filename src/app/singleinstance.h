// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLocalServer;
class QLocalSocket;

// One Quorvel per user: the first launch listens on a private local socket; a later launch
// hands its files to it and ends. A socket left behind by a crashed instance is taken over.
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    enum class Role {
        // This process is the instance and now listens for others.
        Primary,
        // A running instance took the files; this process should end.
        HandedOver,
        // A running instance accepted the connection but never acknowledged the files.
        Unanswered,
    };

    // The socket, named after the user id, in the user's private folder (the runtime folder,
    // else one of the user's own under the temporary folder); empty when there is none.
    static QString defaultServerName();

    explicit SingleInstance(QString serverName, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Hands `absolutePaths` to the running instance, or becomes the instance. An instance that
    // cannot listen still runs, alone, as does one whose server name is not an absolute path.
    Role start(const QStringList &absolutePaths);

    const QString &serverName() const;
    bool isListening() const;

    // The message a launch sends: a fixed first line, then the paths as one JSON array line.
    static QByteArray encode(const QStringList &absolutePaths);
    // The paths of a well-formed message; nothing for anything else (wrong first line, invalid
    // UTF-8, not a list of absolute paths, trailing data, oversized).
    static std::optional<QStringList> decode(const QByteArray &message);

signals:
    // Paths handed over by a later launch, possibly none (then it only asks to be shown).
    void filesReceived(const QStringList &absolutePaths);

private:
    enum class HandOver { Delivered, NoInstance, Unanswered };

    HandOver handOver(const QStringList &absolutePaths) const;
    bool listen();
    void acceptConnections();
    void readMessage(QLocalSocket *socket);

    QString m_serverName;
    QLocalServer *m_server = nullptr;
};

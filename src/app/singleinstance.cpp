// SPDX-License-Identifier: MIT
#include "app/singleinstance.h"

#include "desktop/privatefolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStringDecoder>
#include <QTimer>

#include <unistd.h>

#include <utility>

namespace {

const QByteArray kMagicLine = QByteArrayLiteral("quorvel-open/1\n");
const QByteArray kAcknowledgement = QByteArrayLiteral("ok\n");
constexpr char kLineFeed = '\n';
constexpr int kMessageLines = 2;
// Far more than any file manager hands over at once; a bigger message is not ours.
constexpr qint64 kMaxMessageBytes = 1024 * 1024;

constexpr int kConnectTimeoutMs = 500;
// The running instance answers from its event loop, which may be busy for a moment.
constexpr int kAcknowledgeTimeoutMs = 3000;
// A connection that does not send a whole message in this time is dropped.
constexpr int kIdleConnectionMs = 5000;
// Two launches at the same moment take turns deciding which one becomes the instance.
constexpr int kLockTimeoutMs = 3000;

} // namespace

QString SingleInstance::defaultServerName()
{
    // Never a bare name: that would put the socket in the shared temporary folder, where
    // another user could listen first and be sent our paths.
    const std::optional<QString> folder = PrivateFolder::path(QStringLiteral("quorvel-instance"));
    if (!folder)
        return {};
    return QDir(*folder).filePath(QStringLiteral("quorvel-") + QString::number(::getuid()));
}

SingleInstance::SingleInstance(QString serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(std::move(serverName))
{
}

SingleInstance::~SingleInstance() = default;

const QString &SingleInstance::serverName() const
{
    return m_serverName;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

SingleInstance::Role SingleInstance::start(const QStringList &absolutePaths)
{
    // A bare name would be a socket in the shared temporary folder; without a folder of our
    // own this process runs alone.
    if (!QDir::isAbsolutePath(m_serverName)) {
        qWarning("quorvel: %s",
                 qPrintable(tr("no private folder for the instance socket; files opened later start another window")));
        return Role::Primary;
    }
    QLockFile lock(m_serverName + QStringLiteral(".lock"));
    // Without the lock (a folder we cannot write), deciding alone is the best there is.
    const bool locked = lock.tryLock(kLockTimeoutMs);

    Role role = Role::Primary;
    switch (handOver(absolutePaths)) {
    case HandOver::Delivered:
        role = Role::HandedOver;
        break;
    case HandOver::Unanswered:
        role = Role::Unanswered;
        break;
    case HandOver::NoInstance:
        if (!listen())
            //: %1 is the socket's path.
            qWarning("quorvel: %s",
                     qPrintable(tr("cannot listen on %1; files opened later start another window").arg(m_serverName)));
        break;
    }
    if (locked)
        lock.unlock();
    return role;
}

SingleInstance::HandOver SingleInstance::handOver(const QStringList &absolutePaths) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return HandOver::NoInstance;

    socket.write(encode(absolutePaths));
    const QDeadlineTimer deadline(kAcknowledgeTimeoutMs);
    while (socket.bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
    while (!socket.canReadLine() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    if (socket.canReadLine() && socket.readLine() == kAcknowledgement)
        return HandOver::Delivered;
    return HandOver::Unanswered;
}

bool SingleInstance::listen()
{
    // Nobody answered, so whatever is at the name is left over from a crashed instance.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return m_server->listen(m_serverName);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        QTimer::singleShot(kIdleConnectionMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void SingleInstance::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() > kMaxMessageBytes) {
        socket->abort();
        return;
    }
    const QByteArray buffered = socket->peek(socket->bytesAvailable());
    if (buffered.count(kLineFeed) < kMessageLines)
        return;

    const std::optional<QStringList> paths = decode(socket->readAll());
    if (!paths) {
        socket->abort();
        return;
    }
    socket->write(kAcknowledgement);
    socket->flush();
    socket->disconnectFromServer();
    emit filesReceived(*paths);
}

QByteArray SingleInstance::encode(const QStringList &absolutePaths)
{
    const QByteArray list = QJsonDocument(QJsonArray::fromStringList(absolutePaths)).toJson(QJsonDocument::Compact);
    return kMagicLine + list + kLineFeed;
}

std::optional<QStringList> SingleInstance::decode(const QByteArray &message)
{
    // The first line's own line feed is not the end of a list line.
    if (message.size() > kMaxMessageBytes || message.size() <= kMagicLine.size() || !message.startsWith(kMagicLine)
        || !message.endsWith(kLineFeed))
        return std::nullopt;
    const QByteArray list = message.sliced(kMagicLine.size(), message.size() - kMagicLine.size() - 1);
    if (list.contains(kLineFeed))
        return std::nullopt;

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(list);
    if (utf8.hasError())
        return std::nullopt;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;

    QStringList paths;
    const QJsonArray array = document.array();
    paths.reserve(array.size());
    for (const QJsonValue &value : array) {
        if (!value.isString())
            return std::nullopt;
        const QString path = value.toString();
        if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar::Null))
            return std::nullopt;
        paths.append(path);
    }
    return paths;
}

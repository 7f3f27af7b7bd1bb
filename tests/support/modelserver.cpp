// SPDX-License-Identifier: MIT
#include "modelserver.h"

#include "testpaths.h"

#include <QRegularExpression>

namespace {

// Runs a Python server as a child process and reads what it prints. The constructor blocks until
// the port line arrives; later output gathers in m_pending until requests() splits it into lines,
// and the destructor ends the process.
constexpr int kServerStartMs = 10'000;
// The server logs a request before it answers, so once an answer is in, its line is in the
// pipe: this only bounds the last, empty read.
constexpr int kDrainMs = 100;

} // namespace

ModelServer::ModelServer(const QString &folder)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-u"), TestPaths::standIn(QStringLiteral("modelserver.py")),
                     QStringLiteral("--directory"), folder});
    // The pattern ends in a newline so that a port read halfway, such as 81 of 8123, does not
    // match yet.
    const QRegularExpression portLine(QStringLiteral(R"(^port (\d+)\n)"));
    // The time limit holds for one wait, not the whole loop; when a wait fails, m_port stays 0.
    while (m_port == 0 && m_process.waitForReadyRead(kServerStartMs)) {
        m_pending += m_process.readAllStandardOutput();
        const QRegularExpressionMatch match = portLine.match(QString::fromUtf8(m_pending));
        if (match.hasMatch()) {
            m_port = match.captured(1).toInt();
            m_pending.remove(0, match.capturedLength(0));
        }
    }
}

ModelServer::~ModelServer()
{
    m_process.kill();
    m_process.waitForFinished(kServerStartMs);
}

bool ModelServer::isRunning() const
{
    return m_port != 0;
}

QUrl ModelServer::base(const QString &knobs) const
{
    QString url = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
    if (!knobs.isEmpty())
        url += u'/' + knobs;
    return QUrl(url);
}

QStringList ModelServer::requests()
{
    while (m_process.waitForReadyRead(kDrainMs))
        m_pending += m_process.readAllStandardOutput();
    m_pending += m_process.readAllStandardOutput();
    qsizetype end = 0;
    // An unfinished last line stays in m_pending for the next call.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        m_requests.append(QString::fromUtf8(m_pending.left(end)));
        m_pending.remove(0, end + 1);
    }
    return m_requests;
}

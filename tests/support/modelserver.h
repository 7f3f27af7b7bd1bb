// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

// tests/standins/modelserver.py on 127.0.0.1 and a free port, serving `folder`, for model
// fetches: byte ranges, and knobs in the path (redirect, norange, cut=N, stall=N, corrupt,
// status=N, endless, gzip, badstart, badtotal, slow=N; see the script).
class ModelServer final
{
public:
    explicit ModelServer(const QString &folder);
    ~ModelServer();
    ModelServer(const ModelServer &) = delete;
    ModelServer &operator=(const ModelServer &) = delete;

    bool isRunning() const;
    // The server's root, with the knobs as leading path segments: base("redirect/cut=10").
    QUrl base(const QString &knobs = {}) const;
    // The requests served so far, one "GET <path> range=<Range or -> encoding=<Accept-Encoding or ->"
    // each.
    QStringList requests();

private:
    QProcess m_process;
    int m_port = 0;
    QStringList m_requests;
    QByteArray m_pending;
};

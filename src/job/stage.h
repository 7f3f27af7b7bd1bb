// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// Where a job is in its processing. A value type; `failed` carries the message shown to the user.
class Stage final
{
public:
    enum class Kind { Queued, Downloading, DownloadingModel, Converting, Transcribing, Done, Failed, Cancelled };

    Stage(); // queued

    static Stage queued();
    static Stage downloading();
    // Fetching the engine's model file: `received` bytes so far of `total` (0 while unknown);
    // the label shows both in megabytes.
    static Stage downloadingModel(qint64 received = 0, qint64 total = 0);
    static Stage converting();
    static Stage transcribing();
    static Stage done();
    static Stage failed(const QString &message);
    static Stage cancelled();

    Kind kind() const;
    // The failure message; empty for every other stage.
    QString message() const;
    // A model download's bytes so far and its total (0 while unknown); 0 for every other stage.
    qint64 received() const;
    qint64 total() const;
    // The fixed English text shown in the job list and detail pane.
    QString label() const;

    // Downloading, downloading the model, converting or transcribing: the job is being worked on.
    bool isActive() const;
    static bool isActive(Kind kind);
    // Done, failed or cancelled.
    bool isFinished() const;

    friend bool operator==(const Stage &, const Stage &) = default;

private:
    Stage(Kind kind, QString message, qint64 received = 0, qint64 total = 0);

    Kind m_kind;
    QString m_message;
    qint64 m_received;
    qint64 m_total;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"

#include <QString>
#include <QtGlobal>

// Where a job is in its processing. A value type; `failed` carries what went wrong, whose
// sentence is made in the user's language when it is shown.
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
    // Failed for `message`: what happened, its sentence made when it is shown.
    static Stage failed(UserText message);
    // Failed with words that are not ours (a tool's line), shown as they are.
    static Stage failed(const QString &message);
    static Stage cancelled();

    Kind kind() const;
    // The failure message, made now in the installed language; empty for every other stage.
    QString message() const;
    // The failure message as what happened, for English (what programs read) or a later
    // sentence; empty for every other stage.
    const UserText &userText() const;
    // A model download's bytes so far and its total (0 while unknown); 0 for every other stage.
    qint64 received() const;
    qint64 total() const;
    // The text shown in the job list and detail pane, made now in the installed language:
    // "Transcribing…", "Downloading model… 12 MB of 547 MB", "Failed: <message>".
    QString label() const;

    // Downloading, downloading the model, converting or transcribing: the job is being worked on.
    bool isActive() const;
    static bool isActive(Kind kind);
    // Done, failed or cancelled.
    bool isFinished() const;

    // The same kind and bytes, and a failure message that reads the same in English.
    friend bool operator==(const Stage &, const Stage &);

private:
    Stage(Kind kind, UserText message, qint64 received = 0, qint64 total = 0);

    Kind m_kind;
    UserText m_message;
    qint64 m_received;
    qint64 m_total;
};

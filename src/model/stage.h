#pragma once

#include <QString>

// Where a job is in its processing. A value type; `failed` carries the message shown to the user.
class Stage final
{
public:
    enum class Kind { Queued, Downloading, Converting, Transcribing, Done, Failed, Cancelled };

    Stage(); // queued

    static Stage queued();
    static Stage downloading();
    static Stage converting();
    static Stage transcribing();
    static Stage done();
    static Stage failed(const QString &message);
    static Stage cancelled();

    Kind kind() const;
    // The failure message; empty for every other stage.
    QString message() const;
    // The fixed English text shown in the job list and detail pane.
    QString label() const;

    // Downloading, converting or transcribing: a child process works on the job.
    bool isActive() const;
    // Done, failed or cancelled.
    bool isFinished() const;

    friend bool operator==(const Stage &, const Stage &) = default;

private:
    Stage(Kind kind, QString message);

    Kind m_kind;
    QString m_message;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"

#include <QByteArray>
#include <QString>

#include <exception>

// An error of a pipeline stage that the user is meant to read. It keeps what happened as a
// UserText, so that its sentence is made in the user's language when it is shown.
class PipelineError final : public std::exception
{
public:
    explicit PipelineError(UserText message);

    // What happened, for a sentence made later (a failed stage keeps it).
    const UserText &userText() const;
    // The sentence for the user, made now in the installed language.
    QString message() const;
    // The sentence in English as UTF-8, like every error the pipeline passes on.
    const char *what() const noexcept override;

private:
    UserText m_message;
    QByteArray m_utf8;
};

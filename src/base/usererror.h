// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"

#include <QByteArray>
#include <QString>

#include <exception>

// An error the user is meant to read. It keeps what happened as a UserText, so that its
// sentence is made in the user's language when it is shown; what() is its English, as every
// error the pipeline passes on. The errors of each floor derive from it, so that one catch
// takes them all.
class UserError : public std::exception
{
public:
    explicit UserError(UserText message);

    // What happened, for a sentence made later (a failed stage keeps it).
    const UserText &userText() const;
    // The sentence for the user, made now in the installed language.
    QString message() const;
    // The sentence in English as UTF-8.
    const char *what() const noexcept override;

private:
    UserText m_message;
    QByteArray m_utf8;
};

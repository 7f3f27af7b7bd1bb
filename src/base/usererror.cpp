// SPDX-License-Identifier: MIT
#include "base/usererror.h"

#include <utility>

// Keeps the English bytes as a member, since what() returns a pointer into them; m_utf8 reads
// m_message, which must be initialised first.
UserError::UserError(UserText message)
    : m_message(std::move(message))
    , m_utf8(m_message.english().toUtf8())
{
}

const UserText &UserError::userText() const
{
    return m_message;
}

QString UserError::message() const
{
    return m_message.text();
}

const char *UserError::what() const noexcept
{
    return m_utf8.constData();
}

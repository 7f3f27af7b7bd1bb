// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"

#include <QByteArray>
#include <QString>

#include <exception>

// A child process that could not be started.
class LaunchError final : public std::exception
{
public:
    // `description` says why: the platform's words (UserText::verbatim) or a sentence of ours.
    explicit LaunchError(UserText description);

    // Why, for a sentence made later.
    const UserText &userText() const;
    // Why, made now in the installed language.
    QString description() const;
    // Why, in English as UTF-8.
    const char *what() const noexcept override;

private:
    UserText m_description;
    QByteArray m_utf8;
};

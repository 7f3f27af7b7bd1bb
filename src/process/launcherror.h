// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A child process that could not be started; the description is the platform's.
class LaunchError final : public std::exception
{
public:
    explicit LaunchError(const QString &description);

    QString description() const;
    const char *what() const noexcept override;

private:
    QByteArray m_utf8;
};

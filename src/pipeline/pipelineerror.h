// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error of a pipeline stage that the user is meant to read. Its description is the message.
class PipelineError final : public std::exception
{
public:
    explicit PipelineError(const QString &message);

    const QString &message() const;
    QString errorDescription() const;
    // The message as UTF-8, like every error the pipeline passes on.
    const char *what() const noexcept override;

private:
    QString m_message;
    QByteArray m_utf8;
};

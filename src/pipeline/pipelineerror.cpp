// SPDX-License-Identifier: MIT
#include "pipeline/pipelineerror.h"

PipelineError::PipelineError(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{
}

const QString &PipelineError::message() const
{
    return m_message;
}

QString PipelineError::errorDescription() const
{
    return m_message;
}

const char *PipelineError::what() const noexcept
{
    return m_utf8.constData();
}

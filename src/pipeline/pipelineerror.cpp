// SPDX-License-Identifier: MIT
#include "pipeline/pipelineerror.h"

#include <utility>

PipelineError::PipelineError(UserText message)
    : m_message(std::move(message))
    , m_utf8(m_message.english().toUtf8())
{
}

const UserText &PipelineError::userText() const
{
    return m_message;
}

QString PipelineError::message() const
{
    return m_message.text();
}

const char *PipelineError::what() const noexcept
{
    return m_utf8.constData();
}

// SPDX-License-Identifier: MIT
#include "engines/unknownengineerror.h"

UnknownEngineError::UnknownEngineError(const QString &id, const QStringList &known)
    : m_message(QStringLiteral("Unknown engine \"%1\": use one of %2").arg(id, known.join(QStringLiteral(", "))))
    , m_utf8(m_message.toUtf8())
{
}

const QString &UnknownEngineError::message() const
{
    return m_message;
}

const char *UnknownEngineError::what() const noexcept
{
    return m_utf8.constData();
}

// SPDX-License-Identifier: MIT
#include "process/launcherror.h"

LaunchError::LaunchError(const QString &description)
    : m_utf8(description.toUtf8())
{
}

QString LaunchError::description() const
{
    return QString::fromUtf8(m_utf8);
}

const char *LaunchError::what() const noexcept
{
    return m_utf8.constData();
}

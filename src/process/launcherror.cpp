// SPDX-License-Identifier: MIT
#include "process/launcherror.h"

#include <utility>

LaunchError::LaunchError(UserText description)
    : m_description(std::move(description))
    , m_utf8(m_description.english().toUtf8())
{
}

const UserText &LaunchError::userText() const
{
    return m_description;
}

QString LaunchError::description() const
{
    return m_description.text();
}

const char *LaunchError::what() const noexcept
{
    return m_utf8.constData();
}

// SPDX-License-Identifier: MIT
#include "process/taskhandle.h"

TaskHandle::TaskHandle() = default;

void TaskHandle::requestStop() const
{
    // A copy shares the stop state, so asking through it reaches every holder.
    std::stop_source shared = m_stopSource;
    shared.request_stop();
}

bool TaskHandle::stopRequested() const
{
    return m_stopSource.stop_requested();
}

std::stop_token TaskHandle::token() const
{
    return m_stopSource.get_token();
}

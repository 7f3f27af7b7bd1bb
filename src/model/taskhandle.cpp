/*
 * Wraps a std::stop_source, so a token handed out earlier also sees a later stop.
 */
#include "model/taskhandle.h"

TaskHandle::TaskHandle() = default;

void TaskHandle::requestStop()
{
    m_stopSource.request_stop();
}

bool TaskHandle::stopRequested() const
{
    return m_stopSource.stop_requested();
}

std::stop_token TaskHandle::token() const
{
    return m_stopSource.get_token();
}

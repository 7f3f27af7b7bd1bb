#pragma once

#include <stop_token>

// The handle of a job's processing task. Copies share one stop state, so whoever holds a
// copy can ask the task to stop; the task itself watches token().
class TaskHandle final
{
public:
    TaskHandle();

    void requestStop() const;
    bool stopRequested() const;
    std::stop_token token() const;

private:
    std::stop_source m_stopSource;
};

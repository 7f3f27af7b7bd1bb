// SPDX-License-Identifier: MIT
#include "process/taskdrain.h"

#include <QTimer>

#include <utility>

bool TaskDrain::wait(std::function<bool()> finished)
{
    if (finished())
        return true;
    QEventLoop loop;
    m_loop = &loop;
    m_finished = std::move(finished);
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    // Input is for the program that goes on, not for the owner that is going.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_loop = nullptr;
    const bool done = m_finished();
    m_finished = {};
    return done;
}

bool TaskDrain::isWaiting() const
{
    return m_loop != nullptr;
}

void TaskDrain::taskEnded()
{
    if (m_loop && m_finished())
        m_loop->quit();
}

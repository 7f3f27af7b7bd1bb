// SPDX-License-Identifier: MIT
#include "eventwait.h"

#include <QEventLoop>
#include <QTimer>

namespace EventWait {

// A single-shot timer quits a local event loop, so events are handled meanwhile.
void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace EventWait

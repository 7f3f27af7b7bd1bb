// SPDX-License-Identifier: MIT
#include "stallmeter.h"

#include <algorithm>

namespace {
// Each tick measures the gap since the one before, takes off the timer's interval and keeps the
// largest rest; start() resets clock and maximum together.
constexpr int kIntervalMs = 1;
constexpr qint64 kNsPerMs = 1'000'000;
} // namespace

StallMeter::StallMeter(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &StallMeter::tick);
}

void StallMeter::start()
{
    m_longestNs = 0;
    m_clock.start();
    m_lastNs = 0;
    m_timer.start();
}

void StallMeter::stop()
{
    m_timer.stop();
}

double StallMeter::longestStallMs() const
{
    return double(m_longestNs) / kNsPerMs;
}

void StallMeter::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    // A gap of 6 ms counts as 5; an early tick gives a negative value, which max() drops.
    m_longestNs = std::max(m_longestNs, now - m_lastNs - kIntervalMs * kNsPerMs);
    m_lastNs = now;
}

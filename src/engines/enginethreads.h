// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <optional>

// How many threads an engine that takes a count (whisper.cpp's -t, faster-whisper's --threads)
// is given. ggml's threads wait for each other at every step, so a thread that has no core of
// its own holds all the others up (measured: with the machine's cores busy, -t 8 took 30x as
// long as -t 1): one per physical core this process may use that the load leaves idle, and no
// more than kMost.
class EngineThreads final
{
public:
    EngineThreads() = delete;

    // The most threads an engine gets, however many cores there are.
    static constexpr int kMost = 8;
    // The count when the cores cannot be told apart: whisper.cpp's own default.
    static constexpr int kUnknownTopology = 4;

    // The count for this machine now: its physical cores (physicalCores() of the CPUs this
    // process may run on, from /sys/devices/system/cpu, else /proc/cpuinfo; worked out once)
    // through forLoad() with loadFrom("/proc/loadavg"). Never fails: at least 1.
    static int count();

    // The load other programs put on the machine, from a file laid out as /proc/loadavg: the
    // smaller of the 1-minute average and the tasks runnable at this moment (less the reader).
    // The average alone still counts an engine that has just ended, which would starve the next
    // job of a queue; the moment alone can catch a short burst. Nothing when the file cannot
    // be read or parsed.
    static std::optional<double> loadFrom(const QString &loadavgPath);

    // The count for `cores` physical cores (nothing when unknown) among `usableCpus` logical
    // CPUs, with `load` runnable tasks on average (nothing when unknown): cores × the share of
    // the CPUs the load leaves idle (rounded down), at least 1, at most kMost; with unknown
    // cores, min(usable CPUs, kUnknownTopology) stands for them. Pure; never fails.
    static int forLoad(std::optional<int> cores, int usableCpus, std::optional<double> load);

    // The count for `usableCpus` (logical CPU numbers) read from `sysCpuFolder` (laid out as
    // /sys/devices/system/cpu) or, when that tells nothing, from `cpuinfoPath` (as /proc/cpuinfo),
    // on an idle machine: forLoad() with no load.
    static int count(const QList<int> &usableCpus, const QString &sysCpuFolder, const QString &cpuinfoPath);

    // The number of physical cores (distinct package and core ids) among `usableCpus`, first
    // from `sysCpuFolder`, then from `cpuinfoPath`; nothing when neither names every CPU's core.
    static std::optional<int> physicalCores(const QList<int> &usableCpus, const QString &sysCpuFolder,
                                            const QString &cpuinfoPath);
};

#pragma once

#include <QList>
#include <QString>

#include <optional>

// How many threads an engine that takes a count (whisper.cpp's -t, faster-whisper's --threads)
// is given. ggml's threads wait for each other at every step, so one per logical CPU is much
// slower as soon as anything else runs: one per physical core this process may use, and no more
// than kMost.
class EngineThreads final
{
public:
    EngineThreads() = delete;

    // The most threads an engine gets, however many cores there are.
    static constexpr int kMost = 8;
    // The count when the cores cannot be told apart: whisper.cpp's own default.
    static constexpr int kUnknownTopology = 4;

    // The count for this machine, from the CPUs this process may run on (its affinity) and
    // their cores in /sys/devices/system/cpu, else /proc/cpuinfo. Worked out once. Never fails:
    // at least 1.
    static int count();

    // The count for `usableCpus` (logical CPU numbers) read from `sysCpuFolder` (laid out as
    // /sys/devices/system/cpu) or, when that tells nothing, from `cpuinfoPath` (as /proc/cpuinfo):
    // the physical cores among them, capped at kMost; min(usable CPUs, kUnknownTopology) when
    // neither tells. Never fails: at least 1.
    static int count(const QList<int> &usableCpus, const QString &sysCpuFolder, const QString &cpuinfoPath);

    // The number of physical cores (distinct package and core ids) among `usableCpus`, first
    // from `sysCpuFolder`, then from `cpuinfoPath`; nothing when neither names every CPU's core.
    static std::optional<int> physicalCores(const QList<int> &usableCpus, const QString &sysCpuFolder,
                                            const QString &cpuinfoPath);
};

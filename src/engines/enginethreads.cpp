// SPDX-License-Identifier: MIT
#include "engines/enginethreads.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <utility>

namespace {

// A physical core: its package (socket) and its core id within the package.
using CoreId = std::pair<int, int>;

// Reads a whole file as one decimal number, ignoring the whitespace around it. A missing, empty or
// non-numeric file gives nothing, which callers must keep apart from a real 0.
std::optional<int> numberIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const int value = QString::fromLatin1(file.readAll()).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Counts cores by collecting package and core id pairs in a set, so logical CPUs that share a core
// count once: CPUs 0 and 4, both in package 0 with core id 0, add one entry. The package is part
// of the pair because core ids can repeat from one socket to the next.
std::optional<int> fromSysfs(const QList<int> &cpus, const QString &folder)
{
    QSet<CoreId> cores;
    const QDir root(folder);
    for (const int cpu : cpus) {
        const QString topology = root.filePath(QStringLiteral("cpu%1/topology/").arg(cpu));
        const std::optional<int> package = numberIn(topology + QStringLiteral("physical_package_id"));
        const std::optional<int> core = numberIn(topology + QStringLiteral("core_id"));
        // A single CPU without both ids discards the whole count. A partial one would be too low
        // and would keep physicalCores() from trying cpuinfo.
        if (!package || !core)
            return std::nullopt;
        cores.insert({*package, *core});
    }
    return static_cast<int>(cores.size());
}

// The value of a "key<TAB>: value" line of /proc/cpuinfo whose key is `key`.
std::optional<int> cpuinfoValue(QStringView line, QStringView key)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0 || line.left(colon).trimmed() != key)
        return std::nullopt;
    bool ok = false;
    const int value = line.mid(colon + 1).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> fromCpuinfo(const QList<int> &cpus, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // One block per logical CPU: "processor", then among others "physical id" and "core id".
    QMap<int, CoreId> coreOf;
    std::optional<int> processor;
    // -1 marks an id not yet seen in this block; 0 cannot, being a valid package and core id.
    CoreId current{-1, -1};
    const auto close = [&] {
        // A block lacking either id is not recorded, so asking for that CPU below ends in nothing
        // instead of a wrong core.
        if (processor && current.first >= 0 && current.second >= 0)
            coreOf.insert(*processor, current);
        processor.reset();
        current = {-1, -1};
    };
    const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (const std::optional<int> number = cpuinfoValue(line, u"processor")) {
            // A "processor" line starts the next block, so the finished one is stored before its
            // values are overwritten. On the first such line there is nothing to store.
            close();
            processor = number;
        } else if (const std::optional<int> package = cpuinfoValue(line, u"physical id")) {
            current.first = *package;
        } else if (const std::optional<int> core = cpuinfoValue(line, u"core id")) {
            current.second = *core;
        }
    }
    // No "processor" line follows the last block; without this call its CPU would be missing from
    // the map.
    close();
    QSet<CoreId> cores;
    for (const int cpu : cpus) {
        const auto found = coreOf.constFind(cpu);
        if (found == coreOf.constEnd())
            return std::nullopt;
        cores.insert(*found);
    }
    return static_cast<int>(cores.size());
}

QList<int> usableCpus()
{
    QList<int> cpus;
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask leaves out CPUs this process may not run on, for example under taskset, so
    // the numbers can have gaps.
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                cpus.append(cpu);
        }
    }
    // The call can fail where the kernel's mask is larger than cpu_set_t. The CPUs are then
    // assumed to be numbered from 0 without gaps.
    if (cpus.isEmpty()) {
        for (int cpu = 0; cpu < QThread::idealThreadCount(); ++cpu)
            cpus.append(cpu);
    }
    return cpus;
}

} // namespace

std::optional<int> EngineThreads::physicalCores(const QList<int> &usableCpus, const QString &sysCpuFolder,
                                                const QString &cpuinfoPath)
{
    if (usableCpus.isEmpty())
        return std::nullopt;
    if (const std::optional<int> cores = fromSysfs(usableCpus, sysCpuFolder))
        return cores;
    return fromCpuinfo(usableCpus, cpuinfoPath);
}

int EngineThreads::forLoad(std::optional<int> cores, int usableCpus, std::optional<double> load)
{
    // At least 1, since the idle share below divides by it.
    const int usable = std::max(usableCpus, 1);
    const int available = cores ? std::max(*cores, 1) : std::min(usable, kUnknownTopology);
    // With 16 usable CPUs and a load of 4 the idle share is 12/16 = 0.75, so 8 cores give 6
    // threads. A load of 20 would give -0.25, which is raised to 0 and ends as 1 thread.
    const double idleShare = load ? std::clamp((usable - *load) / usable, 0.0, 1.0) : 1.0;
    // The cast rounds down: 4 cores at a share of 0.7 give 2. The upper bound cannot fall below 1
    // because available is at least 1, and std::clamp needs its bounds in that order.
    return std::clamp(static_cast<int>(available * idleShare), 1, std::min(available, kMost));
}

int EngineThreads::count(const QList<int> &usableCpus, const QString &sysCpuFolder, const QString &cpuinfoPath)
{
    return forLoad(physicalCores(usableCpus, sysCpuFolder, cpuinfoPath), static_cast<int>(usableCpus.size()),
                   std::nullopt);
}

std::optional<double> EngineThreads::loadFrom(const QString &loadavgPath)
{
    QFile file(loadavgPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "0.52 0.58 0.59 3/771 12345": the averages, then the tasks runnable right now (the
    // reader among them) over all tasks.
    const QStringList fields = QString::fromLatin1(file.readLine()).split(u' ', Qt::SkipEmptyParts);
    constexpr int kAverageField = 0;
    constexpr int kNowField = 3;
    if (fields.size() <= kNowField)
        return std::nullopt;
    bool averageOk = false;
    bool nowOk = false;
    const double average = fields.at(kAverageField).toDouble(&averageOk);
    // Takes the part before the slash: "3/771" gives 3, which is 2 without the reader.
    const int runnableNow = fields.at(kNowField).section(u'/', 0, 0).toInt(&nowOk);
    if (!averageOk || !nowOk)
        return std::nullopt;
    // The reader itself is runnable while it reads.
    const double now = std::max(runnableNow - 1, 0);
    // For the sample line this is min(0.52, 2) = 0.52. With an average of 6 and only the reader
    // runnable it is 0.
    return std::min(average, now);
}

int EngineThreads::count()
{
    struct Machine
    {
        std::optional<int> cores;
        int cpus = 0;
    };
    // The topology is read on the first call and kept, so a later change of affinity is not
    // noticed. The load is read afresh on each call, so the count can differ from one job to the
    // next.
    static const Machine machine = [] {
        const QList<int> cpus = usableCpus();
        return Machine{physicalCores(cpus, QStringLiteral("/sys/devices/system/cpu"), QStringLiteral("/proc/cpuinfo")),
                       static_cast<int>(cpus.size())};
    }();
    return forLoad(machine.cores, machine.cpus, loadFrom(QStringLiteral("/proc/loadavg")));
}

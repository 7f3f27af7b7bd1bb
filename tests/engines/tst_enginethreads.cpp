// SPDX-License-Identifier: MIT
#include "engines/enginethreads.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {

// One logical CPU as the machine describes it: its number, its socket and its core there.
struct LogicalCpu
{
    int cpu;
    int package;
    // Core ids start again in each socket, so a core is known by package and core together: core 0
    // of socket 0 and core 0 of socket 1 are two cores.
    int core;
};
using Machine = QList<LogicalCpu>;

// `count` logical CPUs in `packages` sockets with `perCore` threads per core, numbered the way
// Linux numbers them (the second thread of every core after all the first ones).
Machine machine(int packages, int coresPerPackage, int perCore)
{
    Machine cpus;
    int number = 0;
    // The thread loop is outermost, which puts the second threads last. machine(1, 4, 2) gives
    // CPUs 0 to 3 on cores 0 to 3, then CPUs 4 to 7 on the same cores, so CPUs 0 and 4 share core
    // 0.
    for (int thread = 0; thread < perCore; ++thread) {
        for (int package = 0; package < packages; ++package) {
            for (int core = 0; core < coresPerPackage; ++core)
                cpus.append({number++, package, core});
        }
    }
    return cpus;
}

// Used as the affinity list of a process that may run on all the CPUs of the machine.
QList<int> numbers(const Machine &cpus)
{
    QList<int> result;
    for (const LogicalCpu &cpu : cpus)
        result.append(cpu.cpu);
    return result;
}

// Lays out one cpuN/topology folder per CPU under root, as Linux does in sysfs. Returns false at
// the first folder or file that can't be made.
bool writeSysfs(const QString &root, const Machine &cpus)
{
    for (const LogicalCpu &cpu : cpus) {
        const QString topology = root + QStringLiteral("/cpu%1/topology").arg(cpu.cpu);
        if (!QDir().mkpath(topology)
            || !TestFiles::writeFile(topology + "/physical_package_id", QByteArray::number(cpu.package) + '\n')
            || !TestFiles::writeFile(topology + "/core_id", QByteArray::number(cpu.core) + '\n'))
            return false;
    }
    return true;
}

// Writes one block per CPU in the layout of /proc/cpuinfo, with a blank line closing each block.
bool writeCpuinfo(const QString &path, const Machine &cpus)
{
    QByteArray text;
    for (const LogicalCpu &cpu : cpus) {
        text += "processor\t: " + QByteArray::number(cpu.cpu) + "\nvendor_id\t: GenuineIntel\n";
        text += "physical id\t: " + QByteArray::number(cpu.package) + "\nsiblings\t: 4\n";
        // The siblings and cpu cores values are the same for every machine written here, so a
        // count taken from them would be wrong: the four-core machine also says 2. The pairs of
        // physical id and core id carry the real topology.
        text += "core id\t\t: " + QByteArray::number(cpu.core) + "\ncpu cores\t: 2\n\n";
    }
    return TestFiles::writeFile(path, text);
}

} // namespace

// Test tables keep their values through Qt's meta-type system. The macro has to stand outside any
// namespace, so it follows the anonymous one.
Q_DECLARE_METATYPE(Machine)

class TestEngineThreads final : public QObject
{
    Q_OBJECT

private slots:
    void count_data();
    void count();
    void thisMachine();
    void theLoadLeavesFewerCores_data();
    void theLoadLeavesFewerCores();
    void theLoadIsWhatOthersPutOnTheMachine_data();
    void theLoadIsWhatOthersPutOnTheMachine();
};

void TestEngineThreads::count_data()
{
    QTest::addColumn<Machine>("machine");
    QTest::addColumn<QList<int>>("usable");
    QTest::addColumn<bool>("inSysfs");
    QTest::addColumn<bool>("inCpuinfo");
    QTest::addColumn<int>("expected");

    const Machine smt = machine(1, 4, 2);
    QTest::newRow("two threads per core: one per core") << smt << numbers(smt) << true << false << 4;
    QTest::newRow("the same from cpuinfo") << smt << numbers(smt) << false << true << 4;
    const Machine twoSockets = machine(2, 3, 1);
    // The pairs are (0,0), (0,1), (0,2), (1,0), (1,1) and (1,2), so six cores. Counting core ids
    // alone would give three.
    QTest::newRow("two sockets with the same core ids") << twoSockets << numbers(twoSockets) << true << true << 6;
    // CPUs 0 and 4 are core 0, CPUs 1 and 5 are core 1: four usable CPUs on two cores.
    QTest::newRow("affinity: both threads of two cores") << smt << QList<int>{0, 4, 1, 5} << true << false << 2;
    const Machine big = machine(2, 16, 2);
    QTest::newRow("32 cores: capped") << big << numbers(big) << true << true << EngineThreads::kMost;
    const Machine plain = machine(1, 15, 1);
    // Neither source is written, so the topology can't be read and a fixed number takes its place.
    QTest::newRow("unknown topology: whisper.cpp's default")
        << plain << numbers(plain) << false << false << EngineThreads::kUnknownTopology;
    const Machine pair = machine(1, 2, 1);
    // The fixed number gives way to the usable CPUs: with two of them the answer is 2.
    QTest::newRow("unknown topology, two CPUs") << pair << numbers(pair) << false << false << 2;
    // The machine has CPUs 0 to 7, so sysfs has no folder for CPU 9. In cpuinfo CPU 0 is core 0
    // while CPUs 1 and 9 are both core 1, which makes two.
    QTest::newRow("a CPU missing from sysfs: cpuinfo") << smt << QList<int>{0, 1, 9} << true << true << 2;
}

void TestEngineThreads::count()
{
    // The local variable hides the helper function machine() from here to the end of the test.
    QFETCH(Machine, machine);
    QFETCH(QList<int>, usable);
    QFETCH(bool, inSysfs);
    QFETCH(bool, inCpuinfo);
    QFETCH(int, expected);

    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both paths are handed over whether or not something is written there; a path to nothing is
    // how a row says that the source is absent.
    const QString sysfs = dir.filePath("cpu");
    const QString cpuinfo = dir.filePath("cpuinfo");
    if (inSysfs)
        QVERIFY(writeSysfs(sysfs, machine));
    if (inCpuinfo) {
        // CPU 9 is known to cpuinfo alone: a CPU that came online after sysfs was read.
        Machine described = machine;
        described.append({9, 0, 1});
        QVERIFY(writeCpuinfo(cpuinfo, described));
    }
    QCOMPARE(EngineThreads::count(usable, sysfs, cpuinfo), expected);
}

void TestEngineThreads::thisMachine()
{
    // lscpu reads the same topology its own way; it lists every CPU, so the two agree only when
    // this process may run on all of them.
    QProcess lscpu;
    lscpu.start(QStringLiteral("lscpu"), {QStringLiteral("-p=CPU,CORE,SOCKET")});
    // waitForFinished also returns false when the program could not be started, so a system
    // without lscpu skips the test instead of failing it.
    if (!lscpu.waitForFinished() || lscpu.exitCode() != 0)
        QSKIP("lscpu is not available here");
    // Holds core and socket pairs, so two threads of one core fall together and the size is the
    // number of physical cores.
    QSet<QByteArray> cores;
    int cpus = 0;
    const QList<QByteArray> lines = lscpu.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(',');
        // Drops the header lines and the empty piece that split leaves after the last line feed.
        if (line.startsWith('#') || fields.size() != 3)
            continue;
        ++cpus;
        cores.insert(fields.at(1) + ',' + fields.at(2));
    }
    if (cpus != QThread::idealThreadCount())
        QSKIP("this process may not run on every CPU");
    QList<int> all;
    for (int cpu = 0; cpu < cpus; ++cpu)
        all.append(cpu);
    // physicalCores is compared without a cap, so it must match lscpu exactly even on a large
    // machine.
    QCOMPARE(
        EngineThreads::physicalCores(all, QStringLiteral("/sys/devices/system/cpu"), QStringLiteral("/proc/cpuinfo")),
        std::optional<int>(static_cast<int>(cores.size())));
    // The result for the running machine can't be known beforehand, so it is held to a range: at
    // least one thread, at most the cores or the cap, whichever is smaller.
    const int now = EngineThreads::count();
    QVERIFY(now >= 1 && now <= std::min(static_cast<int>(cores.size()), EngineThreads::kMost));
}

void TestEngineThreads::theLoadLeavesFewerCores_data()
{
    QTest::addColumn<std::optional<int>>("cores");
    QTest::addColumn<int>("cpus");
    QTest::addColumn<std::optional<double>>("load");
    QTest::addColumn<int>("expected");

    const std::optional<double> unknown;
    QTest::newRow("idle") << std::optional<int>(4) << 8 << std::optional<double>(0.0) << 4;
    // An unknown load counts like an idle machine, so all four cores are expected.
    QTest::newRow("load unknown") << std::optional<int>(4) << 8 << unknown << 4;
    // The rows with known cores fit cores * (cpus - load) / cpus, rounded down and then kept
    // between 1 and the cap. Here that is 4 * (8 - 4) / 8 = 2.
    QTest::newRow("half the CPUs busy") << std::optional<int>(4) << 8 << std::optional<double>(4.0) << 2;
    // 6 * 5.5 / 6 is 5.5, and the part of a core is dropped.
    QTest::newRow("a little load") << std::optional<int>(6) << 6 << std::optional<double>(0.5) << 5;
    // The load is above the number of CPUs, which leaves less than nothing; one thread is the
    // floor.
    QTest::newRow("overloaded: one") << std::optional<int>(15) << 15 << std::optional<double>(70.0) << 1;
    QTest::newRow("many cores, idle: capped")
        << std::optional<int>(32) << 64 << std::optional<double>(0.2) << EngineThreads::kMost;
    // 32 * 32 / 64 leaves 16 cores, which is still not below the cap.
    QTest::newRow("many cores, half busy: still capped")
        << std::optional<int>(32) << 64 << std::optional<double>(32.0) << EngineThreads::kMost;
    // 32 * 4 / 64 = 2, so here the load decides and not the cap.
    QTest::newRow("many cores, nearly all busy") << std::optional<int>(32) << 64 << std::optional<double>(60.0) << 2;
    QTest::newRow("cores unknown") << std::optional<int>() << 15 << std::optional<double>(0.0)
                                   << EngineThreads::kUnknownTopology;
}

void TestEngineThreads::theLoadLeavesFewerCores()
{
    QFETCH(std::optional<int>, cores);
    QFETCH(int, cpus);
    QFETCH(std::optional<double>, load);
    QFETCH(int, expected);
    QCOMPARE(EngineThreads::forLoad(cores, cpus, load), expected);
}

void TestEngineThreads::theLoadIsWhatOthersPutOnTheMachine_data()
{
    // The text has the layout of /proc/loadavg: averages over 1, 5 and 15 minutes, running over
    // existing tasks, and the last process id. The expected loads fit the smaller of the first
    // average and the running tasks less one, the reader itself. In the first row that is
    // min(7.90, 1 - 1) = 0.
    QTest::addColumn<QByteArray>("loadavg");
    QTest::addColumn<std::optional<double>>("expected");

    // The engine of the job before has just ended: the average still counts its threads.
    QTest::newRow("an engine just ended") << QByteArray("7.90 3.10 1.20 1/412 9000\n") << std::optional<double>(0.0);
    // Five tasks run, one of them the reader, so min(4.02, 4) = 4.
    QTest::newRow("another program busy all along")
        << QByteArray("4.02 4.00 3.97 5/412 9000\n") << std::optional<double>(4.0);
    // Eleven others run at this moment, but the average of 0.50 is smaller and wins.
    QTest::newRow("a burst of a moment") << QByteArray("0.50 0.40 0.30 12/412 9000\n") << std::optional<double>(0.5);
    // Text that can't be parsed gives no value, which differs from a load of 0.
    QTest::newRow("not a load file") << QByteArray("hello\n") << std::optional<double>();
    QTest::newRow("empty") << QByteArray() << std::optional<double>();
}

void TestEngineThreads::theLoadIsWhatOthersPutOnTheMachine()
{
    QFETCH(QByteArray, loadavg);
    QFETCH(std::optional<double>, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("loadavg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(loadavg), loadavg.size());
    // Closing flushes the text to disk before loadFrom opens the file by its name.
    file.close();
    QCOMPARE(EngineThreads::loadFrom(file.fileName()), expected);
    // A file that doesn't exist gives an empty optional too, like one without a load in it.
    QCOMPARE(EngineThreads::loadFrom(folder.filePath(QStringLiteral("none"))), std::optional<double>());
}

QTEST_GUILESS_MAIN(TestEngineThreads)
#include "tst_enginethreads.moc"

// SPDX-License-Identifier: MIT
// Started with standard input, output and error closed, a program keeps them on the null
// device, so that the pipes it makes later land elsewhere.

#include "process/standardstreams.h"

#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The null device's major and minor numbers on Linux.
constexpr unsigned kNullMajor = 1;
constexpr unsigned kNullMinor = 3;

// Exit codes of the child that reports what it found.
enum Finding : int {
    AllOnNull = 0,
    NotKept = 1,
    NotNull = 2,
    PipeTookAStream = 3,
    Untouched = 4,
};

bool isNullDevice(int descriptor)
{
    struct stat status = {};
    return ::fstat(descriptor, &status) == 0 && S_ISCHR(status.st_mode) && ::major(status.st_rdev) == kNullMajor
           && ::minor(status.st_rdev) == kNullMinor;
}

// In a child: closes the streams in `closed` (bits 0, 1, 2), keeps them open and exits with
// what it found. Only plain system calls after the fork.
int runChild(int closed)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // A stream left open must stay what it was: a pipe here, not the null device.
        int kept[2];
        if (::pipe(kept) != 0)
            ::_exit(NotKept);
        ::dup2(kept[1], STDERR_FILENO);
        for (int stream = 0; stream < 3; ++stream) {
            if (closed & (1 << stream))
                ::close(stream);
        }
        if (!StandardStreams::keepOpen())
            ::_exit(NotKept);
        for (int stream = 0; stream < 3; ++stream) {
            if ((closed & (1 << stream)) && !isNullDevice(stream))
                ::_exit(NotNull);
        }
        if (!(closed & (1 << STDERR_FILENO)) && isNullDevice(STDERR_FILENO))
            ::_exit(Untouched);
        int later[2];
        if (::pipe(later) != 0 || later[0] <= STDERR_FILENO || later[1] <= STDERR_FILENO)
            ::_exit(PipeTookAStream);
        ::_exit(AllOnNull);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

class TestStandardStreams final : public QObject
{
    Q_OBJECT

private slots:
    void closedStreamsGoToTheNullDevice_data();
    void closedStreamsGoToTheNullDevice();
};

void TestStandardStreams::closedStreamsGoToTheNullDevice_data()
{
    QTest::addColumn<int>("closed");
    QTest::newRow("all three") << 0b111;
    QTest::newRow("output and error") << 0b110;
    QTest::newRow("input alone") << 0b001;
    QTest::newRow("output alone") << 0b010;
    QTest::newRow("none") << 0;
}

void TestStandardStreams::closedStreamsGoToTheNullDevice()
{
    QFETCH(int, closed);
    QCOMPARE(runChild(closed), int(AllOnNull));
}

QTEST_GUILESS_MAIN(TestStandardStreams)
#include "tst_standardstreams.moc"

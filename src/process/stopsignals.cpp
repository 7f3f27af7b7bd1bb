// SPDX-License-Identifier: MIT
#include "process/stopsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// The self-pipe: the handler writes the signal's number as one byte, the notifier reads it on
// the main thread. Only async-signal-safe calls in the handler.
int g_readEnd = -1;
int g_writeEnd = -1;
struct sigaction g_previous[StopSignals::kHandled.size()];

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe means enough wake-ups are pending already.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

void restoreHandlers(size_t count)
{
    for (size_t index = 0; index < count; ++index)
        ::sigaction(StopSignals::kHandled[index], &g_previous[index], nullptr);
}

void closePipe()
{
    ::close(g_readEnd);
    ::close(g_writeEnd);
    g_readEnd = -1;
    g_writeEnd = -1;
}

} // namespace

StopSignals::StopSignals(ClosedOutput closedOutput, QObject *parent)
    : QObject(parent)
{
    if (g_readEnd >= 0)
        throw std::logic_error("StopSignals: only one instance at a time");
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "StopSignals: pipe");
    g_readEnd = ends[0];
    g_writeEnd = ends[1];

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t index = 0; index < kHandled.size(); ++index) {
        // A signal ignored from the start stays ignored: under nohup, SIGHUP must not end the
        // run, nor SIGINT a program a script started in the background.
        const bool ignored = ::sigaction(kHandled[index], nullptr, &g_previous[index]) == 0
                             && (g_previous[index].sa_flags & SA_SIGINFO) == 0
                             && g_previous[index].sa_handler == SIG_IGN;
        const bool leftAlone = kHandled[index] == SIGPIPE && closedOutput == ClosedOutput::Untouched;
        if (!ignored && !leftAlone && ::sigaction(kHandled[index], &action, &g_previous[index]) != 0) {
            const int error = errno;
            restoreHandlers(index);
            closePipe();
            throw std::system_error(error, std::generic_category(), "StopSignals: sigaction");
        }
    }

    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readPending);
}

StopSignals::~StopSignals()
{
    restoreHandlers(kHandled.size());
    delete m_notifier;
    closePipe();
}

void StopSignals::readPending()
{
    unsigned char pending[16];
    for (;;) {
        const ssize_t got = ::read(g_readEnd, pending, sizeof pending);
        if (got <= 0)
            return;
        for (ssize_t index = 0; index < got; ++index)
            emit received(pending[index]);
    }
}

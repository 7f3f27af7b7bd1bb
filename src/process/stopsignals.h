// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP (Ctrl+C in the terminal, kill, a closed session), and for a
// program that asks for it SIGPIPE (its output's reader is gone), into a Qt signal on the main
// thread, so the program can stop its children and quit the normal way instead of dying with
// them left running. A signal that was ignored when the instance was made (nohup, a job started
// in the background) stays ignored. At most one instance at a time; it restores the previous
// handlers when it goes.
class StopSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StopSignals)

public:
    // What a write to a pipe nobody reads does.
    enum class ClosedOutput {
        // Left as the program found it (by default it ends the program).
        Untouched,
        // Stops the program like the other signals: `quorvel-cli … | head -1`. The write itself
        // fails with EPIPE. A handler, not "ignored", so that the tools started keep the default.
        Stops,
    };

    // The signals handled, in the order they are installed; SIGPIPE only with ClosedOutput::Stops.
    static constexpr std::array<int, 4> kHandled = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

    // Installs the handlers. Main thread, after the Q(Core)Application exists. Throws
    // std::system_error when the wake-up pipe cannot be made or a handler cannot be installed
    // (the ones installed so far are restored first); std::logic_error when another instance lives.
    explicit StopSignals(ClosedOutput closedOutput = ClosedOutput::Untouched, QObject *parent = nullptr);
    ~StopSignals() override;

signals:
    // One of the handled signals arrived; emitted from the event loop, once per delivery.
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "job/job.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

class AppModel;
class DesktopNotifications;
class LauncherEntry;
class QWidget;

// What the desktop shows of the queue outside the window's contents: the window title names
// the running job and its progress ("45% – talk.mp4 – Quorvel"), the launcher icon shows that
// progress and the number of jobs waiting, and a job that ends, done or failed, while no
// window of the application (the window, a dialog over it) is the active one brings a desktop notification whose "Open"
// selects the job and asks for the window (openRequested()). Title and launcher follow at most every kUpdateIntervalMs;
// a notification goes at once.
class DesktopStatus final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopStatus)

public:
    static constexpr int kUpdateIntervalMs = 250;

    // Follows `model`'s jobs and titles `window`; both must outlive this. Notifications and the
    // launcher go to `bus` (the session bus in the application).
    DesktopStatus(AppModel *model, QWidget *window, const QDBusConnection &bus, QObject *parent = nullptr);
    ~DesktopStatus() override;

    // "45% – talk.mp4 – Quorvel"; without a percentage "talk.mp4 – Quorvel"; with no job
    // running (an empty title) the application's name alone.
    static QString windowTitle(const QString &jobTitle, std::optional<double> progress);

signals:
    // The user opened a notification: its job is selected; the window is to come forward.
    void openRequested();

private:
    void jobChanged(Job *job, Job::Changes what);
    void jobEnded(const Job &job);
    void open(const QString &key);
    void scheduleUpdate();
    void update();

    AppModel *m_model;
    QWidget *m_window;
    DesktopNotifications *m_notifications;
    LauncherEntry *m_launcher;
    QPointer<Job> m_running;
    QTimer m_updateTimer;
};

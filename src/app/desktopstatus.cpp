// SPDX-License-Identifier: MIT
#include "app/desktopstatus.h"

#include "app/desktopnotifications.h"
#include "app/launcherentry.h"
#include "model/appmodel.h"
#include "model/listedjobs.h"
#include "model/queueestimate.h"
#include "ui/jobdetail.h"
#include "ui/singleline.h"

#include <QApplication>
#include <QGuiApplication>
#include <QUuid>
#include <QWidget>

DesktopStatus::DesktopStatus(AppModel *model, QWidget *window, const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_window(window)
    , m_notifications(new DesktopNotifications(bus, this))
    , m_launcher(new LauncherEntry(bus, QGuiApplication::desktopFileName(), this))
{
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(kUpdateIntervalMs);
    connect(&m_updateTimer, &QTimer::timeout, this, &DesktopStatus::update);
    ListedJobs &jobs = m_model->listedJobs();
    connect(&jobs, &ListedJobs::jobChanged, this, &DesktopStatus::jobChanged);
    connect(&jobs, &ListedJobs::inserted, this, &DesktopStatus::scheduleUpdate);
    connect(&jobs, &ListedJobs::removed, this, &DesktopStatus::scheduleUpdate);
    connect(m_notifications, &DesktopNotifications::opened, this, &DesktopStatus::open);
    for (const std::shared_ptr<Job> &job : jobs.jobs()) {
        if (job->stage().isActive())
            m_running = job.get();
    }
    update();
}

DesktopStatus::~DesktopStatus() = default;

QString DesktopStatus::windowTitle(const QString &jobTitle, std::optional<double> progress)
{
    const QString application = QGuiApplication::applicationDisplayName();
    if (jobTitle.isEmpty())
        return application;
    const QString percent = JobDetail::percentText(progress);
    if (percent.isEmpty())
        //: The window's title while a job runs: %1 is the job's title, %2 the application's name.
        return tr("%1 \u2013 %2").arg(singleLine(jobTitle), application);
    //: The window's title while a job runs: %1 is its progress (such as 45%), %2 the job's title,
    //: %3 the application's name.
    return tr("%1 \u2013 %2 \u2013 %3").arg(percent, singleLine(jobTitle), application);
}

void DesktopStatus::jobChanged(Job *job, Job::Changes what)
{
    if (what.testFlag(Job::Change::StageKind)) {
        const Stage stage = job->stage();
        if (stage.isActive())
            m_running = job;
        else if (m_running == job)
            m_running = nullptr;
        if (stage.kind() == Stage::Kind::Done || stage.kind() == Stage::Kind::Failed)
            jobEnded(*job);
        scheduleUpdate();
    } else if (job == m_running && what.testAnyFlags(Job::Change::Progress | Job::Change::Title)) {
        scheduleUpdate();
    }
}

void DesktopStatus::jobEnded(const Job &job)
{
    // The user at the window, or at a dialog over it, sees it end there.
    if (m_window->isActiveWindow() || QApplication::activeWindow())
        return;
    const Stage stage = job.stage();
    const QString title = singleLine(job.title());
    const bool done = stage.kind() == Stage::Kind::Done;
    QString body;
    if (done && job.mediaSeconds() && job.workSeconds())
        body = QueueEstimate::jobSummary(*job.mediaSeconds(), *job.workSeconds());
    else if (!done)
        body = singleLine(stage.message());
    //: A desktop notification's title; %1 is the job's title, such as talk.mp4.
    const QString doneTitle = tr("Done: %1").arg(title);
    //: A desktop notification's title; %1 is the job's title, such as talk.mp4.
    const QString failedTitle = tr("Failed: %1").arg(title);
    m_notifications->notify(done ? DesktopNotifications::Kind::Done : DesktopNotifications::Kind::Failed,
                            done ? doneTitle : failedTitle, body, job.id().toString(QUuid::WithoutBraces));
}

void DesktopStatus::open(const QString &key)
{
    const QUuid id = QUuid::fromString(key);
    // A job removed since is not there to select; the window still comes forward.
    if (m_model->listedJobs().indexOf(id) >= 0)
        m_model->setSelection(id);
    emit openRequested();
}

void DesktopStatus::scheduleUpdate()
{
    if (!m_updateTimer.isActive())
        m_updateTimer.start();
}

void DesktopStatus::update()
{
    m_updateTimer.stop();
    const std::optional<double> progress = m_running ? m_running->progress() : std::nullopt;
    const QString title = windowTitle(m_running ? m_running->title() : QString(), progress);
    if (m_window->windowTitle() != title)
        m_window->setWindowTitle(title);
    m_launcher->update(m_running ? progress : std::nullopt, m_model->listedJobs().queuedCount());
}

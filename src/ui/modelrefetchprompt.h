// SPDX-License-Identifier: MIT
#pragma once

#include "job/job.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

class AppModel;
class QWidget;

// A job that failed on an incomplete or damaged model file (Job::damagedModel) asks whether to
// fetch the file again, once per file at a time, window-modal: "Fetch Again" (object name
// "fetchAgain", the default) removes the file and retries every job that failed on it while the
// question was up; "Not Now" ("notNow") leaves the file and the jobs as they are. The question
// is a QMessageBox named "modelRefetch". Main thread; lives as long as its window.
class ModelRefetchPrompt final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModelRefetchPrompt)

public:
    // Follows `model`'s jobs and asks over `window`; both must outlive it.
    ModelRefetchPrompt(AppModel *model, QWidget *window);

private:
    void follow(Job *job, Job::Changes what);
    void ask(const QString &path, const QString &message);
    void answer(const QString &path, bool fetch);

    AppModel *m_model;
    QWidget *m_window;
    // The jobs that failed on each file being asked about.
    QHash<QString, QList<QUuid>> m_waiting;
};

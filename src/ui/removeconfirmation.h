// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

#include <memory>

class AppModel;
class Job;
class QWidget;

// Removing a running job stops its transcription: the user is asked first. A waiting or
// finished job goes without a question, as it loses nothing that runs.
class RemoveConfirmation final
{
    Q_DECLARE_TR_FUNCTIONS(RemoveConfirmation)

public:
    RemoveConfirmation() = delete;

    // Removes `job` from `model`; for a job in an active stage only after asking "Remove the
    // running job?", modal over `parent`, with "Remove" (object name "remove") and "Cancel",
    // Cancel the default for Return and Escape. Does nothing when the user cancels, or when
    // the job left the list while the question was up.
    static void remove(QWidget *parent, AppModel &model, const std::shared_ptr<Job> &job);

private:
    // Asks; true when the user chose "Remove".
    static bool askToRemoveRunning(QWidget *parent);
};

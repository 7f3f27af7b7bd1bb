// SPDX-License-Identifier: MIT
#include "ui/removeconfirmation.h"

#include "job/job.h"
#include "model/appmodel.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

bool RemoveConfirmation::askToRemoveRunning(QWidget *parent)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("removeConfirmation"));
    box.setWindowTitle(tr("Remove Job"));
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::Warning);
    box.setText(tr("Remove the running job?"));
    box.setInformativeText(tr("Its transcription will be stopped."));
    //: Removes the running job from the list.
    box.addButton(tr("&Remove"), QMessageBox::DestructiveRole)->setObjectName(QStringLiteral("remove"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // The platform's own text may have no access key.
    //: Keeps the job running.
    cancel->setText(tr("&Cancel"));
    // Stopping work takes a deliberate choice: Return keeps the job running.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    return clicked && clicked->objectName() == QLatin1String("remove");
}

void RemoveConfirmation::remove(QWidget *parent, AppModel &model, const std::shared_ptr<Job> &job)
{
    if (job->stage().isActive()) {
        if (!askToRemoveRunning(parent))
            return;
        // The question's own event loop let the list change meanwhile.
        const QList<std::shared_ptr<Job>> &jobs = model.jobs();
        if (std::find(jobs.cbegin(), jobs.cend(), job) == jobs.cend())
            return;
    }
    model.remove(job);
}

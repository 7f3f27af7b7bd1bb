// SPDX-License-Identifier: MIT
#include "ui/modelrefetchprompt.h"

#include "model/appmodel.h"
#include "model/listedjobs.h"
#include "pipeline/modelverdicts.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString modelFileText()
{
    //: The title of the questions about a damaged speech model file.
    return QCoreApplication::translate("ModelRefetchPrompt", "Model File");
}

} // namespace

ModelRefetchPrompt::ModelRefetchPrompt(AppModel *model, QWidget *window)
    : QObject(window)
    , m_model(model)
    , m_window(window)
{
    connect(&model->listedJobs(), &ListedJobs::jobChanged, this, &ModelRefetchPrompt::follow);
}

void ModelRefetchPrompt::follow(Job *job, Job::Changes what)
{
    if (!what.testFlag(Job::Change::StageKind) || job->stage().kind() != Stage::Kind::Failed || !job->damagedModel())
        return;
    const QString path = *job->damagedModel();
    const bool asking = m_waiting.contains(path);
    m_waiting[path].append(job->id());
    if (!asking)
        ask(path, job->stage().message());
}

void ModelRefetchPrompt::ask(const QString &path, const QString &message)
{
    auto *box = new QMessageBox(m_window);
    box->setObjectName(QStringLiteral("modelRefetch"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(modelFileText());
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setText(tr("Fetch the model file again?"));
    box->setInformativeText(message);
    //: Removes the damaged model file and downloads it again.
    QPushButton *fetch = box->addButton(tr("Fetch Again"), QMessageBox::AcceptRole);
    fetch->setObjectName(QStringLiteral("fetchAgain"));
    //: Leaves the model file and the failed jobs as they are.
    QPushButton *later = box->addButton(tr("Not Now"), QMessageBox::RejectRole);
    later->setObjectName(QStringLiteral("notNow"));
    box->setDefaultButton(fetch);
    box->setEscapeButton(later);
    connect(box, &QMessageBox::finished, this,
            [this, box, fetch, path] { answer(path, box->clickedButton() == fetch); });
    box->open();
}

void ModelRefetchPrompt::answer(const QString &path, bool fetch)
{
    const QList<QUuid> waiting = m_waiting.take(path);
    if (!fetch)
        return;
    if (QFile::exists(path) && !QFile::remove(path)) {
        //: %1 is the model file's path.
        QMessageBox::warning(m_window, modelFileText(), tr("The model file %1 cannot be removed.").arg(path));
        return;
    }
    ModelVerdicts::forget(path);
    const QList<std::shared_ptr<Job>> jobs = m_model->jobs();
    for (const std::shared_ptr<Job> &job : jobs) {
        if (waiting.contains(job->id()) && job->stage().kind() == Stage::Kind::Failed)
            m_model->retry(job);
    }
}

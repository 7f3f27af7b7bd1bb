// SPDX-License-Identifier: MIT
#include "ui/quitconfirmation.h"

#include "job/job.h"
#include "model/appmodel.h"

#include <QMessageBox>
#include <QPushButton>

// Words what quitting would lose and puts the question to the user. The overload for a model
// counts its jobs and passes the counts to this one, which picks the sentence. The dialog shows
// the text it is given, so whether an empty message needs a question is left to the caller.
QString QuitConfirmation::message(int running, int waiting)
{
    if (running > 0 && waiting > 0)
        return tr("The running job will be cancelled and %n waiting job(s) dropped.", nullptr, waiting);
    if (running > 0)
        return tr("The running job will be cancelled.");
    if (waiting > 0)
        return tr("%n waiting job(s) will be dropped.", nullptr, waiting);
    return {};
}

QString QuitConfirmation::message(const AppModel &model)
{
    int running = 0;
    int waiting = 0;
    for (const std::shared_ptr<Job> &job : model.jobs()) {
        const Stage stage = job->stage();
        // Jobs in other stages are not counted: one active, two queued and one finished job give
        // message(1, 2).
        if (stage.isActive())
            ++running;
        else if (stage.kind() == Stage::Kind::Queued)
            ++waiting;
    }
    return message(running, waiting);
}

bool QuitConfirmation::ask(QWidget *parent, const QString &message)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("quitConfirmation"));
    box.setWindowTitle(tr("Quit Quorvel"));
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::Warning);
    box.setText(tr("Quit Quorvel?"));
    box.setInformativeText(message);
    box.addButton(tr("&Quit"), QMessageBox::DestructiveRole)->setObjectName(QStringLiteral("quit"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // The platform's own text may have no access key.
    //: Keeps Quorvel running.
    cancel->setText(tr("&Cancel"));
    // Losing work takes a deliberate choice: Return keeps Quorvel running.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    // The button is recognised by its object name, as its text changes with the language.
    return clicked && clicked->objectName() == QLatin1String("quit");
}

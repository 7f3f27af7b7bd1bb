// SPDX-License-Identifier: MIT
#include "ui/folderquestion.h"

#include "base/displaytext.h"
#include "base/filesystem.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

bool FolderQuestion::ask(QWidget *parent, const QString &folder, qsizetype count)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("folderQuestion"));
    box.setWindowTitle(tr("Add Folder"));
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::Question);
    box.setText(QStringLiteral("Add %1 files from \u201c%2\u201d?")
                    .arg(QLocale().toString(count), DisplayText::forWindow(FileSystem::lastComponent(folder))));
    //: Each of the folder's files.
    box.setInformativeText(tr("Each becomes a job in the queue."));
    //: Adds the folder's files as jobs.
    box.addButton(tr("Add"), QMessageBox::AcceptRole)->setObjectName(QStringLiteral("add"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Thousands of jobs take a deliberate choice: Return adds nothing.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    return clicked && clicked->objectName() == QLatin1String("add");
}

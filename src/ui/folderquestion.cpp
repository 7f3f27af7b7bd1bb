// SPDX-License-Identifier: MIT
#include "ui/folderquestion.h"

#include "base/displaytext.h"
#include "base/filesystem.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <limits>

bool FolderQuestion::ask(QWidget *parent, const QString &folder, qsizetype count)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("folderQuestion"));
    box.setWindowTitle(tr("Add Folder"));
    box.setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::Question);
    // A count beyond int's range is a folder no one would add either.
    const int files = int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
    //: %Ln is how many media files the folder holds, %1 the folder's name.
    box.setText(tr("Add %Ln file(s) from \u201c%1\u201d?", nullptr, files)
                    .arg(DisplayText::forWindow(FileSystem::lastComponent(folder))));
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

// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

class QWidget;

// A folder with many media files (a typed "/" or "~", a home folder dropped by mistake) is
// added only once the user agrees: removing thousands of jobs by hand is no way back.
class FolderQuestion final
{
    Q_DECLARE_TR_FUNCTIONS(FolderQuestion)

public:
    // Folders with more media files than this are asked about.
    static constexpr qsizetype kAskAboveFiles = 300;

    FolderQuestion() = delete;

    // Asks "Add 4,312 files from “/”?" (the count in the user's locale, the folder's last
    // name), modal over `parent`, with "Add" (object name "add") and "Cancel", Cancel the
    // default for Return and Escape. Returns whether Add was chosen.
    static bool ask(QWidget *parent, const QString &folder, qsizetype count);
};

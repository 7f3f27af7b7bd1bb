// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

// The window's file and folder dialogs, behind a seam so tests can answer them.
class FileDialogs
{
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)

public:
    FileDialogs() = default;
    virtual ~FileDialogs();
    Q_DISABLE_COPY_MOVE(FileDialogs)

    // Several media files; empty when the user cancels.
    virtual QList<QUrl> chooseMediaFiles(QWidget *parent);
    // One folder, in a dialog titled `title` that starts in `startPath`; none when the user
    // cancels.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &startPath);

    // The name filters of the media dialog: video and audio first, then all files.
    static QStringList mediaFilters();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "model/appmodel.h"
#include "tools/toollocator.h"

#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class Job;

// Records what the views ask the desktop to open, in place of the real file manager.
class UrlRecorder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrlRecorder)

public:
    explicit UrlRecorder(QObject *parent = nullptr);
    ~UrlRecorder() override;

    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl &url);
};

// A real AppModel whose tools are never found (the search path is an empty folder), so jobs
// stay where a test puts them with the Job setters. Settings go to a temporary folder.
class UiFixture final
{
public:
    UiFixture();
    ~UiFixture();
    Q_DISABLE_COPY_MOVE(UiFixture)

    QString path(const QString &name) const;
    // Adds a file job for a (not necessarily existing) file in the temporary folder.
    std::shared_ptr<Job> addFile(const QString &name);
    std::shared_ptr<Job> addLink(const QString &link);

    QTemporaryDir dir;
    ToolLocator locator;
    AppModel model;
    UrlRecorder urls;
};

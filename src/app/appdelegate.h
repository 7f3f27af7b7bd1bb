// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class AppModel;

// Receives the files the desktop asks Quorvel to open (the command line, a second launch) and
// turns them into jobs, keeping those that arrive before the model exists until it is attached.
class AppDelegate final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppDelegate)

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // Adds the files to the model in the order given, or keeps them until attach().
    void open(const QList<QUrl> &files);
    // Uses `model` from now on (replacing an earlier one) and adds the files kept so far.
    void attach(AppModel *model);

    AppModel *model() const;
    const QList<QUrl> &pending() const;

private:
    QPointer<AppModel> m_model;
    QList<QUrl> m_pending;
};

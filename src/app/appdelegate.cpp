// SPDX-License-Identifier: MIT
#include "app/appdelegate.h"

#include "model/appmodel.h"

#include <utility>

// Passes files straight to the model while there is one and otherwise collects them; the QPointer
// turns null when the model is destroyed, so collecting then resumes.
AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::open(const QList<QUrl> &files)
{
    if (m_model)
        m_model->add(files);
    else
        m_pending.append(files);
}

void AppDelegate::attach(AppModel *model)
{
    m_model = model;
    if (!m_model || m_pending.isEmpty())
        return;
    // Emptied before add(), so a nested attach() cannot add them twice.
    const QList<QUrl> files = std::exchange(m_pending, {});
    m_model->add(files);
}

AppModel *AppDelegate::model() const
{
    return m_model;
}

const QList<QUrl> &AppDelegate::pending() const
{
    return m_pending;
}

// SPDX-License-Identifier: MIT
#include "ui/waitreason.h"

#include "job/job.h"
#include "model/appmodel.h"

#include <QStringList>

namespace {

// "a", "a and b", "a, b and c".
QString names(const QList<Tool> &tools)
{
    QStringList list;
    for (const Tool &tool : tools)
        list.append(tool.rawValue());
    if (list.size() < 2)
        return list.join(QString());
    const QString last = list.takeLast();
    return list.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

QString WaitReason::label(const QList<Tool> &missing)
{
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Waiting for ") + names(missing);
}

QString WaitReason::advice(const QList<Tool> &missing)
{
    if (missing.isEmpty())
        return {};
    const QString pronoun = missing.size() == 1 ? QStringLiteral("it") : QStringLiteral("them");
    return label(missing) + QStringLiteral(" \u2014 install ") + pronoun + QStringLiteral(" from Tools");
}

QString WaitReason::stageLabel(const AppModel &model, const Job &job)
{
    const QList<Tool> missing = model.missingToolsFor(job);
    return missing.isEmpty() ? job.stage().label() : label(missing);
}

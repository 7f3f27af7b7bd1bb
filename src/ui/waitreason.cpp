// SPDX-License-Identifier: MIT
#include "ui/waitreason.h"

#include "job/job.h"
#include "model/appmodel.h"
#include "ui/namelist.h"

#include <QStringList>

namespace {

QStringList names(const QList<Tool> &tools)
{
    QStringList list;
    for (const Tool &tool : tools)
        list.append(tool.rawValue());
    return list;
}

} // namespace

QString WaitReason::label(const QList<Tool> &missing)
{
    if (missing.isEmpty())
        return {};
    //: A job's line while programs it needs are missing; %1 is their names ("whisper and ffmpeg").
    return tr("Waiting for %1").arg(NameList::join(names(missing)));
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

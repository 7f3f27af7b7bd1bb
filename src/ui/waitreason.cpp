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
    const QString list = NameList::join(names(missing));
    // One program is "it", a list of them "them" whatever their number: a pattern each.
    if (missing.size() == 1)
        //: %1 is the missing program's name ("whisper"); "Tools" is the window's Tools button.
        return tr("Waiting for %1 \u2014 install it from Tools").arg(list);
    //: %1 is the missing programs' names ("whisper and ffmpeg"); "Tools" is the window's Tools
    //: button.
    return tr("Waiting for %1 \u2014 install them from Tools").arg(list);
}

QString WaitReason::stageLabel(const AppModel &model, const Job &job)
{
    const QList<Tool> missing = model.missingToolsFor(job);
    return missing.isEmpty() ? job.stage().label() : label(missing);
}

// SPDX-License-Identifier: MIT
#include "ui/namelist.h"

QString NameList::join(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    if (names.size() == 1)
        return names.first();
    if (names.size() == 2)
        //: Two names: "whisper and ffmpeg".
        return tr("%1 and %2", "two names").arg(names.at(0), names.at(1));
    // Languages join the last name of a longer list as they join two, or not (a comma before
    // "and"): each way has its own pattern.
    QString list = names.first();
    for (qsizetype index = 1; index + 1 < names.size(); ++index)
        //: Names before the last in a list of three or more: "whisper, ffmpeg" in "whisper,
        //: ffmpeg and yt-dlp"; %1 is the names so far, %2 the next one.
        list = tr("%1, %2", "list of names").arg(list, names.at(index));
    //: The last name of a list of three or more: %1 is the names before it ("whisper, ffmpeg"),
    //: %2 the last ("yt-dlp").
    return tr("%1 and %2", "end of a list of names").arg(list, names.last());
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QStringView>

// The file extensions Quorvel takes for media: the file dialog offers these and a folder
// scan picks these, so both agree on what a media file is.
class MediaFiles final
{
public:
    MediaFiles() = delete;

    // Lower-case extensions without the dot.
    static const QStringList &videoExtensions();
    static const QStringList &audioExtensions();
    // True when the name ends in "." and one of the extensions above, in any letter case.
    static bool isMedia(QStringView fileName);
};

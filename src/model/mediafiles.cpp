// SPDX-License-Identifier: MIT
#include "model/mediafiles.h"

// Holds the video and audio extension lists, each built once on first use, and tests a file name
// against both by what follows its last dot.
const QStringList &MediaFiles::videoExtensions()
{
    static const QStringList extensions = {
        QStringLiteral("mp4"), QStringLiteral("m4v"),  QStringLiteral("mov"),
        QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("avi"),
    };
    return extensions;
}

const QStringList &MediaFiles::audioExtensions()
{
    static const QStringList extensions = {
        QStringLiteral("mp3"), QStringLiteral("m4a"),  QStringLiteral("wav"), QStringLiteral("flac"),
        QStringLiteral("ogg"), QStringLiteral("opus"), QStringLiteral("aac"),
    };
    return extensions;
}

bool MediaFiles::isMedia(QStringView fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    // "talk.final.MP4" gives "MP4", which matches "mp4" as case is ignored. A name that ends in a
    // dot gives an empty extension, which matches nothing, while a bare ".mp4" counts as media.
    const QStringView extension = fileName.sliced(dot + 1);
    const auto matches = [extension](const QStringList &list) {
        for (const QString &known : list) {
            if (extension.compare(known, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    return matches(videoExtensions()) || matches(audioExtensions());
}

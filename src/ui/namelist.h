// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Names joined into one phrase of the user's language: "whisper", "whisper and ffmpeg",
// "whisper, ffmpeg and yt-dlp". The joining words are translated; the names are not.
class NameList final
{
    Q_DECLARE_TR_FUNCTIONS(NameList)

public:
    NameList() = delete;

    // The names in their order; empty for none. A name holding "%1" stays as it is.
    static QString join(const QStringList &names);
};

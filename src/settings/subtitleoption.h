// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An entry of the subtitle-lines catalog: the id stored in the settings, its name in the picker
// (Settings::subtitleLabel() adds the limits), and how long the subtitle lines may be. A line
// width of 0 leaves the lines as the engine makes them.
struct SubtitleOption
{
    QString id;
    QString name;
    // Characters per line, and lines per subtitle.
    int lineWidth = 0;
    int lineCount = 0;

    friend bool operator==(const SubtitleOption &, const SubtitleOption &) = default;
};

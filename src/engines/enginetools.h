// SPDX-License-Identifier: MIT
#pragma once

#include "tools/tool.h"

#include <QList>
#include <QString>

#include <optional>

// The lists of tools a setup uses, from the engine registry. A setup uses one engine at a
// time, so its tools are the chosen engine's program, ffmpeg and yt-dlp, in that order
// (inUse()); every list of tools the app builds (missing tools, installer arguments, setup-sheet
// rows) follows it.
class EngineTools final
{
public:
    EngineTools() = delete;

    // The tools with the engine `engineId`: its program, ffmpeg, yt-dlp. For an id the registry
    // does not have, ffmpeg and yt-dlp: there is no program to look for, and the job says why
    // when it starts.
    static QList<Tool> inUse(const QString &engineId);
    // The tools of inUse(engineId) a job needs, in that order: yt-dlp only when it fetches a
    // link.
    static QList<Tool> neededFor(const QString &engineId, bool link);
    // inUse() with the default engine (the registry's first): whisper, ffmpeg, yt-dlp.
    static const QList<Tool> &allCases();
    // The tool whose executable is called `rawValue`, among every engine's program, ffmpeg and
    // yt-dlp; nothing for any other text.
    static std::optional<Tool> fromRawValue(const QString &rawValue);
};

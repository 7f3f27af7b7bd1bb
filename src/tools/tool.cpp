// SPDX-License-Identifier: MIT
#include "tools/tool.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>

// Holds the fixed facts about one program and answers which package each installer knows it by.
// ffmpeg() and ytdlp() build a new value on each call, and systemPackage() recognises them by
// comparing whole values, not just the executable's name.
Tool::Tool(QString rawValue, UserText summary, QString formula, QString pipxPackage)
    : m_rawValue(std::move(rawValue))
    , m_summary(std::move(summary))
    , m_formula(std::move(formula))
    , m_pipxPackage(std::move(pipxPackage))
{
}

Tool Tool::ffmpeg()
{
    // The empty pipx package makes ToolVersion::of() report no version for an ffmpeg found outside
    // the bundled folder.
    return Tool(QStringLiteral("ffmpeg"), UserText::translate("Tool", "Converts video to MP3"),
                QStringLiteral("ffmpeg"), QString());
}

Tool Tool::ytdlp()
{
    return Tool(QStringLiteral("yt-dlp"), UserText::translate("Tool", "Downloads audio from video links"),
                QStringLiteral("yt-dlp"), QStringLiteral("yt-dlp"));
}

QString Tool::rawValue() const
{
    return m_rawValue;
}

QString Tool::summary() const
{
    return m_summary.text();
}

QString Tool::formula() const
{
    return m_formula;
}

QString Tool::pipxPackage() const
{
    return m_pipxPackage;
}

QString Tool::systemPackage(Platform::Family family) const
{
    if (family != Platform::Family::Debian && family != Platform::Family::Fedora && family != Platform::Family::Arch)
        return QString();
    if (*this == ffmpeg()) {
        // Fedora's own ffmpeg, without the codecs it may not ship; it has ffmpeg and ffprobe.
        return family == Platform::Family::Fedora ? QStringLiteral("ffmpeg-free") : QStringLiteral("ffmpeg");
    }
    if (*this == ytdlp())
        return QStringLiteral("yt-dlp");
    return QString();
}

size_t qHash(const Tool &tool, size_t seed) noexcept
{
    // Equal tools have equal raw values, so hashing that one field agrees with ==; tools that
    // differ only elsewhere share a hash and == separates them.
    return qHash(tool.rawValue(), seed);
}

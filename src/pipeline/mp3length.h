// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The length of an MP3 read from the Xing or Info tag in its first frame, as ffmpeg's muxer
// writes it: no ffprobe to start, and only the file's first few KiB are read.
class Mp3Length final
{
public:
    Mp3Length() = delete;

    // The seconds of audio in the MP3 at `path`: the tag's frame count times the samples per
    // frame over the sample rate, which is ffprobe's figure. When the file is shorter than the
    // bytes the tag counts (it was cut after ffmpeg wrote the tag), the frames are scaled down
    // to the bytes that are there. Nothing when the file is missing, unreadable, not an MP3,
    // has no Xing or Info tag, a tag without a frame count or with a count of 0 (the trailer
    // that fills it in failed), or an ID3v2 tag too large to see past. Never throws.
    static std::optional<double> read(const QString &path);
};

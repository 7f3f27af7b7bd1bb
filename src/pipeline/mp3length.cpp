// SPDX-License-Identifier: MIT
#include "pipeline/mp3length.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

namespace {

// Enough for the ID3v2 tag ffmpeg writes from the usual metadata and the frame after it.
constexpr qint64 kHeadBytes = 16 * 1024;

constexpr qsizetype kId3HeaderBytes = 10;
constexpr qsizetype kId3FooterBytes = 10;
constexpr char kId3FooterFlag = 0x10;
constexpr qsizetype kFrameHeaderBytes = 4;

// The version field of a frame header.
constexpr unsigned kMpeg25 = 0;
constexpr unsigned kMpeg1 = 3;
constexpr unsigned kLayer3 = 1;
constexpr unsigned kBadBitrate = 15;
constexpr unsigned kBadSampleRate = 3;
constexpr unsigned kMono = 3;

// MPEG-1's sample rates; MPEG-2 halves them, MPEG-2.5 quarters them.
constexpr int kMpeg1SampleRates[] = {44100, 48000, 32000};
constexpr int kMpeg1SamplesPerFrame = 1152;
constexpr int kMpeg2SamplesPerFrame = 576;
// The side information between a layer III frame's header and its data, where the tag sits.
constexpr qsizetype kSideInfoMpeg1Stereo = 32;
constexpr qsizetype kSideInfoMpeg1Mono = 17;
constexpr qsizetype kSideInfoMpeg2Stereo = 17;
constexpr qsizetype kSideInfoMpeg2Mono = 9;

constexpr QByteArrayView kXing = "Xing";
constexpr QByteArrayView kInfo = "Info";
constexpr quint32 kHasFrames = 0x1;
constexpr quint32 kHasBytes = 0x2;
constexpr qsizetype kFieldBytes = 4;

quint32 bigEndian(const QByteArray &data, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < kFieldBytes; ++i)
        value = (value << 8) | static_cast<quint8>(data[at + i]);
    return value;
}

// ID3v2 sizes keep the top bit of each byte clear, so no byte looks like a frame sync.
qint64 syncsafe(const QByteArray &data, qsizetype at)
{
    qint64 value = 0;
    for (qsizetype i = 0; i < kFieldBytes; ++i)
        value = (value << 7) | (static_cast<quint8>(data[at + i]) & 0x7f);
    return value;
}

// Where the audio starts: after an ID3v2 tag, if there is one.
qint64 audioStart(const QByteArray &head)
{
    if (head.size() < kId3HeaderBytes || !head.startsWith("ID3"))
        return 0;
    const bool hasFooter = head[5] & kId3FooterFlag;
    return kId3HeaderBytes + syncsafe(head, 6) + (hasFooter ? kId3FooterBytes : 0);
}

} // namespace

std::optional<double> Mp3Length::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 fileSize = file.size();
    const QByteArray head = file.read(kHeadBytes);

    const qint64 start = audioStart(head);
    if (start + kFrameHeaderBytes > head.size())
        return std::nullopt;
    const auto byte = [&head, start](qsizetype i) {
        return static_cast<quint8>(head[start + i]);
    };
    if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0)
        return std::nullopt;
    const unsigned version = (byte(1) >> 3) & 0x3;
    const unsigned layer = (byte(1) >> 1) & 0x3;
    const unsigned bitrate = byte(2) >> 4;
    const unsigned sampleRateIndex = (byte(2) >> 2) & 0x3;
    const bool mono = (byte(3) >> 6) == kMono;
    // Version 1 is reserved.
    if (version == 1 || layer != kLayer3 || bitrate == kBadBitrate || sampleRateIndex == kBadSampleRate)
        return std::nullopt;

    const bool mpeg1 = version == kMpeg1;
    const int sampleRate = kMpeg1SampleRates[sampleRateIndex] / (mpeg1 ? 1 : version == kMpeg25 ? 4 : 2);
    const int samplesPerFrame = mpeg1 ? kMpeg1SamplesPerFrame : kMpeg2SamplesPerFrame;
    const qsizetype sideInfo = mpeg1 ? (mono ? kSideInfoMpeg1Mono : kSideInfoMpeg1Stereo)
                                     : (mono ? kSideInfoMpeg2Mono : kSideInfoMpeg2Stereo);

    qsizetype at = start + kFrameHeaderBytes + sideInfo;
    // The tag's name, its flags, and the frame and byte counts they may announce.
    if (at + 4 * kFieldBytes > head.size())
        return std::nullopt;
    const QByteArrayView name(head.constData() + at, kFieldBytes);
    if (name != kXing && name != kInfo)
        return std::nullopt;
    at += kFieldBytes;
    const quint32 flags = bigEndian(head, at);
    at += kFieldBytes;
    if (!(flags & kHasFrames))
        return std::nullopt;
    const quint32 frames = bigEndian(head, at);
    at += kFieldBytes;
    if (frames == 0)
        return std::nullopt;

    double seconds = double(frames) * samplesPerFrame / sampleRate;
    if (flags & kHasBytes) {
        // The count runs from the tag's own frame to the end of the audio.
        const quint32 bytes = bigEndian(head, at);
        const qint64 present = fileSize - start;
        if (bytes > 0 && present < qint64(bytes))
            seconds = seconds * double(present) / double(bytes);
    }
    return seconds;
}

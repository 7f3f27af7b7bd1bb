// SPDX-License-Identifier: MIT
#include "pipeline/modelcheck.h"

#include "pipeline/modelverdicts.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// "lmgg" read as a little-endian number: the legacy ggml format whisper.cpp loads.
constexpr quint32 kMagic = 0x67676d6c;
// The header's numbers after the magic: n_vocab … ftype.
constexpr int kHeaderFields = 11;
constexpr int kAudioLayerField = 4;
constexpr int kTextLayerField = 8;
constexpr int kMostDimensions = 4;
// Names and vocabulary words longer than this are not whisper.cpp's.
constexpr qint32 kLongestName = 4096;
// The tensors whisper.cpp's loader makes: the encoder's 7 and 15 per layer, the decoder's 4
// and 24 per layer.
constexpr int kEncoderTensors = 7;
constexpr int kEncoderLayerTensors = 15;
constexpr int kDecoderTensors = 4;
constexpr int kDecoderLayerTensors = 24;
// More layers than any whisper model has means the header is not one.
constexpr qint32 kMostLayers = 256;

// The bytes of one block of a ggml tensor type and the elements it holds (ggml-common.h).
struct TypeSize
{
    qint32 type;
    qint64 bytes;
    qint64 elements;
};
constexpr std::array kTypeSizes = {
    TypeSize{0, 4, 1},      // f32
    TypeSize{1, 2, 1},      // f16
    TypeSize{2, 18, 32},    // q4_0
    TypeSize{3, 20, 32},    // q4_1
    TypeSize{6, 22, 32},    // q5_0
    TypeSize{7, 24, 32},    // q5_1
    TypeSize{8, 34, 32},    // q8_0
    TypeSize{9, 36, 32},    // q8_1
    TypeSize{10, 84, 256},  // q2_K
    TypeSize{11, 110, 256}, // q3_K
    TypeSize{12, 144, 256}, // q4_K
    TypeSize{13, 176, 256}, // q5_K
    TypeSize{14, 210, 256}, // q6_K
    TypeSize{15, 292, 256}, // q8_K
    TypeSize{30, 2, 1},     // bf16
};

using Fault = ModelCheck::Fault;

Fault incomplete(const UserText &detail)
{
    return {Fault::Kind::Incomplete, detail};
}

Fault damaged(const UserText &detail)
{
    return {Fault::Kind::Damaged, detail};
}

// Reads the little-endian numbers of a file mapped into memory, and skips what the check need
// not read. Mapped, because the walk reads a few bytes at a time between long skips: 50,000
// vocabulary words and every tensor's data. Through read and seek calls it took about 100 ms
// for a small model; mapped, it touches only the pages it reads.
class Reader final
{
public:
    Reader(const uchar *data, qint64 size)
        : m_data(data)
        , m_size(size)
    {
    }

    // False at the end of the file.
    bool number(qint32 &value)
    {
        if (m_size - m_at < qint64(sizeof(qint32)))
            return false;
        value = qFromLittleEndian<qint32>(m_data + m_at);
        m_at += qint64(sizeof(qint32));
        return true;
    }

    // False when the file ends first.
    bool skip(qint64 bytes)
    {
        if (bytes < 0 || bytes > m_size - m_at)
            return false;
        m_at += bytes;
        return true;
    }

private:
    const uchar *m_data;
    qint64 m_size;
    qint64 m_at = 0;
};

std::optional<qint64> tensorBytes(qint32 type, qint64 elements)
{
    for (const TypeSize &size : kTypeSizes) {
        if (size.type == type) {
            if (elements % size.elements != 0)
                return -1;
            return elements / size.elements * size.bytes;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Fault> ModelCheck::structure(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return damaged(UserText::translate("ModelCheck", "it cannot be read: %1").arg(file.errorString()));
    // A file cut inside its header is a few dozen bytes: its size fits the count.
    const int headerBytes = int(std::min(file.size(), qint64(std::numeric_limits<int>::max())));
    //: %n is the file's size
    const UserText cutInHeader = UserText::translate("ModelCheck", "it ends inside its header, after %n bytes", nullptr,
                                                     headerBytes);
    if (file.size() == 0)
        return incomplete(cutInHeader);
    const uchar *data = file.map(0, file.size());
    // A file system that cannot map files leaves the check to whisper.cpp's own loading.
    if (data == nullptr)
        return std::nullopt;
    Reader reader(data, file.size());

    qint32 magic = 0;
    if (!reader.number(magic))
        return incomplete(cutInHeader);
    if (quint32(magic) != kMagic)
        return damaged(UserText::translate("ModelCheck", "it is not a whisper.cpp model file"));
    std::array<qint32, kHeaderFields> header{};
    for (qint32 &field : header) {
        if (!reader.number(field))
            return incomplete(cutInHeader);
    }
    const qint32 audioLayers = header.at(kAudioLayerField);
    const qint32 textLayers = header.at(kTextLayerField);
    if (audioLayers < 0 || textLayers < 0 || audioLayers > kMostLayers || textLayers > kMostLayers)
        //: %1 and %2 are the numbers of the model's audio and text layers
        return damaged(UserText::translate("ModelCheck", "its header names %1 and %2 layers")
                           .arg(QString::number(audioLayers))
                           .arg(QString::number(textLayers)));
    const int expected = kEncoderTensors + kEncoderLayerTensors * audioLayers + kDecoderTensors
                         + kDecoderLayerTensors * textLayers;

    const Fault cutInVocabulary = incomplete(UserText::translate("ModelCheck", "it ends inside its vocabulary"));
    qint32 mels = 0;
    qint32 ffts = 0;
    if (!reader.number(mels) || !reader.number(ffts))
        return cutInVocabulary;
    if (mels < 0 || ffts < 0)
        //: %1 × %2 are the filter bank's dimensions as numbers
        return damaged(UserText::translate("ModelCheck", "its filter bank has %1 \u00d7 %2 values")
                           .arg(QString::number(mels))
                           .arg(QString::number(ffts)));
    if (!reader.skip(qint64(mels) * ffts * qint64(sizeof(float))))
        return cutInVocabulary;
    qint32 words = 0;
    if (!reader.number(words))
        return cutInVocabulary;
    for (qint32 word = 0; word < words; ++word) {
        qint32 length = 0;
        if (!reader.number(length) || length < 0 || length > kLongestName || !reader.skip(length))
            return cutInVocabulary;
    }

    int tensors = 0;
    //: %1 is how many of the model's tensors the file holds, %2 how many it has
    const UserText heldOf = UserText::translate("ModelCheck", "it holds %1 of its %2 tensors");
    //: %1 is the number of a tensor in the file, from 1
    const UserText badShape = UserText::translate("ModelCheck", "tensor %1 has a shape no model has");
    for (;;) {
        qint32 dimensions = 0;
        qint32 nameLength = 0;
        qint32 type = 0;
        // Like whisper.cpp, the tensors go on to the end of the file.
        if (!reader.number(dimensions) || !reader.number(nameLength) || !reader.number(type))
            break;
        if (dimensions < 0 || dimensions > kMostDimensions || nameLength <= 0 || nameLength > kLongestName)
            return damaged(badShape.arg(QString::number(tensors + 1)));
        qint64 elements = 1;
        for (qint32 dimension = 0; dimension < dimensions; ++dimension) {
            qint32 extent = 0;
            if (!reader.number(extent))
                return incomplete(heldOf.arg(QString::number(tensors)).arg(QString::number(expected)));
            if (extent < 0)
                return damaged(badShape.arg(QString::number(tensors + 1)));
            elements *= extent;
        }
        const std::optional<qint64> bytes = tensorBytes(type, elements);
        if (!bytes)
            return std::nullopt;
        if (*bytes < 0)
            return damaged(badShape.arg(QString::number(tensors + 1)));
        if (!reader.skip(nameLength + *bytes))
            return incomplete(heldOf.arg(QString::number(tensors)).arg(QString::number(expected)));
        ++tensors;
    }
    if (tensors < expected)
        return incomplete(heldOf.arg(QString::number(tensors)).arg(QString::number(expected)));
    return std::nullopt;
}

QCoro::Task<std::optional<Fault>> ModelCheck::check(QString path, ModelFile file)
{
    std::optional<Fault> fault = structure(path);
    if (fault)
        co_return fault;
    const std::optional<qint64> fetchedSize = ModelVerdicts::fetched(path);
    if (!fetchedSize || *fetchedSize != QFileInfo(path).size())
        co_return std::nullopt;
    const bool intact = co_await ModelVerdicts::matches(path, file.sha1);
    if (!intact)
        fault = damaged(UserText::translate("ModelCheck", "its checksum is not the one it was fetched with"));
    co_return fault;
}

UserText ModelCheck::message(const ModelFile &file, const Fault &fault)
{
    if (fault.kind == Fault::Kind::Incomplete) {
        //: %1 is the model's file name, %2 why it is incomplete
        return UserText::translate("ModelCheck", "The model file %1 is incomplete (%2); Quorvel will fetch it again")
            .arg(file.fileName)
            .arg(fault.detail);
    }
    //: %1 is the model's file name, %2 why it is damaged
    return UserText::translate("ModelCheck", "The model file %1 is damaged (%2); Quorvel will fetch it again")
        .arg(file.fileName)
        .arg(fault.detail);
}

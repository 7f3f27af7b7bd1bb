// SPDX-License-Identifier: MIT
#include "ggmlfiles.h"

#include "testfiles.h"
#include "testpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <array>

namespace {

constexpr quint32 kMagic = 0x67676d6c;
// n_vocab, n_audio_ctx, n_audio_state, n_audio_head, n_audio_layer, n_text_ctx, n_text_state,
// n_text_head, n_text_layer, n_mels, ftype.
constexpr std::array<qint32, 11> kHeader = {2, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0};
// Writing a model takes well under a second; this is for a busy machine.
constexpr int kModelToolMs = 60'000;

// The tensors of a model with no layers: the encoder's 7 and the decoder's 4.
constexpr int kTensors = 11;
constexpr qint32 kF32 = 0;

void put(QByteArray &bytes, qint32 value)
{
    std::array<char, sizeof(qint32)> little{};
    qToLittleEndian(value, little.data());
    bytes.append(little.data(), little.size());
}

} // namespace

QByteArray GgmlFiles::wholeModel()
{
    QByteArray bytes;
    put(bytes, static_cast<qint32>(kMagic));
    for (const qint32 field : kHeader)
        put(bytes, field);
    // The filter bank: 1 × 1 floats.
    put(bytes, 1);
    put(bytes, 1);
    put(bytes, 0);
    // The vocabulary.
    put(bytes, 2);
    for (const char *word : {"a", "b"}) {
        put(bytes, 1);
        bytes.append(word);
    }
    for (int tensor = 0; tensor < kTensors; ++tensor) {
        const QByteArray name = "tensor." + QByteArray::number(tensor);
        put(bytes, 1);
        put(bytes, static_cast<qint32>(name.size()));
        put(bytes, kF32);
        put(bytes, 1);
        bytes.append(name);
        put(bytes, 0);
    }
    return bytes;
}

bool GgmlFiles::writeWholeModel(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && TestFiles::writeFile(path, wholeModel());
}

QString GgmlFiles::makeRealModel(const QString &path, const QStringList &arguments)
{
    const QString tool = QDir(TestPaths::sharedDir()).filePath(QStringLiteral("tools/make-ggml-model.py"));
    if (!QFileInfo(tool).isExecutable())
        return QStringLiteral("%1 is not there (the project's shared folder beside the clone)").arg(tool);
    QProcess make;
    make.setProcessChannelMode(QProcess::MergedChannels);
    make.start(tool, QStringList{path} + arguments);
    if (!make.waitForFinished(kModelToolMs) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0)
        return QStringLiteral("%1 did not write a model: %2").arg(tool, QString::fromLocal8Bit(make.readAll()));
    return QString();
}

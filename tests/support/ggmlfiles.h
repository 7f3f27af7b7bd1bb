#pragma once

#include <QByteArray>
#include <QString>

// Small files in whisper.cpp's ggml model format, for the tests that need a model file to pass
// Quorvel's check without a real model: whole, or cut short.
namespace GgmlFiles {

// A whole model with no layers: the header, a one-value filter bank, two words and the 11
// tensors such a model has, each of one float. The whisper-cli stand-in loads it; the real
// program does not (use ../shared/tools/make-ggml-model.py for that).
QByteArray wholeModel();

// Writes wholeModel() to `path`, making its folder; false when that fails.
bool writeWholeModel(const QString &path);

} // namespace GgmlFiles

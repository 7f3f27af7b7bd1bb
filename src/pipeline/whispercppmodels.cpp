// SPDX-License-Identifier: MIT
#include "pipeline/whispercppmodels.h"

#include <array>

namespace {

// Looks up the ggml file for a model id in one fixed table, which both functions scan from the
// top, so a new row reaches the lookup and the id list together.
constexpr qint64 kMiB = 1024 * 1024;

struct Entry
{
    const char *modelId;
    const char *fileName;
    qint64 size;
    // Forty hex characters, handed on as text rather than as 20 raw bytes.
    const char *sha1;
};

// Row order is the order modelIds() returns; 75 * kMiB gives 78,643,200 bytes.
const std::array<Entry, 6> kEntries = {{
    {"tiny", "ggml-tiny.bin", 75 * kMiB, "bd577a113a864445d4c299885e0cb97d4ba92b5f"},
    {"base", "ggml-base.bin", 142 * kMiB, "465707469ff3a37a2b9b8d8f89f2f99de7299dac"},
    {"small", "ggml-small.bin", 466 * kMiB, "55356645c2b361a969dfd0ef2c5a50d530afd8d5"},
    {"medium", "ggml-medium.bin", 1536 * kMiB, "fd9727b6e1217c2f614f9b698455c4ffd82463b4"},
    {"turbo", "ggml-large-v3-turbo-q5_0.bin", 547 * kMiB, "e050f7970618a659205450ad97eb95a18d69c9ee"},
    {"large-v3", "ggml-large-v3-q5_0.bin", 1126 * kMiB, "e6e2ed78495d403bef4b7cff42ef4aaadcfea8de"},
}};

} // namespace

std::optional<ModelFile> WhisperCppModels::forModel(const QString &modelId)
{
    for (const Entry &entry : kEntries) {
        // The match is exact and case-sensitive: "Tiny" finds nothing.
        if (modelId == QLatin1String(entry.modelId))
            return ModelFile{QString::fromLatin1(entry.fileName), entry.size, QByteArray(entry.sha1)};
    }
    return std::nullopt;
}

QList<QString> WhisperCppModels::modelIds()
{
    QList<QString> ids;
    for (const Entry &entry : kEntries)
        ids.append(QString::fromLatin1(entry.modelId));
    return ids;
}

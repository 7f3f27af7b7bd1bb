// SPDX-License-Identifier: MIT
#include "pipeline/modelentrytext.h"

namespace {

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = kKilobyte * kKilobyte;
constexpr qint64 kGigabyte = kKilobyte * kMegabyte;
constexpr int kGigabyteDecimals = 1;

} // namespace

QString ModelEntryText::state(const ModelEntry &entry)
{
    switch (entry.state) {
    case ModelEntry::State::OnDisk:
        return QStringLiteral("on disk");
    case ModelEntry::State::Partial:
        return entry.percent >= 0 ? QStringLiteral("partly downloaded (%1%)").arg(entry.percent)
                                  : QStringLiteral("partly downloaded");
    case ModelEntry::State::NotDownloaded:
        return QStringLiteral("not downloaded");
    case ModelEntry::State::OnDiskElsewhere:
        return QStringLiteral("on disk from another program");
    case ModelEntry::State::Checking:
        return QStringLiteral("checking");
    }
    Q_UNREACHABLE();
}

QString ModelEntryText::size(qint64 bytes)
{
    if (bytes < kKilobyte)
        return QString::number(bytes) + QStringLiteral(" bytes");
    if (bytes < kMegabyte)
        return QString::number(bytes / kKilobyte) + QStringLiteral(" KB");
    if (bytes < kGigabyte)
        return QString::number(bytes / kMegabyte) + QStringLiteral(" MB");
    return QString::number(double(bytes) / double(kGigabyte), 'f', kGigabyteDecimals) + QStringLiteral(" GB");
}

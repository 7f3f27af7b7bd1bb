#include "pipeline/modelentrytext.h"

#include <QLocale>

namespace {

constexpr int kSizeDecimals = 1;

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
    if (bytes <= 0)
        return QStringLiteral("unknown");
    return QLocale::c().formattedDataSize(bytes, kSizeDecimals, QLocale::DataSizeSIFormat);
}

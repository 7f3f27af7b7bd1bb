// SPDX-License-Identifier: MIT
#include "pipeline/modelentrytext.h"

#include "base/bytetext.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = ByteText::kBytesPerMegabyte;
constexpr qint64 kGigabyte = kKilobyte * kMegabyte;
constexpr int kGigabyteDecimals = 1;

} // namespace

UserText ModelEntryText::stateText(const ModelEntry &entry)
{
    switch (entry.state) {
    case ModelEntry::State::OnDisk:
        //: A model's state: its files are on this computer
        return UserText::translate("ModelEntryText", "on disk");
    case ModelEntry::State::Partial:
        if (entry.percent >= 0) {
            //: A model's state; %1 is how far its download got, in percent
            return UserText::translate("ModelEntryText", "partly downloaded (%1%)").arg(QString::number(entry.percent));
        }
        //: A model's state: its download stopped part way
        return UserText::translate("ModelEntryText", "partly downloaded");
    case ModelEntry::State::NotDownloaded:
        //: A model's state
        return UserText::translate("ModelEntryText", "not downloaded");
    case ModelEntry::State::OnDiskElsewhere:
        //: A model's state: another program fetched it, and Quorvel uses it where it is
        return UserText::translate("ModelEntryText", "on disk from another program");
    case ModelEntry::State::Checking:
        //: A model's state: its checksum is being worked out
        return UserText::translate("ModelEntryText", "checking");
    }
    Q_UNREACHABLE();
}

QString ModelEntryText::state(const ModelEntry &entry)
{
    return stateText(entry).text();
}

QString ModelEntryText::size(qint64 bytes)
{
    const QLocale locale;
    if (bytes < kKilobyte) {
        // No size is below 0, and one below a kilobyte fits an int.
        const int count = int(std::max(bytes, qint64(0)));
        //: A size below a kilobyte
        return QCoreApplication::translate("ModelEntryText", "%n bytes", nullptr, count);
    }
    //: A size; %1 is a whole number of kilobytes
    if (bytes < kMegabyte)
        return QCoreApplication::translate("ModelEntryText", "%1 KB").arg(locale.toString(bytes / kKilobyte));
    if (bytes < kGigabyte)
        return ByteText::megabytes(bytes).text();
    //: A size; %1 is a number of gigabytes with one decimal
    return QCoreApplication::translate("ModelEntryText", "%1 GB")
        .arg(locale.toString(double(bytes) / double(kGigabyte), 'f', kGigabyteDecimals));
}

// SPDX-License-Identifier: MIT
#include "peakmemory.h"

#include <QFile>
#include <QRegularExpression>

// Takes the kernel's own high-water mark from the process status and divides it by 1024, so 204800
// kB gives 200.
double peakResidentMegabytes()
{
    constexpr double kKilobytesPerMegabyte = 1024.0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Multiline lets ^ match at the entry's line inside the whole text.
    static const QRegularExpression peak(QStringLiteral("^VmHWM:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / kKilobytesPerMegabyte : -1;
}

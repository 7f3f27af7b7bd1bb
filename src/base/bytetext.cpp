// SPDX-License-Identifier: MIT
#include "base/bytetext.h"

#include <QLocale>

UserText ByteText::megabytes(qint64 bytes)
{
    //: A size; %1 is a whole number of megabytes
    return UserText::translate("ByteText", "%1 MB").arg(QLocale().toString(bytes / kBytesPerMegabyte));
}

// SPDX-License-Identifier: MIT
#include "base/accesskey.h"

#include <QRegularExpression>

// Drops an added "(&S)" before the single marks, since unmarking first would leave "(S)" in the
// label.
QString AccessKey::removed(QString label)
{
    static const QRegularExpression appendedKey(QStringLiteral("\\s*\\(&[^&]\\)"));
    static const QRegularExpression keyMark(QStringLiteral("&(.)"));
    label.remove(appendedKey);
    label.replace(keyMark, QStringLiteral("\\1"));
    return label;
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Numbers and clock times read from the tools' output.
class TimeValues final
{
public:
    TimeValues() = delete;

    // A decimal number as C's strtod reads it in the C locale, consuming the whole text;
    // nothing for an empty text, leading white space or anything left over.
    static std::optional<double> readDecimal(QStringView text);
    // A clock time such as 1:02:03.5 or 02:03.5 in seconds.
    static std::optional<double> seconds(QStringView text);
    // A clock time cut to whole seconds: MM:SS, or H:MM:SS from one hour on.
    static QString shortTime(QStringView text);
};

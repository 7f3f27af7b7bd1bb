// SPDX-License-Identifier: MIT
#pragma once

#include "outputs/outputcontent.h"

#include <QByteArray>

// The CSV file of a transcript, for spreadsheets: a header line "start,end,text", then one line
// per segment with its times in seconds (three decimals) and its text, quoted as RFC 4180 asks
// where it holds a comma, a quote, a line break or white space at either end (quotes doubled).
// Lines end in CR LF; UTF-8 without a byte-order mark. Pure; never fails.
class CsvWriter final
{
public:
    CsvWriter() = delete;

    static QByteArray write(const OutputContent &content);
    // One field as it goes into a line.
    static QString field(const QString &text);
};

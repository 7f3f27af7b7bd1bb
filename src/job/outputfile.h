// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// One file a job wrote: its format (an id of OutputFormats, "txt") and where it is.
struct OutputFile
{
    QString format;
    QUrl file;

    friend bool operator==(const OutputFile &, const OutputFile &) = default;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "outputs/outputformat.h"

#include <QList>
#include <QStringList>
#include <QStringView>

// Every kind of file a job makes from its transcript, in the order the job's buttons and the
// command line's report show them. A new format is its writer and one line in all().
class OutputFormats final
{
public:
    OutputFormats() = delete;

    // The plain text every engine writes; its being written tells a run succeeded.
    static constexpr QStringView kText = u"txt";
    static constexpr QStringView kSubRip = u"srt";

    static const QList<OutputFormat> &all();
    // The format with this id; nullptr for an id no format has.
    static const OutputFormat *find(QStringView id);
    // The ids of every format, in order: what settings and --format may name.
    static QStringList ids();
    // The ids of the formats Quorvel writes itself (the ones a user may choose), in order.
    static QStringList chosenIds();
};

// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"
#include "outputs/outputcontent.h"

#include <QByteArray>
#include <QString>

// One kind of file a job can make from its transcript, as OutputFormats lists it.
struct OutputFormat
{
    // Its id, as settings and --format name it: "txt".
    QString id;
    // What follows the job's base name in the file's name: "txt" for talk.txt.
    QString extension;
    // What the job's button and the command line's report call it: "TXT".
    QString label;
    // The symbol on its button (SymbolIcon).
    QString symbol;
    // Quorvel's own writer: the file's bytes, made from the finished job's transcript. Null for
    // the formats the engine writes itself, which every job holds as the engine made them;
    // a format with a writer is one the user may choose to have too ("Also save").
    QByteArray (*write)(const OutputContent &content) = nullptr;
    // Whether the writer uses word times, which the engine is then asked for.
    bool wordTimes = false;
    // The text of its "Also save" box, with the box's access key ("JS&ON"), made when shown;
    // only for the formats with a writer.
    UserText choiceText;
};

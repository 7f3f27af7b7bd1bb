#pragma once

#include <QByteArray>
#include <QString>

class Job;

// One kind of file a job can make from its transcript, as OutputFormats lists it.
struct OutputFormat
{
    // Its id and the file's extension: "txt".
    QString id;
    // What the job's button and the command line's report call it: "TXT".
    QString label;
    // The symbol on its button (SymbolIcon).
    QString symbol;
    // Quorvel's own writer: the file's bytes, made from the finished job's transcript. Null for
    // the formats the engine writes itself, which every job holds as the engine made them;
    // a format with a writer is one the user may choose to have too.
    QByteArray (*write)(const Job &job) = nullptr;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One model file an engine loads: its file name, its size in bytes and its SHA-1 in lower-case
// hex. The catalog's sizes are the published ones (rounded), used for the free-space check and
// the progress total until the server states the exact length; the SHA-1 is exact.
struct ModelFile
{
    QString fileName;
    qint64 size = 0;
    QByteArray sha1;
};

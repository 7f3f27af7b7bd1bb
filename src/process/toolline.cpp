// SPDX-License-Identifier: MIT
#include "process/toolline.h"

// Moves an index inward from each end past spaces and tabs, then copies what lies between.
QString ToolLine::trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    // Stopping at begin gives an all-blank text the length 0, not a negative one.
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.sliced(begin, end - begin).toString();
}

// SPDX-License-Identifier: MIT
#include "shoutingtranslator.h"

// Upper-cases each text asked for, then restores the count placeholder: "%n files" becomes "%n
// FILES".
QString ShoutingTranslator::translate(const char *, const char *source, const char *, int) const
{
    return QString::fromUtf8(source).toUpper().replace(QStringLiteral("%N"), QStringLiteral("%n"));
}

bool ShoutingTranslator::isEmpty() const
{
    return false;
}

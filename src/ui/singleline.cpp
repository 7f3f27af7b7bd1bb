// SPDX-License-Identifier: MIT
#include "ui/singleline.h"

#include "base/displaytext.h"

#include <QString>

#include <algorithm>

namespace {

// Each of these breaks is a single UTF-16 unit, so testing one QChar is enough and half of a
// surrogate pair never matches.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

QString singleLine(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), isLineBreak))
        return DisplayText::forWindow(text);
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isLineBreak(c)) {
            line.append(c);
            continue;
        }
        // Each break leaves its own space: "a\r\nb" becomes "a b", while "a\n\nb" keeps two
        // spaces.
        line.append(QLatin1Char(' '));
        // A Windows line end is one break, not two.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
    }
    // The breaks are replaced first, so forWindow() receives none of them.
    return DisplayText::forWindow(line);
}

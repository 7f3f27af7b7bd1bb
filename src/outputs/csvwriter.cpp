// SPDX-License-Identifier: MIT
#include "outputs/csvwriter.h"

namespace {

// Builds the whole table as one string, in segment order, and encodes it once at the end; each
// segment's text goes through field(), which leaves it unchanged unless needsQuotes() finds a
// reason to wrap it.
constexpr int kTimeDecimals = 3;
constexpr QStringView kLineEnd = u"\r\n";

QString seconds(double value)
{
    // QString::number ignores the locale, so no decimal comma can split a column: 1.5 gives 1.500.
    return QString::number(value, 'f', kTimeDecimals);
}

bool needsQuotes(const QString &text)
{
    // front() and back() below need a non-empty string.
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    }
    return false;
}

} // namespace

QString CsvWriter::field(const QString &text)
{
    if (!needsQuotes(text))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray CsvWriter::write(const OutputContent &content)
{
    QString text = QStringLiteral("start,end,text");
    text.append(kLineEnd);
    for (const TranscriptSegment &segment : content.segments) {
        text.append(seconds(segment.start)).append(u',').append(seconds(segment.end)).append(u',');
        text.append(field(segment.text)).append(kLineEnd);
    }
    return text.toUtf8();
}

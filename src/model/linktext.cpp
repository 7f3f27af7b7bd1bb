/*
 * Walks the text line by line, taking a path line whole and splitting any other line into words
 * that must match the link pattern.
 */
#include "model/linktext.h"

#include <QRegularExpression>

namespace {

bool isPath(QStringView line)
{
    return line.startsWith(u'/') || line.startsWith(u"file://") || line.startsWith(u'~');
}

} // namespace

QStringList LinkText::items(QStringView text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]+"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression link(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://\\S+$"));

    QStringList found;
    for (const QString &rawLine : text.toString().split(lineBreak, Qt::SkipEmptyParts)) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        if (isPath(line)) {
            found.append(line);
            continue;
        }
        for (const QString &word : line.split(blanks, Qt::SkipEmptyParts)) {
            if (link.match(word).hasMatch())
                found.append(word);
        }
    }
    if (found.size() < 2)
        return {};
    return found;
}

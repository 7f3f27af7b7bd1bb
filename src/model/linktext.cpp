// SPDX-License-Identifier: MIT
#include "model/linktext.h"

#include <QRegularExpression>

namespace {

// Picks the links and paths out of a pasted text. items() works line by line: a line that is a
// path or one link without a scheme is kept whole, and any other line is searched word by word for
// links that carry a scheme. link() decides for one item and calls hostOf() just when hasScheme()
// has said no.
bool isPath(QStringView line)
{
    return line.startsWith(u'/') || line.startsWith(u"file://") || line.startsWith(u'~');
}

// "scheme://" and something after it.
bool hasScheme(QStringView item)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://\\S"));
    return scheme.match(item).hasMatch();
}

// The host of a link without a scheme: everything before its path, port, query or fragment.
QStringView hostOf(QStringView item)
{
    static const QRegularExpression end(QStringLiteral("[/:?#]"));
    // The index is found in a temporary string but applied to `item`, so the returned view points
    // into the caller's text. "youtu.be/a" is cut at 8, giving "youtu.be".
    const qsizetype cut = item.toString().indexOf(end);
    return cut < 0 ? item : item.first(cut);
}

} // namespace

QStringList LinkText::items(QStringView text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]+"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));

    QStringList found;
    for (const QString &rawLine : text.toString().split(lineBreak, Qt::SkipEmptyParts)) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        if (isPath(line) || (!hasScheme(line) && link(line))) {
            found.append(line);
            continue;
        }
        for (const QString &word : line.split(blanks, Qt::SkipEmptyParts)) {
            // Words need a scheme here because link() alone would also accept "end.Then" from
            // running prose.
            if (hasScheme(word) && link(word))
                found.append(word);
        }
    }
    if (found.size() < 2)
        return {};
    return found;
}

std::optional<QString> LinkText::link(QStringView item)
{
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (item.isEmpty() || item.toString().contains(blank))
        return std::nullopt;
    if (hasScheme(item))
        return item.toString();
    // A dot between two names: "youtu.be", not "localhost" or a word.
    const QStringView host = hostOf(item);
    const qsizetype dot = host.indexOf(u'.');
    // Rejects no dot (-1), a leading dot (".com") and a first dot that is also the last character
    // ("end.").
    if (dot <= 0 || dot == host.size() - 1)
        return std::nullopt;
    return QStringLiteral("https://") + item.toString();
}

#pragma once

#include <QStringList>
#include <QStringView>

// Splits a pasted or dropped text that holds several links into its items.
class LinkText final
{
public:
    LinkText() = delete;

    // The items of a text with at least two of them, in order: every link ("scheme://…")
    // among the words of each line, and every line that is a path (beginning with "/",
    // "file://" or "~", blanks and all). Other words and lines are skipped. Empty when the
    // text holds fewer than two items: it is then one text, taken as it is.
    static QStringList items(QStringView text);
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Splits a pasted or dropped text that holds several links into its items, and tells a link
// from text that only looks like one.
class LinkText final
{
public:
    LinkText() = delete;

    // The items of a text with at least two of them, in order: every link ("scheme://…")
    // among the words of each line, every line that is one link without its scheme
    // ("youtu.be/a", as link() takes it), and every line that is a path (beginning with "/",
    // "file://" or "~", blanks and all). Other words and lines are skipped. Empty when the
    // text holds fewer than two items: it is then one text, taken as it is.
    static QStringList items(QStringView text);

    // The link an item names, "https://" put before one without a scheme; none when the item
    // is not a link: it holds white space, or, without a scheme, its host has no dot inside
    // ("not a link at all", "-x"). A link with a scheme may name any host ("http://intranet/").
    static std::optional<QString> link(QStringView item);
};

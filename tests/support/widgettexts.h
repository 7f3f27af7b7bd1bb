// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

class QWidget;

// The texts a widget tree shows the user or reads aloud, each with where it is, for tests that
// check every one of them went through a translator.
class WidgetTexts final
{
public:
    struct Text
    {
        QString text;
        // The widget or action, by class and object name, and the nearest named one above it:
        // "QPushButton#retry in JobDetail".
        QString where;
        // Which of its texts: "text", "tool tip", "row text"…
        QString property;
    };

    // Every non-empty user text of `root` and the widgets under it, hidden ones included:
    // labels', buttons' and group boxes' texts, window titles, tool tips, status tips,
    // What's This texts, placeholder texts, accessible names and descriptions (the widget's
    // own and what its accessible interface gives), the texts and tool tips of actions in
    // widgets, menus and tool bars, menu titles, tab texts and tool tips, spin boxes'
    // prefixes and suffixes, and the texts in item views' headers and rows (the display,
    // tool tip and accessible roles, and every string the model keeps in a user role).
    static QList<Text> of(const QWidget *root);
};

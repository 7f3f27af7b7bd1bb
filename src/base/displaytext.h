// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// Text from outside (titles, file names, tool lines) made safe to show. Control characters
// would act on a terminal (set its title, clear it, colour it) and the bidirectional
// embeddings, overrides and isolates reorder what follows them; both are shown instead.
class DisplayText final
{
public:
    // What the window does with line feeds and tabs.
    enum class Breaks {
        // Shown as placeholders too: a title, a label of one line.
        Replaced,
        // Left as they are: a log or a transcript.
        Kept,
    };

    DisplayText() = delete;

    // Whether `c` is one that these functions make visible: the C0 controls, DEL, the C1
    // controls, U+202A to U+202E and U+2066 to U+2069.
    static bool isHidden(QChar c);
    // `text` for a terminal: each hidden character as an escape, "\x1b" below U+0100 and
    // "\u202e" above; everything else unchanged. Line feeds and tabs are escaped too, so a
    // line stays one line.
    static QString forTerminal(QStringView text);
    // `text` for the window: the C0 controls and DEL as their control pictures ("␛", "␇"),
    // the other hidden ones as U+FFFD. One character for one, so offsets into the text hold.
    static QString forWindow(QString text, Breaks breaks = Breaks::Replaced);
    // forWindow() on `text` from `from` on, in place; the text is not copied when it holds
    // nothing to replace.
    static void replaceForWindow(QString &text, qsizetype from, Breaks breaks);
};

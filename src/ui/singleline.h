// SPDX-License-Identifier: MIT
#pragma once

class QString;

// `text` with every line break (LF, CR, CR LF, vertical tab, form feed, NEL, the Unicode line
// and paragraph separators) as one space, for texts drawn on a single line: file names,
// downloaded titles and tool messages may hold any of them. Other control characters and
// bidirectional overrides show as placeholders (DisplayText::forWindow).
QString singleLine(const QString &text);

// SPDX-License-Identifier: MIT
#include "base/displaytext.h"

#include <algorithm>

namespace {

// Turns hidden characters into visible ones in two ways. isHidden() is the test behind both:
// forTerminal() builds a new string with escapes several characters long, while forWindow() and
// replaceForWindow() overwrite one character with one placeholder, so the length holds. The
// placeholders are not hidden characters themselves, so a second pass over the same text changes
// nothing.
constexpr char16_t kLastC0 = 0x1f;
constexpr char16_t kDelete = 0x7f;
constexpr char16_t kFirstC1 = 0x80;
constexpr char16_t kLastC1 = 0x9f;
constexpr char16_t kFirstEmbedding = 0x202a; // LEFT-TO-RIGHT EMBEDDING
constexpr char16_t kLastEmbedding = 0x202e;  // RIGHT-TO-LEFT OVERRIDE
constexpr char16_t kFirstIsolate = 0x2066;   // LEFT-TO-RIGHT ISOLATE
constexpr char16_t kLastIsolate = 0x2069;    // POP DIRECTIONAL ISOLATE
// The Control Pictures block: U+2400 + c for each C0 control, U+2421 for DEL.
constexpr char16_t kControlPictures = 0x2400;
// DEL needs its own constant: the offset rule would give 0x2400 + 0x7f = 0x247f, not its picture.
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kLatin1End = 0x100;
constexpr int kHex = 16;
constexpr int kByteDigits = 2;
constexpr int kUnitDigits = 4;

bool isReplaced(QChar c, DisplayText::Breaks breaks)
{
    if (breaks == DisplayText::Breaks::Kept && (c == u'\n' || c == u'\t'))
        return false;
    return DisplayText::isHidden(c);
}

QChar placeholder(QChar c)
{
    const char16_t unit = c.unicode();
    // ESC, 0x1b, becomes 0x2400 + 0x1b = 0x241b.
    if (unit <= kLastC0)
        return QChar(char16_t(kControlPictures + unit));
    if (unit == kDelete)
        return QChar(kDeletePicture);
    // The C1 controls and the bidirectional characters end here, having no control picture.
    return QChar(QChar::ReplacementCharacter);
}

} // namespace

bool DisplayText::isHidden(QChar c)
{
    const char16_t unit = c.unicode();
    return unit <= kLastC0 || unit == kDelete || (unit >= kFirstC1 && unit <= kLastC1)
           || (unit >= kFirstEmbedding && unit <= kLastEmbedding) || (unit >= kFirstIsolate && unit <= kLastIsolate);
}

QString DisplayText::forTerminal(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!isHidden(c)) {
            shown.append(c);
            continue;
        }
        const char16_t unit = c.unicode();
        // Two hex digits, padded with zero, hold any unit below 0x100: a line feed gives "\x0a".
        if (unit < kLatin1End)
            shown += QStringLiteral("\\x%1").arg(unit, kByteDigits, kHex, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(unit, kUnitDigits, kHex, QLatin1Char('0'));
    }
    return shown;
}

QString DisplayText::forWindow(QString text, Breaks breaks)
{
    replaceForWindow(text, 0, breaks);
    return text;
}

void DisplayText::replaceForWindow(QString &text, qsizetype from, Breaks breaks)
{
    // Read through the const side, so that a text with nothing to replace is never detached.
    const QString &reading = text;
    // A negative `from` starts at 0; one past the end skips the loop.
    for (qsizetype at = std::max<qsizetype>(from, 0); at < reading.size(); ++at) {
        const QChar c = reading.at(at);
        if (isReplaced(c, breaks))
            text[at] = placeholder(c);
    }
}

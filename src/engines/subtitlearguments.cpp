// SPDX-License-Identifier: MIT
#include "engines/subtitlearguments.h"

// Turns a line-width and line-count choice into the options of one command-line dialect.
QStringList SubtitleArguments::of(const SubtitleOption &option, Dialect dialect)
{
    // The width alone decides: with width 0, a line count of 2 is dropped too.
    if (option.lineWidth <= 0)
        return {};
    switch (dialect) {
    case Dialect::Whisper:
        // whisper ignores the line options without word timestamps.
        return {QStringLiteral("--word_timestamps"), QStringLiteral("True"),
                QStringLiteral("--max_line_width"),  QString::number(option.lineWidth),
                QStringLiteral("--max_line_count"),  QString::number(option.lineCount)};
    case Dialect::WhisperCpp:
        return {QStringLiteral("-ml"), QString::number(option.lineWidth), QStringLiteral("-sow")};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// SPDX-License-Identifier: MIT
#include "process/earlyanswer.h"

#include <cstdio>

// Writes the text in the local 8-bit encoding without adding a line feed; Run writes nothing and
// falls through to nullopt.
std::optional<int> EarlyAnswer::answer() const
{
    switch (action) {
    case Action::Print:
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    case Action::Fail:
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return kBadUsageExitCode;
    case Action::Run:
        break;
    }
    return std::nullopt;
}

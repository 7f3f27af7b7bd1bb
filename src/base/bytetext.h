// SPDX-License-Identifier: MIT
#pragma once

#include "base/usertext.h"

#include <QtGlobal>

// Sizes in the words the window, the command line and the log show them in: binary units, as
// the models' publishers give them ("547 MB" for 547 MiB).
class ByteText final
{
public:
    ByteText() = delete;

    static constexpr qint64 kBytesPerMegabyte = 1024 * 1024;

    // `bytes` in whole megabytes, rounded down, its number as the user's locale writes it:
    // "547 MB". The sentence is made when shown. Never fails.
    static UserText megabytes(qint64 bytes);
};

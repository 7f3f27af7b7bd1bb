// SPDX-License-Identifier: MIT
#include "model/completionsound.h"

// Defined out of line, the destructor anchors the interface's vtable in one object file.
CompletionSound::~CompletionSound() = default;

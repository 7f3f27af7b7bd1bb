// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The access keys of translated labels ("&Save", and "保存(&S)" as Chinese and Japanese add
// them after the word).
class AccessKey final
{
public:
    AccessKey() = delete;

    // `label` as read aloud or printed: without its "&" marks, and without an added "(&S)"
    // with the spaces before it. A "&&" stays one "&".
    static QString removed(QString label);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "outputs/outputcontent.h"

#include <QByteArray>

// The JSON file of a transcript, one shape for every engine:
// {"language": "en" | null, "duration": seconds | null, "engine": id, "model": id,
//  "segments": [{"start": s, "end": s, "text": "…",
//                "words": [{"start": s, "end": s, "word": "…", "probability": p?}]?}]}
// with times in seconds; a segment without word times has no "words", a word without a
// probability no "probability". Indented, UTF-8. Pure; never fails.
class JsonWriter final
{
public:
    JsonWriter() = delete;

    static QByteArray write(const OutputContent &content);
};

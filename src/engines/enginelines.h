// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginedescriptor.h"

#include <QString>

// The readings the engines' line readers give, and the lines the Python engines (OpenAI
// whisper, whisper-ctranslate2) print alike.
class EngineLines final
{
public:
    EngineLines() = delete;

    using Reading = EngineDescriptor::Reading;

    // A line that tells nothing.
    static Reading plain();
    // A reading of `kind` with nothing else in it.
    static Reading ofKind(Reading::Kind kind);
    // The detected language, by the name the job shows.
    static Reading language(QString name);
    // The detected language by the English name or the code the engine prints ("German",
    // "de"): shown by the language catalog's name for it in the user's language, or as printed
    // where the catalog has none.
    static Reading languageNamed(const QString &word);
    // The fraction done, capped at 1.
    static Reading progress(double fraction);
    // A Python program's line: its download bars (containing "%|") are ProgressUnknown, a line
    // naming an Error or argparse's "error:" is Error, anything else is Plain.
    static Reading pythonLine(const QString &line);
};

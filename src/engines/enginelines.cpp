// SPDX-License-Identifier: MIT
#include "engines/enginelines.h"

#include "settings/settings.h"

#include <algorithm>
#include <utility>

// Builds the readings the line readers return, each starting from a default Reading with just the
// field its kind uses filled in. languageNamed() looks the word up in the catalog before handing
// it to language(), and pythonLine() sorts a line by the marks it contains.
EngineLines::Reading EngineLines::plain()
{
    return {};
}

EngineLines::Reading EngineLines::ofKind(Reading::Kind kind)
{
    Reading reading;
    reading.kind = kind;
    return reading;
}

EngineLines::Reading EngineLines::language(QString name)
{
    Reading reading = ofKind(Reading::Kind::Language);
    reading.language = std::move(name);
    return reading;
}

EngineLines::Reading EngineLines::languageNamed(const QString &word)
{
    const std::optional<LanguageOption> known = Settings::language(word);
    return language(known ? known->name : word);
}

EngineLines::Reading EngineLines::progress(double fraction)
{
    Reading reading = ofKind(Reading::Kind::Progress);
    // Only the upper end is limited: 1.02 becomes 1.
    reading.fraction = std::min(fraction, 1.0);
    return reading;
}

EngineLines::Reading EngineLines::pythonLine(const QString &line)
{
    // Tested before the error marks, so a download bar whose text also holds "Error" still counts
    // as progress.
    if (line.contains(u"%|"))
        return ofKind(Reading::Kind::ProgressUnknown);
    // Both marks hold "rror": most lines are passed over after one search, not two.
    if (line.contains(u"rror") && (line.contains(u"Error") || line.contains(u"error:")))
        return ofKind(Reading::Kind::Error);
    return plain();
}

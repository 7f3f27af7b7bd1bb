// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

class QCoreApplication;

// English's own two forms for the texts with a count. A source pattern marks its plural ending
// in brackets, "%n file(s)" or "%n match(es)", so that each language's translation has one
// entry to give all its forms for; without a translation it would read "1 file(s)".
class EnglishPlurals final
{
public:
    EnglishPlurals() = delete;

    // Installs on `application`, as its child, a translator that answers only the texts with a
    // count whose pattern has such an ending, in English. Call it before installing the user's
    // language: a translator installed later is asked first, so a translation's own forms win
    // and these stand in for English and for entries a translation lacks. Never fails.
    static void install(QCoreApplication &application);
    // `pattern` for `count`: each bracketed ending left out for a count of one, kept without
    // its brackets otherwise ("file(s)": "file", "files"). Empty when `pattern` has none.
    static QString forms(QStringView pattern, int count);
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An entry of the language catalog: the code passed to the engine, the name in the picker (in
// the user's language) and the English name, which some engines print.
struct LanguageOption
{
    QString code;
    QString name;
    QString englishName;
};

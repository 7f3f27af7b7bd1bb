// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An entry of the language catalog: the code passed to the engine and the name in the picker.
struct LanguageOption
{
    QString code;
    QString name;
};

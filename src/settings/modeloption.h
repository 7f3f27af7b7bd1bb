#pragma once

#include <QString>

// An entry of the model catalog: the name passed to whisper and the text of the picker.
struct ModelOption
{
    QString id;
    QString label;
};

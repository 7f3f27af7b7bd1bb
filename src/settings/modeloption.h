#pragma once

#include <QString>

// An entry of the model catalog: the id each engine maps to its own model name or file, and
// the text of the picker.
struct ModelOption
{
    QString id;
    QString label;
};

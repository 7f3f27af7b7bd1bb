// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An entry of the model catalog: the id each engine maps to its own model name or file, and
// what the picker says of it besides its size, which depends on the engine ("fastest"; often
// nothing).
struct ModelOption
{
    QString id;
    QString note;
};

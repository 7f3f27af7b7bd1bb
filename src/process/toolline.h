// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// Small readings of the tools' output lines shared by the stages.
class ToolLine final
{
public:
    ToolLine() = delete;

    // The text without spaces and tabs at either end (other white space stays).
    static QString trimBlanks(QStringView text);
};

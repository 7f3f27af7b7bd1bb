// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One measured figure, printed as one line: the value, its target and whether it holds.
class Figure final
{
public:
    enum class Limit { AtMost, AtLeast };

    Figure(QString name, double value, QString unit, double target, Limit limit = Limit::AtMost);

    bool holds() const;
    // Prints "name: value unit (target <= target unit) ok|MISSED" on standard output.
    void print() const;

private:
    QString m_name;
    double m_value;
    QString m_unit;
    double m_target;
    Limit m_limit;
};

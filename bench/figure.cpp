// SPDX-License-Identifier: MIT
#include "figure.h"

#include <QTextStream>

#include <cstdio>
#include <utility>

// Holds a measured value with its target and compares the two in the direction the limit gives; a
// value equal to the target holds either way.
Figure::Figure(QString name, double value, QString unit, double target, Limit limit)
    : m_name(std::move(name))
    , m_value(value)
    , m_unit(std::move(unit))
    , m_target(target)
    , m_limit(limit)
{
}

bool Figure::holds() const
{
    return m_limit == Limit::AtMost ? m_value <= m_target : m_value >= m_target;
}

void Figure::print() const
{
    QTextStream out(stdout);
    // The verdict uses the unrounded value: 1.5004 against at most 1.5 prints as 1.500 and MISSED.
    out << m_name << ": " << QString::number(m_value, 'f', 3) << m_unit << " (target "
        << (m_limit == Limit::AtMost ? "<= " : ">= ") << QString::number(m_target, 'f', 2) << m_unit << ") "
        << (holds() ? "ok" : "MISSED") << Qt::endl;
}

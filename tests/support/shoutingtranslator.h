// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTranslator>

// A translation that gives every text in capitals ("%n" kept), so that a test sees at once
// which words went through the translators and which did not.
class ShoutingTranslator final : public QTranslator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShoutingTranslator)

public:
    using QTranslator::QTranslator;

    // `source` in capitals, its "%n" left as it is.
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override;
    bool isEmpty() const override;
};

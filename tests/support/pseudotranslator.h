// SPDX-License-Identifier: MIT
#pragma once

#include <QTranslator>

// A translation made at test time: every text asked for comes back with each of its literal
// runs in markers, its placeholders (%1, %L2, %n) left between them, so arguments still go in
// and plurals still count: "Failed: %1" becomes "⟦Failed: ⟧%1". A shown text that has words
// outside markers did not go through a translator, or took an argument that did not.
// Qt's own texts (standard buttons, dialogs) come through it too.
class PseudoTranslator final : public QTranslator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PseudoTranslator)

public:
    static constexpr QChar kOpen = QChar(0x27E6);
    static constexpr QChar kClose = QChar(0x27E7);

    explicit PseudoTranslator(QObject *parent = nullptr);
    ~PseudoTranslator() override;

    // `source` with its literal runs in markers; an empty source stays empty.
    static QString pseudo(const QString &source);
    // What of `shown` lies outside markers, one piece per stretch between them, trimmed;
    // empty pieces left out.
    static QStringList outside(const QString &shown);

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override;
    bool isEmpty() const override;
};

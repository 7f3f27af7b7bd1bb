// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// A translation whose words are longer than the English ones, as German or Russian often are:
// every text of the given contexts comes back as its source with kTail after it (placeholders,
// access keys and plural counts as they were). Texts of other contexts are left untranslated.
class LongerTranslator final : public QTranslator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LongerTranslator)

public:
    // What every translated text gains at its end.
    static const QString kTail;

    explicit LongerTranslator(QStringList contexts, QObject *parent = nullptr);
    ~LongerTranslator() override;

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override;
    // Never empty, so that Qt asks it.
    bool isEmpty() const override;

private:
    QStringList m_contexts;
};

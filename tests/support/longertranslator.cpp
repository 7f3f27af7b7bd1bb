// SPDX-License-Identifier: MIT
#include "longertranslator.h"

#include <utility>

// Makes a translation by appending a fixed tail to the source text, for the contexts named at
// construction.
const QString LongerTranslator::kTail = QStringLiteral(" \u2014 \u00dcbersetzung");

LongerTranslator::LongerTranslator(QStringList contexts, QObject *parent)
    : QTranslator(parent)
    , m_contexts(std::move(contexts))
{
}

LongerTranslator::~LongerTranslator() = default;

QString LongerTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                    int n) const
{
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    // A null QString tells Qt that this translator has no words, so the lookup goes on to the next
    // one.
    if (!m_contexts.contains(QString::fromUtf8(context)))
        return {};
    return QString::fromUtf8(sourceText) + kTail;
}

bool LongerTranslator::isEmpty() const
{
    return false;
}

// SPDX-License-Identifier: MIT
#include "base/sourcetexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Answers every text with its source; installed last, it is asked before the others.
class SourceTranslator final : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

SourceTexts::SourceTexts()
{
    if (!QCoreApplication::instance())
        return;
    m_translator = std::make_unique<SourceTranslator>();
    QCoreApplication::installTranslator(m_translator.get());
}

SourceTexts::~SourceTexts()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

// SPDX-License-Identifier: MIT
#include "base/sourcetexts.h"

#include "base/translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Answers every text with its source, a count with English's singular or plural ("1 line",
// "2 lines", not the source's "line(s)"); installed last, it is asked before the others.
class SourceTranslator final : public QTranslator
{
public:
    SourceTranslator()
        : m_english(Translations::sharedEnglishPlurals())
    {
    }

    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        if (n >= 0 && m_english) {
            QString english = m_english->translate(context, source, disambiguation, n);
            if (!english.isNull())
                return english;
        }
        return QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator *m_english;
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

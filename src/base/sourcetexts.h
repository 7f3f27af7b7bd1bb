// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <memory>

class QTranslator;

// While one lives, every text translated on the application comes out in the source's words,
// English (a count in its English singular or plural), whatever translators are installed: for what must read the same
// in every language, such as a program's --help, which scripts and other programs quote, or machine output made from
// texts that are translated elsewhere. Without an application object it does nothing (no translator is asked then).
// Main thread only; the scopes nest.
class SourceTexts final
{
public:
    SourceTexts();
    ~SourceTexts();
    Q_DISABLE_COPY_MOVE(SourceTexts)

private:
    std::unique_ptr<QTranslator> m_translator;
};

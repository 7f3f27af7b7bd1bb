// SPDX-License-Identifier: MIT
// Every test program speaks English as Quorvel does for an English user, whatever the locale
// it runs in: the texts as written, their plurals in their English forms ("1 file", "2 files").
// A test that installs a translator of its own puts it above this one.

#include "base/translations.h"

#include <QCoreApplication>

namespace {

void installEnglish()
{
    Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")});
}

} // namespace

// Run as the application is made, before the first test function.
Q_COREAPP_STARTUP_FUNCTION(installEnglish)

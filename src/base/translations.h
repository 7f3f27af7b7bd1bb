// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The user's language for every text Quorvel shows: Qt's own texts (the standard dialog
// buttons, the file dialogs) and Quorvel's, each from its translator.
class Translations final
{
public:
    // The translation files that install() loaded; empty where none was.
    struct Loaded
    {
        // Quorvel's, among the program's resources.
        QString ours;
        // Qt's own qtbase_<language>.qm, from Qt's translations folder.
        QString qt;
    };

    // Installs on `application`, as its children, the translators for the first of
    // `languages` (BCP 47 names, most wanted first, as QLocale::uiLanguages() gives them: for
    // the system locale LANGUAGE, then LC_ALL, LC_MESSAGES or LANG) that Quorvel is translated
    // into. An English language met before it, or none that Quorvel has, installs nothing: the
    // texts stay in English, which is no error. Qt's translation follows Quorvel's language,
    // and is left out (no error either) when Qt's translations are not installed. Call once,
    // after `application` is made and before the first text is; the translators live as long
    // as `application`.
    static Loaded install(QCoreApplication &application,
                          const QStringList &languages = QLocale::system().uiLanguages());
};

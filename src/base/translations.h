// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QCoreApplication;
class QTranslator;

// The user's language for every text Quorvel shows: Qt's own texts (the standard dialog
// buttons, the file dialogs) and Quorvel's, each from its translator. The source texts are
// English but write their plurals for every count at once ("%n file(s)"): Quorvel's English
// translation holds only those, in their English forms ("1 file", "2 files").
class Translations final
{
public:
    // The translation files that install() loaded; empty where none was.
    struct Loaded
    {
        // Quorvel's in the user's language, among the program's resources; empty for English.
        QString ours;
        // Qt's own qtbase_<language>.qm, from Qt's translations folder; empty for English.
        QString qt;
        // Quorvel's English plurals, among the program's resources: loaded whatever the
        // language, as the one translation for English and beneath `ours` otherwise.
        QString english;
    };

    // Installs on `application`, as its children, the translators for the first of
    // `languages` (BCP 47 names, most wanted first, as QLocale::uiLanguages() gives them: for
    // the system locale LANGUAGE, then LC_ALL, LC_MESSAGES or LANG) that Quorvel is translated
    // into: Quorvel's, Qt's in the same language (left out, no error, when Qt's translations
    // are not installed) and Quorvel's English plurals, asked in that order, so that a text the
    // language's file lacks still shows with its English plural. An English language met
    // before it, none that Quorvel has (the C locale included) or an empty list installs the
    // English plurals alone, which is no error: the texts stay as written, Qt's too. Call once,
    // after `application` is made and before the first text is; the translators live as long
    // as `application`.
    static Loaded install(QCoreApplication &application,
                          const QStringList &languages = QLocale::system().uiLanguages());
    // Quorvel's English plurals, loaded but not installed, for a translator of its own that
    // answers in English whatever is installed. Null when the program's resources lack them.
    static std::unique_ptr<QTranslator> englishPlurals();
    // One englishPlurals(), loaded on first use and kept, for whoever asks English's forms
    // without installing a translator; null when the program's resources lack them.
    static const QTranslator *sharedEnglishPlurals();
};

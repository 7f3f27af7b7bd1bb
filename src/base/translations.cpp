// SPDX-License-Identifier: MIT
#include "base/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <utility>

namespace {

const QString kOurs = QStringLiteral("quorvel");
const QString kQt = QStringLiteral("qtbase");
// Between a translation's name and its language: quorvel_pt_BR.qm.
const QString kLanguageSeparator = QStringLiteral("_");
const QString kResources = QStringLiteral(QUORVEL_TRANSLATIONS);

// The translation `name` for `language` from `folder`; null when there is no such file.
std::unique_ptr<QTranslator> loaded(const QLocale &language, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, kLanguageSeparator, folder))
        return nullptr;
    return translator;
}

// `translator` installed on `application`, which owns it from now on: asked before every
// translator installed earlier.
QString installed(QCoreApplication &application, std::unique_ptr<QTranslator> translator)
{
    if (!translator)
        return {};
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.get());
    return translator.release()->filePath();
}

// The first of `languages` that Quorvel is translated into, its translation loaded; a null
// translation when English comes first or none is there.
std::pair<QLocale, std::unique_ptr<QTranslator>> chosen(const QStringList &languages)
{
    for (const QString &name : languages) {
        const QLocale language(name);
        // A user who put English first gets it, not the next language on the list.
        if (language.language() == QLocale::English)
            break;
        std::unique_ptr<QTranslator> ours = loaded(language, kOurs, kResources);
        if (ours)
            return {language, std::move(ours)};
    }
    return {QLocale(QLocale::English), nullptr};
}

} // namespace

Translations::Loaded Translations::install(QCoreApplication &application, const QStringList &languages)
{
    auto [language, ours] = chosen(languages);
    // A language Quorvel lacks keeps Qt's texts in English too, so that a window never mixes
    // two languages.
    std::unique_ptr<QTranslator> qt;
    if (ours)
        qt = loaded(language, kQt, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The last installed is asked first: ours may correct Qt's, and the English plurals only
    // answer what neither has.
    Loaded done;
    done.english = installed(application, englishPlurals());
    done.qt = installed(application, std::move(qt));
    done.ours = installed(application, std::move(ours));
    return done;
}

std::unique_ptr<QTranslator> Translations::englishPlurals()
{
    return loaded(QLocale(QLocale::English), kOurs, kResources);
}

const QTranslator *Translations::sharedEnglishPlurals()
{
    static const std::unique_ptr<QTranslator> shared = englishPlurals();
    return shared.get();
}

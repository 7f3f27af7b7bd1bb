// SPDX-License-Identifier: MIT
#include "base/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QString kOurs = QStringLiteral("quorvel");
const QString kQt = QStringLiteral("qtbase");
// Between a translation's name and its language: quorvel_pt_BR.qm.
const QString kLanguageSeparator = QStringLiteral("_");

// The translation `name` for `language` from `folder`; null when there is no such file.
std::unique_ptr<QTranslator> loaded(const QLocale &language, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, kLanguageSeparator, folder))
        return nullptr;
    return translator;
}

// `translator` installed on `application`, which owns it from now on.
QString installed(QCoreApplication &application, std::unique_ptr<QTranslator> translator)
{
    if (!translator)
        return {};
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.get());
    return translator.release()->filePath();
}

} // namespace

Translations::Loaded Translations::install(QCoreApplication &application, const QStringList &languages)
{
    for (const QString &name : languages) {
        const QLocale language(name);
        // The source texts are English: a user who put English first gets them as written,
        // not the next language on the list.
        if (language.language() == QLocale::English)
            break;
        std::unique_ptr<QTranslator> ours = loaded(language, kOurs, QStringLiteral(QUORVEL_TRANSLATIONS));
        // A language Quorvel lacks keeps Qt's texts in English too, so that a window never
        // mixes two languages.
        if (!ours)
            continue;
        std::unique_ptr<QTranslator> qt = loaded(language, kQt, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Qt's first: the translator installed last is asked first, and ours may correct Qt's.
        Loaded done;
        done.qt = installed(application, std::move(qt));
        done.ours = installed(application, std::move(ours));
        return done;
    }
    return {};
}

#include "settings/settings.h"

#include <QDir>
#include <QSettings>
#include <QVariantMap>

namespace {

// The defaults registered for this run. They are never written to the store.
QVariantMap &registeredDefaults()
{
    static QVariantMap defaults;
    return defaults;
}

} // namespace

void Settings::registerDefaults()
{
    QVariantMap defaults;
    defaults.insert(QLatin1String(whisperModelKey), QStringLiteral("turbo"));
    defaults.insert(QLatin1String(languageKey), QStringLiteral("auto"));
    defaults.insert(QLatin1String(translateToEnglishKey), false);
    defaults.insert(QLatin1String(outputDirectoryKey), defaultOutputDirectory());
    registeredDefaults() = defaults;
}

QVariant Settings::value(const QString &key)
{
    const QSettings store;
    if (store.contains(key))
        return store.value(key);
    return registeredDefaults().value(key);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    QSettings store;
    store.setValue(key, value);
}

QString Settings::text(const QString &key, const QString &fallback)
{
    const QVariant stored = value(key);
    return stored.typeId() == QMetaType::QString ? stored.toString() : fallback;
}

bool Settings::boolean(const QString &key, bool fallback)
{
    const QVariant stored = value(key);
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    // A text store hands booleans back as the words it wrote.
    if (stored.typeId() == QMetaType::QString) {
        const QString word = stored.toString();
        if (word == QLatin1String("true"))
            return true;
        if (word == QLatin1String("false"))
            return false;
    }
    return fallback;
}

QString Settings::defaultOutputDirectory()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Documents/Quorvel"));
}

const QList<ModelOption> &Settings::models()
{
    static const QList<ModelOption> models = {
        {QStringLiteral("tiny"), QStringLiteral("tiny \u2014 fastest, ~75 MB")},
        {QStringLiteral("base"), QStringLiteral("base \u2014 ~140 MB")},
        {QStringLiteral("small"), QStringLiteral("small \u2014 ~460 MB")},
        {QStringLiteral("medium"), QStringLiteral("medium \u2014 ~1.5 GB")},
        {QStringLiteral("turbo"), QStringLiteral("turbo \u2014 fast & accurate, ~1.6 GB")},
        {QStringLiteral("large-v3"), QStringLiteral("large-v3 \u2014 most accurate, ~3 GB")},
    };
    return models;
}

const QList<LanguageOption> &Settings::languages()
{
    static const QList<LanguageOption> languages = {
        {QStringLiteral("auto"), QStringLiteral("Auto-detect")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("tr"), QStringLiteral("Turkish")},
        {QStringLiteral("de"), QStringLiteral("German")},
        {QStringLiteral("fr"), QStringLiteral("French")},
        {QStringLiteral("es"), QStringLiteral("Spanish")},
        {QStringLiteral("it"), QStringLiteral("Italian")},
        {QStringLiteral("pt"), QStringLiteral("Portuguese")},
        {QStringLiteral("nl"), QStringLiteral("Dutch")},
        {QStringLiteral("ru"), QStringLiteral("Russian")},
        {QStringLiteral("uk"), QStringLiteral("Ukrainian")},
        {QStringLiteral("ar"), QStringLiteral("Arabic")},
        {QStringLiteral("fa"), QStringLiteral("Persian")},
        {QStringLiteral("hi"), QStringLiteral("Hindi")},
        {QStringLiteral("ja"), QStringLiteral("Japanese")},
        {QStringLiteral("ko"), QStringLiteral("Korean")},
        {QStringLiteral("zh"), QStringLiteral("Chinese")},
    };
    return languages;
}

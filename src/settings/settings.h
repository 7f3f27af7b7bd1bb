#pragma once

#include "settings/languageoption.h"
#include "settings/modeloption.h"

#include <QList>
#include <QString>
#include <QVariant>

// The four user settings in the per-user store, with defaults registered for the run in an
// in-memory layer in front of it, and the model and language catalogs. Main thread only.
class Settings final
{
public:
    static constexpr auto whisperModelKey = "whisperModel";
    static constexpr auto languageKey = "language";
    static constexpr auto translateToEnglishKey = "translateToEnglish";
    static constexpr auto outputDirectoryKey = "outputDirectory";

    Settings() = delete;

    // Registers the defaults for this run; writes nothing to the store.
    static void registerDefaults();

    // The stored value, else the registered default, else an invalid variant.
    static QVariant value(const QString &key);
    static void setValue(const QString &key, const QVariant &value);
    // The value as text, or `fallback` when there is no text value.
    static QString text(const QString &key, const QString &fallback);
    // The value as a boolean, or `fallback` when there is no boolean value.
    static bool boolean(const QString &key, bool fallback);

    // The home folder joined with "Documents/Quorvel", as a plain path.
    static QString defaultOutputDirectory();

    static const QList<ModelOption> &models();
    static const QList<LanguageOption> &languages();
};

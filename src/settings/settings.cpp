// SPDX-License-Identifier: MIT
#include "settings/settings.h"

#include "base/filesystem.h"
#include "settings/storedvalue.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// The language catalog's code for "let the engine detect it".
constexpr char kAutoLanguage[] = "auto";

// The defaults registered for this run. They are never written to the store.
QVariantMap &registeredDefaults()
{
    static QVariantMap defaults;
    return defaults;
}

// Every declared setting's key with the computation of its default, in declaration order.
QList<std::pair<QString, std::function<QVariant()>>> &declaredDefaults()
{
    static QList<std::pair<QString, std::function<QVariant()>>> declared;
    return declared;
}

// A value of the setting's type, or nothing when the value has another type.
template<typename T>
std::optional<T> typed(const QVariant &value);

template<>
std::optional<QString> typed(const QVariant &value)
{
    return StoredValue::text(value);
}

template<>
std::optional<QStringList> typed(const QVariant &value)
{
    return StoredValue::words(value);
}

template<>
std::optional<bool> typed(const QVariant &value)
{
    return StoredValue::boolean(value);
}

template<>
std::optional<int> typed(const QVariant &value)
{
    return StoredValue::integer(value);
}

template<>
std::optional<QByteArray> typed(const QVariant &value)
{
    return StoredValue::bytes(value);
}

// One user setting: its key in the store, its type T and its default. Declaring it is enough for
// registerDefaults() to register it.
template<typename T>
class Setting final
{
public:
    Setting(const char *key, T (*defaultValue)())
        : m_key(QString::fromLatin1(key))
        , m_default(defaultValue)
    {
        declaredDefaults().append({m_key, [defaultValue] {
                                       return QVariant::fromValue(defaultValue());
                                   }});
    }

    // The stored value when it has type T; with nothing stored, the default registered for the
    // run; otherwise the declared default.
    T read() const
    {
        const QSettings store;
        if (!store.contains(m_key))
            return defaultForRun();
        const std::optional<T> value = typed<T>(store.value(m_key));
        return value ? *value : m_default();
    }

    // The default registered for the run, else the declared one.
    T defaultForRun() const
    {
        const std::optional<T> value = typed<T>(registeredDefaults().value(m_key));
        return value ? *value : m_default();
    }

    void write(const T &value) const
    {
        QSettings store;
        store.setValue(m_key, value);
    }

private:
    QString m_key;
    T (*m_default)();
};

// The settings, each declared once. A new one needs a line here and its pair of accessors.
// The engine's default is the engine registry's first, which sits above the settings.
const Setting<QString> engineSetting("engine", [] { return QStringLiteral("whisper"); });
const Setting<QString> whisperModelSetting("whisperModel", [] { return QStringLiteral("turbo"); });
const Setting<QString> languageSetting("language", [] { return QString::fromLatin1(kAutoLanguage); });
const Setting<bool> translateToEnglishSetting("translateToEnglish", [] { return false; });
const Setting<bool> skipSilenceSetting("skipSilence", [] { return false; });
const Setting<QString> outputDirectorySetting("outputDirectory", &Settings::defaultOutputDirectory);
const Setting<QString> subtitleLinesSetting("subtitleLines", [] { return Settings::kSubtitlesAsMade.toString(); });
const Setting<QStringList> alsoSaveSetting("alsoSave", [] { return QStringList(); });
const Setting<QString> modelsDirectorySetting("modelsDirectory", [] { return QString(); });
const Setting<QString> modelMirrorSetting("modelMirror", [] { return QString(); });
const Setting<int> textZoomSetting("textZoom", [] { return Settings::kDefaultTextZoom; });
const Setting<QByteArray> windowGeometrySetting("window/geometry", [] { return QByteArray(); });
const Setting<QByteArray> splitterStateSetting("window/splitter", [] { return QByteArray(); });
const Setting<bool> toolbarShownSetting("window/toolbar", [] { return true; });
// A failed job's log says what went wrong; every other job is read for its transcript.
const Setting<QString> activeTabSetting("window/tabWhileRunning", [] { return Settings::kTranscriptTab.toString(); });
const Setting<QString> doneTabSetting("window/tabWhenDone", [] { return Settings::kTranscriptTab.toString(); });
const Setting<QString> stoppedTabSetting("window/tabWhenStopped", [] { return Settings::kLogTab.toString(); });

const Setting<QString> &tabSetting(Settings::JobState state)
{
    switch (state) {
    case Settings::JobState::Done:
        return doneTabSetting;
    case Settings::JobState::Stopped:
        return stoppedTabSetting;
    case Settings::JobState::Active:
        break;
    }
    return activeTabSetting;
}

} // namespace

void Settings::registerDefaults()
{
    QVariantMap defaults;
    for (const auto &[key, defaultValue] : std::as_const(declaredDefaults()))
        defaults.insert(key, defaultValue());
    registeredDefaults() = defaults;
}

QString Settings::engine()
{
    return engineSetting.read();
}

void Settings::setEngine(const QString &id)
{
    engineSetting.write(id);
}

QString Settings::whisperModel()
{
    return whisperModelSetting.read();
}

void Settings::setWhisperModel(const QString &id)
{
    whisperModelSetting.write(id);
}

QString Settings::language()
{
    return languageSetting.read();
}

void Settings::setLanguage(const QString &code)
{
    languageSetting.write(code);
}

bool Settings::translateToEnglish()
{
    return translateToEnglishSetting.read();
}

void Settings::setTranslateToEnglish(bool translate)
{
    translateToEnglishSetting.write(translate);
}

bool Settings::skipSilence()
{
    return skipSilenceSetting.read();
}

void Settings::setSkipSilence(bool skip)
{
    skipSilenceSetting.write(skip);
}

QString Settings::outputDirectory()
{
    // A blank path names no folder: every job would fail creating it, or write into whatever
    // folder the program was started from.
    const QString path = outputDirectorySetting.read();
    return path.trimmed().isEmpty() ? outputDirectorySetting.defaultForRun() : path;
}

void Settings::setOutputDirectory(const QString &path)
{
    outputDirectorySetting.write(path);
}

QString Settings::outputFolder(const std::optional<QString> &chosen)
{
    return FileSystem::expandTilde(chosen.value_or(outputDirectory()));
}

QString Settings::subtitleLines()
{
    return subtitleLinesSetting.read();
}

void Settings::setSubtitleLines(const QString &id)
{
    subtitleLinesSetting.write(id);
}

QStringList Settings::alsoSave()
{
    return alsoSaveSetting.read();
}

void Settings::setAlsoSave(const QStringList &ids)
{
    alsoSaveSetting.write(ids);
}

QString Settings::modelsDirectory()
{
    return modelsDirectorySetting.read().trimmed();
}

void Settings::setModelsDirectory(const QString &path)
{
    modelsDirectorySetting.write(path);
}

QString Settings::modelMirror()
{
    return modelMirrorSetting.read().trimmed();
}

void Settings::setModelMirror(const QString &address)
{
    modelMirrorSetting.write(address);
}

int Settings::textZoom()
{
    return textZoomSetting.read();
}

void Settings::setTextZoom(int percent)
{
    textZoomSetting.write(percent);
}

QByteArray Settings::windowGeometry()
{
    return windowGeometrySetting.read();
}

void Settings::setWindowGeometry(const QByteArray &geometry)
{
    windowGeometrySetting.write(geometry);
}

QByteArray Settings::splitterState()
{
    return splitterStateSetting.read();
}

void Settings::setSplitterState(const QByteArray &state)
{
    splitterStateSetting.write(state);
}

bool Settings::toolbarShown()
{
    return toolbarShownSetting.read();
}

void Settings::setToolbarShown(bool shown)
{
    toolbarShownSetting.write(shown);
}

QString Settings::detailTab(JobState state)
{
    const Setting<QString> &setting = tabSetting(state);
    const QString tab = setting.read();
    return tab == kTranscriptTab || tab == kLogTab ? tab : setting.defaultForRun();
}

void Settings::setDetailTab(JobState state, const QString &tab)
{
    tabSetting(state).write(tab);
}

QString Settings::defaultOutputDirectory()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Documents/Quorvel"));
}

QList<ModelOption> Settings::models()
{
    struct Entry
    {
        const char *id;
        const char *note;
    };
    static constexpr Entry kModels[] = {
        //: What the model picker says of the smallest model.
        {"tiny", QT_TRANSLATE_NOOP("Model", "fastest")},
        {"base", nullptr},
        {"small", nullptr},
        {"medium", nullptr},
        //: What the model picker says of the turbo model.
        {"turbo", QT_TRANSLATE_NOOP("Model", "fast & accurate")},
        //: What the model picker says of the largest model.
        {"large-v3", QT_TRANSLATE_NOOP("Model", "most accurate")},
    };
    QList<ModelOption> models;
    models.reserve(std::size(kModels));
    for (const Entry &entry : kModels)
        models.append(
            {QString::fromLatin1(entry.id), entry.note ? QCoreApplication::translate("Model", entry.note) : QString()});
    return models;
}

QList<LanguageOption> Settings::languages()
{
    struct Entry
    {
        const char *code;
        const char *name;
    };
    static constexpr Entry kLanguages[] = {
        //: The language picker's entry that lets the engine detect the spoken language.
        {kAutoLanguage, QT_TRANSLATE_NOOP("Language", "Auto-detect")},
        {"en", QT_TRANSLATE_NOOP("Language", "English")},
        {"tr", QT_TRANSLATE_NOOP("Language", "Turkish")},
        {"de", QT_TRANSLATE_NOOP("Language", "German")},
        {"fr", QT_TRANSLATE_NOOP("Language", "French")},
        {"es", QT_TRANSLATE_NOOP("Language", "Spanish")},
        {"it", QT_TRANSLATE_NOOP("Language", "Italian")},
        {"pt", QT_TRANSLATE_NOOP("Language", "Portuguese")},
        {"nl", QT_TRANSLATE_NOOP("Language", "Dutch")},
        {"ru", QT_TRANSLATE_NOOP("Language", "Russian")},
        {"uk", QT_TRANSLATE_NOOP("Language", "Ukrainian")},
        {"ar", QT_TRANSLATE_NOOP("Language", "Arabic")},
        {"fa", QT_TRANSLATE_NOOP("Language", "Persian")},
        {"hi", QT_TRANSLATE_NOOP("Language", "Hindi")},
        {"ja", QT_TRANSLATE_NOOP("Language", "Japanese")},
        {"ko", QT_TRANSLATE_NOOP("Language", "Korean")},
        {"zh", QT_TRANSLATE_NOOP("Language", "Chinese")},
    };
    QList<LanguageOption> languages;
    languages.reserve(std::size(kLanguages));
    for (const Entry &entry : kLanguages)
        languages.append({QString::fromLatin1(entry.code), QCoreApplication::translate("Language", entry.name),
                          QString::fromLatin1(entry.name)});
    return languages;
}

std::optional<LanguageOption> Settings::language(const QString &word)
{
    for (const LanguageOption &option : languages()) {
        if (option.code != QLatin1StringView(kAutoLanguage)
            && (option.code.compare(word, Qt::CaseInsensitive) == 0
                || option.name.compare(word, Qt::CaseInsensitive) == 0
                || option.englishName.compare(word, Qt::CaseInsensitive) == 0))
            return option;
    }
    return std::nullopt;
}

QList<SubtitleOption> Settings::subtitleOptions()
{
    struct Entry
    {
        QStringView id;
        const char *name;
        int lineWidth;
        int lineCount;
    };
    // 42 and 32 characters are the usual limits of broadcast and of phone-sized subtitles.
    static constexpr Entry kOptions[] = {
        //: The subtitle-lines choice that keeps the engine's own line lengths.
        {kSubtitlesAsMade, QT_TRANSLATE_NOOP("Subtitles", "As Whisper makes them"), 0, 0},
        //: Subtitle lines of at most 42 characters.
        {u"short", QT_TRANSLATE_NOOP("Subtitles", "Short"), 42, 2},
        //: Subtitle lines of at most 32 characters.
        {u"veryShort", QT_TRANSLATE_NOOP("Subtitles", "Very short"), 32, 1},
    };
    QList<SubtitleOption> options;
    options.reserve(std::size(kOptions));
    for (const Entry &entry : kOptions)
        options.append({entry.id.toString(), QCoreApplication::translate("Subtitles", entry.name), entry.lineWidth,
                        entry.lineCount});
    return options;
}

QString Settings::subtitleLabel(const SubtitleOption &option, int lines)
{
    if (option.lineWidth <= 0)
        return option.name;
    //: The subtitle-lines picker's entry: %1 is the choice's name ("Short"), %2 how many characters a line may
    //: hold (42 or 32), %n how many lines a subtitle may have.
    return QCoreApplication::translate("Subtitles", "%1: %2 characters, %n line(s)", nullptr, lines)
        .arg(option.name)
        .arg(option.lineWidth);
}

SubtitleOption Settings::subtitleOption(const QString &id)
{
    const QList<SubtitleOption> options = subtitleOptions();
    const auto found = std::find_if(options.cbegin(), options.cend(),
                                    [&id](const SubtitleOption &option) { return option.id == id; });
    return found != options.cend() ? *found : options.first();
}

// SPDX-License-Identifier: MIT
#include "fixedtranslator.h"
#include "settings/settings.h"
#include "settings/storedvalue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks how Settings reads and writes its values through QSettings, what it falls back to when a
// value is absent, blank or of the wrong type, and what its catalogs of models, languages and
// subtitle options hold. The tests share one store in a temporary folder, emptied before every
// function and row, and a temporary home from which the default output folder follows. Order
// matters: the first test needs a process in which no defaults have been registered, so the common
// setup leaves that out and later tests call registerDefaults() themselves.
class TestSettings final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fallbacksWithoutRegistration();
    void registeredDefaultsAreReadNotWritten();
    void storedValuesWin();
    void valuesOfTheWrongTypeFallBack();
    void booleansAndNumbersSurviveTheTextStore();
    void blankOutputFolderMeansTheDefault_data();
    void blankOutputFolderMeansTheDefault();
    void storedValues_data();
    void storedValues();
    void models_data();
    void models();
    void languages_data();
    void languages();
    void engines();
    void subtitleLines();
    void alsoSave_data();
    void alsoSave();
    void subtitleOptions_data();
    void subtitleOptions();
    void catalogsInTheInstalledLanguage();

private:
    QString defaultOutput() const;

    // Stands in for the user's home; its path is put into HOME and is the base of defaultOutput().
    QTemporaryDir m_home;
    QTemporaryDir m_config;
};

void TestSettings::initTestCase()
{
    QVERIFY(m_home.isValid() && m_config.isValid());
    // Never the user's real settings or home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // The path is set for both formats, so a store opened in either one ends up in the temporary
    // folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
    // Together these names decide which file a QSettings without arguments opens, so they come
    // before the first use of Settings.
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_settings"));
}

void TestSettings::init()
{
    // Qt Test calls this before each test function and again before each data row.
    QSettings().clear();
}

QString TestSettings::defaultOutput() const
{
    // Built from m_home and not from HOME, so the expected path stays put while a test points HOME
    // elsewhere.
    return m_home.path() + QStringLiteral("/Documents/Quorvel");
}

// Runs first, before anything registers the defaults for this run.
void TestSettings::fallbacksWithoutRegistration()
{
    QCOMPARE(Settings::whisperModel(), QStringLiteral("turbo"));
    QCOMPARE(Settings::language(), QStringLiteral("auto"));
    QCOMPARE(Settings::translateToEnglish(), false);
    QCOMPARE(Settings::outputDirectory(), defaultOutput());
    QCOMPARE(Settings::textZoom(), 100);

    // Reading the fallbacks must not have written them. A default kept in the file would look like
    // the user's own choice.
    QSettings store;
    store.sync();
    QVERIFY(store.allKeys().isEmpty());
}

// Registration must give the same answers as the built-in fallbacks and, like them, leave the file
// empty.
void TestSettings::registeredDefaultsAreReadNotWritten()
{
    Settings::registerDefaults();

    QCOMPARE(Settings::whisperModel(), QStringLiteral("turbo"));
    QCOMPARE(Settings::language(), QStringLiteral("auto"));
    QCOMPARE(Settings::translateToEnglish(), false);
    QCOMPARE(Settings::skipSilence(), false);
    QCOMPARE(Settings::outputDirectory(), defaultOutput());
    QCOMPARE(Settings::defaultOutputDirectory(), defaultOutput());

    // The output folder's default is the home folder at registration, for the whole run.
    QTemporaryDir otherHome;
    QVERIFY(otherHome.isValid());
    // HOME now names another folder, and the answer must still be the one taken at registration.
    qputenv("HOME", QFile::encodeName(otherHome.path()));
    QCOMPARE(Settings::outputDirectory(), defaultOutput());
    // HOME belongs to the whole process, so it is put back for the tests that follow.
    qputenv("HOME", QFile::encodeName(m_home.path()));

    QSettings store;
    store.sync();
    QVERIFY(store.allKeys().isEmpty());
}

void TestSettings::storedValuesWin()
{
    Settings::registerDefaults();
    Settings::setWhisperModel(QStringLiteral("large-v3"));
    Settings::setLanguage(QStringLiteral("de"));
    Settings::setTranslateToEnglish(true);
    Settings::setOutputDirectory(QStringLiteral("/srv/transcripts"));

    // A new store object, as the next start would open; the values sit under their fixed keys.
    QSettings store;
    // sync() writes what is pending and reads the file again, so the checks below see what was
    // really stored.
    store.sync();
    QCOMPARE(store.value(QStringLiteral("whisperModel")), QVariant(QStringLiteral("large-v3")));
    QCOMPARE(store.value(QStringLiteral("language")), QVariant(QStringLiteral("de")));
    // The text store may give the boolean back as a word, so it is read through StoredValue
    // instead of being compared with QVariant(true).
    QCOMPARE(StoredValue::boolean(store.value(QStringLiteral("translateToEnglish"))), std::optional<bool>(true));
    QCOMPARE(store.value(QStringLiteral("outputDirectory")), QVariant(QStringLiteral("/srv/transcripts")));
    // Four setters were called, so four keys: registering the defaults added none.
    QCOMPARE(store.allKeys().size(), 4);

    QCOMPARE(Settings::whisperModel(), QStringLiteral("large-v3"));
    QCOMPARE(Settings::language(), QStringLiteral("de"));
    QCOMPARE(Settings::translateToEnglish(), true);
    QCOMPARE(Settings::outputDirectory(), QStringLiteral("/srv/transcripts"));
    // Registering again at the next start does not replace what the user chose.
    Settings::registerDefaults();
    QCOMPARE(Settings::whisperModel(), QStringLiteral("large-v3"));

    // Keys the user never set still read their defaults.
    store.remove(QStringLiteral("language"));
    store.sync();
    QCOMPARE(Settings::language(), QStringLiteral("auto"));

    // Values written by hand under the keys are read as they are, unchecked against the catalogs.
    store.setValue(QStringLiteral("whisperModel"), QStringLiteral("my-model"));
    store.setValue(QStringLiteral("language"), QStringLiteral("xx"));
    store.sync();
    QCOMPARE(Settings::whisperModel(), QStringLiteral("my-model"));
    QCOMPARE(Settings::language(), QStringLiteral("xx"));
}

void TestSettings::valuesOfTheWrongTypeFallBack()
{
    Settings::registerDefaults();
    const QStringList list{QStringLiteral("de"), QStringLiteral("en")};
    QSettings store;
    // QSettings hands a list back as a list, which is not a text, so the default must be read
    // instead of a joined "de, en" or its first entry.
    store.setValue(QStringLiteral("whisperModel"), list);
    store.setValue(QStringLiteral("language"), list);
    // Neither "true" nor "false", so it counts as no boolean at all.
    store.setValue(QStringLiteral("translateToEnglish"), QStringLiteral("maybe"));
    store.setValue(QStringLiteral("outputDirectory"), list);
    // Not a number; a plain conversion would give 0, while the test expects the default of 100.
    store.setValue(QStringLiteral("textZoom"), QStringLiteral("large"));
    store.sync();

    QCOMPARE(Settings::whisperModel(), QStringLiteral("turbo"));
    QCOMPARE(Settings::language(), QStringLiteral("auto"));
    QCOMPARE(Settings::translateToEnglish(), false);
    QCOMPARE(Settings::outputDirectory(), defaultOutput());
    QCOMPARE(Settings::textZoom(), 100);
}

void TestSettings::booleansAndNumbersSurviveTheTextStore()
{
    Settings::registerDefaults();
    Settings::setTranslateToEnglish(true);
    QSettings().sync();
    QCOMPARE(Settings::translateToEnglish(), true);
    // False is also the default, so this shows that a stored false replaces the earlier true.
    Settings::setTranslateToEnglish(false);
    QCOMPARE(Settings::translateToEnglish(), false);
    // A number comes back from the text store as its digits.
    Settings::setTextZoom(130);
    // Pushes the number out to the file before it is read back.
    QSettings().sync();
    QCOMPARE(Settings::textZoom(), 130);

    // The words a text store hands back.
    QSettings store;
    // Stored as texts on purpose: this is the form in which a boolean may come back from a file
    // read afresh.
    store.setValue(QStringLiteral("translateToEnglish"), QStringLiteral("true"));
    store.sync();
    QCOMPARE(Settings::translateToEnglish(), true);
    store.setValue(QStringLiteral("translateToEnglish"), QStringLiteral("false"));
    store.sync();
    QCOMPARE(Settings::translateToEnglish(), false);
}

void TestSettings::blankOutputFolderMeansTheDefault_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << QStringLiteral("   ");
    QTest::newRow("tab and line feed") << QStringLiteral("\t\n");
}

// A blank folder cannot be created, so it would fail every job.
void TestSettings::blankOutputFolderMeansTheDefault()
{
    QFETCH(QString, stored);
    Settings::registerDefaults();
    // Written through the ordinary setter, which must neither refuse the blank text nor replace
    // it.
    Settings::setOutputDirectory(stored);
    QCOMPARE(Settings::outputDirectory(), defaultOutput());
    // The store keeps what was written; only the reading falls back.
    QCOMPARE(QSettings().value(QStringLiteral("outputDirectory")), QVariant(stored));
    // A path with blanks around it is a real name and stays as it is.
    Settings::setOutputDirectory(QStringLiteral(" /srv/out "));
    // Only a wholly blank text counts as unset; the blanks at both ends here must not be trimmed
    // away.
    QCOMPARE(Settings::outputDirectory(), QStringLiteral(" /srv/out "));
}

// What a stored value of each kind gives as a text, a boolean and a number setting: -1 and an
// invalid number are nothing.
void TestSettings::storedValues_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("text");
    // An int, because the answer has three states: 1 for true, 0 for false and -1 for no boolean.
    QTest::addColumn<int>("boolean");
    QTest::addColumn<QVariant>("integer");

    // An invalid QVariant. It serves as the expected "no text" and "no number", and in the last
    // row as the stored value itself.
    const QVariant none;
    QTest::newRow("text") << QVariant(QStringLiteral("tiny")) << QVariant(QStringLiteral("tiny")) << -1 << none;
    // An empty text is still a text: QVariant(QString()) is valid, so the expected result is
    // present but empty.
    QTest::newRow("empty text") << QVariant(QString()) << QVariant(QString()) << -1 << none;
    QTest::newRow("word true") << QVariant(QStringLiteral("true")) << QVariant(QStringLiteral("true")) << 1 << none;
    QTest::newRow("word false") << QVariant(QStringLiteral("false")) << QVariant(QStringLiteral("false")) << 0 << none;
    // The words are matched exactly, so a capital letter is enough to make this no boolean.
    QTest::newRow("word True") << QVariant(QStringLiteral("True")) << QVariant(QStringLiteral("True")) << -1 << none;
    // The digit counts as a text and as the number 1 but not as true, unlike in QVariant's own
    // conversion.
    QTest::newRow("word 1") << QVariant(QStringLiteral("1")) << QVariant(QStringLiteral("1")) << -1 << QVariant(1);
    QTest::newRow("word 120") << QVariant(QStringLiteral("120")) << QVariant(QStringLiteral("120")) << -1
                              << QVariant(120);
    // The whole word must be a number; the leading 12 is not taken out of it.
    QTest::newRow("word 12x") << QVariant(QStringLiteral("12x")) << QVariant(QStringLiteral("12x")) << -1 << none;
    // A real boolean gives neither the text "true" nor the number 1, though QVariant could convert
    // it to both.
    QTest::newRow("boolean true") << QVariant(true) << none << 1 << none;
    QTest::newRow("boolean false") << QVariant(false) << none << 0 << none;
    QTest::newRow("number") << QVariant(1) << none << -1 << QVariant(1);
    // QVariant turns a list with one entry into that entry's text, so this row makes sure that the
    // list is refused before such a conversion.
    QTest::newRow("list") << QVariant(QStringList{QStringLiteral("true")}) << none << -1 << none;
    QTest::newRow("nothing") << none << none << -1 << none;
}

void TestSettings::storedValues()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, text);
    QFETCH(int, boolean);
    QFETCH(QVariant, integer);
    const std::optional<QString> asText = StoredValue::text(stored);
    // Whether there is a value is compared first. Only then is the optional read, and a wrong
    // "nothing" cannot pass unnoticed.
    QCOMPARE(asText.has_value(), text.isValid());
    if (asText)
        QCOMPARE(*asText, text.toString());
    const std::optional<bool> asBoolean = StoredValue::boolean(stored);
    // -1 expects an empty optional; 0 and 1 both expect a value, which the next check compares.
    QCOMPARE(asBoolean.has_value(), boolean >= 0);
    if (asBoolean)
        QCOMPARE(*asBoolean, boolean == 1);
    const std::optional<int> asInteger = StoredValue::integer(stored);
    QCOMPARE(asInteger.has_value(), integer.isValid());
    if (asInteger)
        QCOMPARE(*asInteger, integer.toInt());
}

void TestSettings::models_data()
{
    // The position is part of what is checked, so putting a new model in the middle means
    // renumbering the rows after it.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("note");

    QTest::newRow("tiny") << 0 << "tiny" << QStringLiteral("fastest");
    QTest::newRow("base") << 1 << "base" << QString();
    QTest::newRow("small") << 2 << "small" << QString();
    QTest::newRow("medium") << 3 << "medium" << QString();
    QTest::newRow("turbo") << 4 << "turbo" << QStringLiteral("fast & accurate");
    QTest::newRow("large-v3") << 5 << "large-v3" << QStringLiteral("most accurate");
}

void TestSettings::models()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, note);
    // The size is checked before at(), which must not be given an index past the end. It also
    // catches a model added without a row here.
    QCOMPARE(Settings::models().size(), 6);
    QCOMPARE(Settings::models().at(index).id, id);
    QCOMPARE(Settings::models().at(index).note, note);
}

void TestSettings::languages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    // In catalog order: the loop below takes each position as the expected index, so "auto" is 0
    // and "de" is 3. The code also names the row.
    const QList<std::pair<const char *, const char *>> catalog = {
        {"auto", "Auto-detect"}, {"en", "English"}, {"tr", "Turkish"},    {"de", "German"}, {"fr", "French"},
        {"es", "Spanish"},       {"it", "Italian"}, {"pt", "Portuguese"}, {"nl", "Dutch"},  {"ru", "Russian"},
        {"uk", "Ukrainian"},     {"ar", "Arabic"},  {"fa", "Persian"},    {"hi", "Hindi"},  {"ja", "Japanese"},
        {"ko", "Korean"},        {"zh", "Chinese"},
    };
    for (int i = 0; i < catalog.size(); ++i)
        QTest::newRow(catalog[i].first) << i << QString::fromLatin1(catalog[i].first)
                                        << QString::fromLatin1(catalog[i].second);
}

void TestSettings::languages()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, name);
    // One for each pair in the table above; an added language fails every row until the table has
    // it too.
    QCOMPARE(Settings::languages().size(), 17);
    QCOMPARE(Settings::languages().at(index).code, code);
    QCOMPARE(Settings::languages().at(index).name, name);
}

void TestSettings::engines()
{
    Settings::registerDefaults();
    // The default engine, read after init() has emptied the store.
    QCOMPARE(Settings::engine(), QStringLiteral("whisper"));
    Settings::setEngine(QStringLiteral("whisper-cpp"));
    // Looks into the store itself, to tie the setter to the key "engine" and not merely to its own
    // getter.
    QCOMPARE(QSettings().value(QStringLiteral("engine")).toString(), QStringLiteral("whisper-cpp"));
    QCOMPARE(Settings::engine(), QStringLiteral("whisper-cpp"));
    // Stored as given: the engine registry, above the settings, is the one to refuse an id.
    Settings::setEngine(QStringLiteral("foo"));
    QCOMPARE(Settings::engine(), QStringLiteral("foo"));
}

void TestSettings::alsoSave_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("ids");

    // As the settings file holds them, written by Quorvel or by hand.
    QTest::newRow("a list") << QByteArray("alsoSave=json, csv") << QStringList{"json", "csv"};
    // Without quotes the comma makes QSettings return a list, with them a single text that holds a
    // comma. Both forms must give the same two ids.
    QTest::newRow("quoted") << QByteArray("alsoSave=\"json,csv\"") << QStringList{"json", "csv"};
    QTest::newRow("one") << QByteArray("alsoSave=csv") << QStringList{"csv"};
    // Split at the commas this gives " json ", "" and " "; after trimming, the two empty words are
    // dropped and "json" is left.
    QTest::newRow("blanks and empty words") << QByteArray("alsoSave=\" json ,, \"") << QStringList{"json"};
    QTest::newRow("empty") << QByteArray("alsoSave=") << QStringList();
    // Here the key itself is absent, while the row above has the key with an empty value.
    QTest::newRow("not there") << QByteArray() << QStringList();
}

// Off by default: a job's folder holds what the engine writes, nothing more.
void TestSettings::alsoSave()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, ids);
    Settings::registerDefaults();
    // The file is written directly, bypassing QSettings, so that each row tests the exact spelling
    // found in it.
    const QString path = QSettings().fileName();
    {
        QFile file(path);
        // The store's folder may not exist yet, and QFile does not create one.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QSettings keeps keys without a group in the section [General]. The end of this block
        // closes the file, so its contents are on disk before the read below.
        QVERIFY(file.write("[General]\n" + line + "\n") > 0);
    }
    QCOMPARE(Settings::alsoSave(), ids);

    Settings::setAlsoSave({QStringLiteral("csv"), QStringLiteral("json")});
    QSettings().sync();
    // The ids come back in the order in which they were given.
    QCOMPARE(Settings::alsoSave(), (QStringList{"csv", "json"}));
    // An empty list must also replace the earlier one and read back as no ids, not as one empty
    // id.
    Settings::setAlsoSave({});
    QSettings().sync();
    QCOMPARE(Settings::alsoSave(), QStringList());
}

void TestSettings::subtitleLines()
{
    // Read before this function registers anything, so when it is run alone this is the built-in
    // fallback.
    QCOMPARE(Settings::subtitleLines(), Settings::kSubtitlesAsMade.toString());
    Settings::registerDefaults();
    QCOMPARE(Settings::subtitleLines(), Settings::kSubtitlesAsMade.toString());
    QSettings store;
    store.sync();
    QVERIFY(store.allKeys().isEmpty());

    Settings::setSubtitleLines(QStringLiteral("short"));
    // The setter worked through another object; sync() lets this one pick up the change.
    store.sync();
    QCOMPARE(store.value(QStringLiteral("subtitleLines")), QVariant(QStringLiteral("short")));
    QCOMPARE(Settings::subtitleLines(), QStringLiteral("short"));

    // Read as stored; the catalog lookup turns what it does not know into the default.
    store.setValue(QStringLiteral("subtitleLines"), QStringLiteral("huge"));
    store.sync();
    QCOMPARE(Settings::subtitleLines(), QStringLiteral("huge"));
    // An unknown id gives the first option, so a caller gets a usable one whatever the file holds.
    QCOMPARE(Settings::subtitleOption(Settings::subtitleLines()), Settings::subtitleOptions().first());
    // A list, even with a known id in it, is the wrong type and falls back already on reading,
    // before any lookup.
    store.setValue(QStringLiteral("subtitleLines"), QStringList{QStringLiteral("short")});
    store.sync();
    QCOMPARE(Settings::subtitleLines(), Settings::kSubtitlesAsMade.toString());
}

void TestSettings::subtitleOptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("lineCount");

    // This option has no width or count of its own, so both are 0 and its label shows no numbers.
    QTest::newRow("as made, the default")
        << 0 << Settings::kSubtitlesAsMade.toString() << QStringLiteral("As Whisper makes them") << 0 << 0;
    QTest::newRow("short") << 1 << QStringLiteral("short") << QStringLiteral("Short: 42 characters, 2 lines") << 42
                           << 2;
    // A count of 1 also covers the singular: "1 line" here, "2 lines" in the row above.
    QTest::newRow("very short") << 2 << QStringLiteral("veryShort")
                                << QStringLiteral("Very short: 32 characters, 1 line") << 32 << 1;
}

void TestSettings::subtitleOptions()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, label);
    QFETCH(int, lineWidth);
    QFETCH(int, lineCount);
    QCOMPARE(Settings::subtitleOptions().size(), 3);
    const SubtitleOption option = Settings::subtitleOptions().at(index);
    QCOMPARE(option.id, id);
    // The label is made from the option and a line count passed separately, which picks the
    // singular or plural form.
    QCOMPARE(Settings::subtitleLabel(option, option.lineCount), label);
    QCOMPARE(option.lineWidth, lineWidth);
    QCOMPARE(option.lineCount, lineCount);
    // Looking the id up must lead back to the same option that stands at this index.
    QCOMPARE(Settings::subtitleOption(id), option);
}

// The names are made when asked for: a translator installed after a first read still counts,
// and the ids, which the settings store, stay as they are.
void TestSettings::catalogsInTheInstalledLanguage()
{
    // Reads the name once before the translator is installed, so a catalog that kept its first
    // texts would fail further down.
    QCOMPARE(Settings::languages().at(3).name, QStringLiteral("German"));
    // Each entry names a context, a source text and its translation; the last one adds a second
    // form for the plural.
    FixedTranslator german({
        {"Language", "German", QStringLiteral("Deutsch")},
        {"Model", "fastest", QStringLiteral("am schnellsten")},
        {"Subtitles", "Short", QStringLiteral("Kurz")},
        {"Subtitles", "%1: %2 characters, %n line(s)", QStringLiteral("%1: %2 Zeichen, %n Zeile"),
         QStringLiteral("%1: %2 Zeichen, %n Zeilen")},
    });
    QVERIFY(QCoreApplication::installTranslator(&german));
    // Everything is read while the translator is installed and compared after its removal. A
    // failing QCOMPARE leaves the function at once, and this way it cannot leave the translator
    // active.
    const LanguageOption language = Settings::languages().at(3);
    const ModelOption model = Settings::models().first();
    const SubtitleOption option = Settings::subtitleOption(QStringLiteral("short"));
    // The count comes from the argument and not from the option, whose own is 2, so one option can
    // show both forms.
    const QString one = Settings::subtitleLabel(option, 1);
    const QString two = Settings::subtitleLabel(option, 2);
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(language.code, QStringLiteral("de"));
    QCOMPARE(language.name, QStringLiteral("Deutsch"));
    QCOMPARE(model.id, QStringLiteral("tiny"));
    QCOMPARE(model.note, QStringLiteral("am schnellsten"));
    QCOMPARE(option.id, QStringLiteral("short"));
    QCOMPARE(one, QStringLiteral("Kurz: 42 Zeichen, 1 Zeile"));
    QCOMPARE(two, QStringLiteral("Kurz: 42 Zeichen, 2 Zeilen"));
    // With the translator gone the source text is back, so the German name was not kept either.
    QCOMPARE(Settings::languages().at(3).name, QStringLiteral("German"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"

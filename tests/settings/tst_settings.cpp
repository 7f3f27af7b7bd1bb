#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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
    void booleansSurviveTheTextStore();
    void models_data();
    void models();
    void languages_data();
    void languages();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_config;
};

void TestSettings::initTestCase()
{
    QVERIFY(m_home.isValid() && m_config.isValid());
    // Never the user's real settings or home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_settings"));
}

void TestSettings::init()
{
    QSettings().clear();
}

void TestSettings::fallbacksWithoutRegistration()
{
    QVERIFY(!Settings::value(QLatin1String(Settings::whisperModelKey)).isValid());
    QCOMPARE(Settings::text(QLatin1String(Settings::whisperModelKey), QStringLiteral("turbo")), QStringLiteral("turbo"));
    QCOMPARE(Settings::boolean(QLatin1String(Settings::translateToEnglishKey), true), true);
}

void TestSettings::registeredDefaultsAreReadNotWritten()
{
    Settings::registerDefaults();

    QCOMPARE(Settings::text(QLatin1String(Settings::whisperModelKey), QString()), QStringLiteral("turbo"));
    QCOMPARE(Settings::text(QLatin1String(Settings::languageKey), QString()), QStringLiteral("auto"));
    QCOMPARE(Settings::boolean(QLatin1String(Settings::translateToEnglishKey), true), false);
    const QString output = Settings::text(QLatin1String(Settings::outputDirectoryKey), QString());
    QCOMPARE(output, m_home.path() + QStringLiteral("/Documents/Quorvel"));
    QCOMPARE(Settings::defaultOutputDirectory(), output);

    QSettings store;
    store.sync();
    QVERIFY(store.allKeys().isEmpty());
}

void TestSettings::storedValuesWin()
{
    Settings::registerDefaults();
    Settings::setValue(QLatin1String(Settings::whisperModelKey), QStringLiteral("large-v3"));
    Settings::setValue(QLatin1String(Settings::outputDirectoryKey), QStringLiteral("/srv/transcripts"));

    // A new store object, as the next start would open.
    QSettings().sync();
    QCOMPARE(Settings::text(QLatin1String(Settings::whisperModelKey), QStringLiteral("turbo")), QStringLiteral("large-v3"));
    QCOMPARE(Settings::text(QLatin1String(Settings::outputDirectoryKey), QString()), QStringLiteral("/srv/transcripts"));
    // Registering again at the next start does not replace what the user chose.
    Settings::registerDefaults();
    QCOMPARE(Settings::text(QLatin1String(Settings::whisperModelKey), QString()), QStringLiteral("large-v3"));
    // Keys the user never set still read their defaults.
    QCOMPARE(Settings::text(QLatin1String(Settings::languageKey), QString()), QStringLiteral("auto"));
}

void TestSettings::valuesOfTheWrongTypeFallBack()
{
    QSettings store;
    store.setValue(QLatin1String(Settings::languageKey), QStringList{QStringLiteral("de"), QStringLiteral("en")});
    store.setValue(QLatin1String(Settings::translateToEnglishKey), QStringLiteral("maybe"));
    store.sync();

    QCOMPARE(Settings::text(QLatin1String(Settings::languageKey), QStringLiteral("auto")), QStringLiteral("auto"));
    QCOMPARE(Settings::boolean(QLatin1String(Settings::translateToEnglishKey), false), false);
    QCOMPARE(Settings::boolean(QLatin1String(Settings::translateToEnglishKey), true), true);
}

void TestSettings::booleansSurviveTheTextStore()
{
    Settings::registerDefaults();
    Settings::setValue(QLatin1String(Settings::translateToEnglishKey), true);
    QSettings().sync();
    QCOMPARE(Settings::boolean(QLatin1String(Settings::translateToEnglishKey), false), true);
    Settings::setValue(QLatin1String(Settings::translateToEnglishKey), false);
    QCOMPARE(Settings::boolean(QLatin1String(Settings::translateToEnglishKey), true), false);
}

void TestSettings::models_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");

    QTest::newRow("tiny") << 0 << "tiny" << QStringLiteral("tiny \u2014 fastest, ~75 MB");
    QTest::newRow("base") << 1 << "base" << QStringLiteral("base \u2014 ~140 MB");
    QTest::newRow("small") << 2 << "small" << QStringLiteral("small \u2014 ~460 MB");
    QTest::newRow("medium") << 3 << "medium" << QStringLiteral("medium \u2014 ~1.5 GB");
    QTest::newRow("turbo") << 4 << "turbo" << QStringLiteral("turbo \u2014 fast & accurate, ~1.6 GB");
    QTest::newRow("large-v3") << 5 << "large-v3" << QStringLiteral("large-v3 \u2014 most accurate, ~3 GB");
}

void TestSettings::models()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, label);
    QCOMPARE(Settings::models().size(), 6);
    QCOMPARE(Settings::models().at(index).id, id);
    QCOMPARE(Settings::models().at(index).label, label);
}

void TestSettings::languages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    const QList<std::pair<const char *, const char *>> catalog = {
        {"auto", "Auto-detect"}, {"en", "English"},  {"tr", "Turkish"},   {"de", "German"},  {"fr", "French"},
        {"es", "Spanish"},       {"it", "Italian"},  {"pt", "Portuguese"}, {"nl", "Dutch"},   {"ru", "Russian"},
        {"uk", "Ukrainian"},     {"ar", "Arabic"},   {"fa", "Persian"},   {"hi", "Hindi"},   {"ja", "Japanese"},
        {"ko", "Korean"},        {"zh", "Chinese"},
    };
    for (int i = 0; i < catalog.size(); ++i)
        QTest::newRow(catalog[i].first) << i << QString::fromLatin1(catalog[i].first) << QString::fromLatin1(catalog[i].second);
}

void TestSettings::languages()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(Settings::languages().size(), 17);
    QCOMPARE(Settings::languages().at(index).code, code);
    QCOMPARE(Settings::languages().at(index).name, name);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"

// SPDX-License-Identifier: MIT
#include "settings/preferences.h"
#include "settings/settings.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Choice = Preferences::Choice;
// Checks that each setter of the shared Preferences object stores its value under a fixed key,
// announces it with one changed signal and gives it back through its getter. Every row carries the
// setter and the getter as std::function objects, so one test body serves all the choices. QFETCH
// takes values out of a QVariant, which is why the two function types are declared as metatypes
// here. The store is moved to a temporary folder before anything reads or writes it.
Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(std::function<QVariant()>)

class TestPreferences final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void eachWriteIsStoredAndTold_data();
    void eachWriteIsStoredAndTold();

private:
    // Lives as long as the test object, so the folder outlasts every test and is removed with its
    // contents at the end.
    QTemporaryDir m_config;
};

void TestPreferences::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Never the user's real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    // A QSettings made without arguments derives its file from these two names, so they are set
    // before the first one is made.
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_preferences"));
    Settings::registerDefaults();
}

void TestPreferences::init()
{
    // Runs before every row, so no row sees a value that an earlier one stored.
    QSettings().clear();
}

void TestPreferences::eachWriteIsStoredAndTold_data()
{
    QTest::addColumn<std::function<void()>>("write");
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<std::function<QVariant()>>("read");

    // The lambdas run after this function has returned. They can capture by reference because the
    // name stands for the shared object, not for a local one.
    Preferences &preferences = Preferences::shared();
    QTest::newRow("engine") << std::function<void()>([&] { preferences.setEngine(QStringLiteral("whisper-cpp")); })
                            << Choice::Engine << "engine" << QVariant(QStringLiteral("whisper-cpp"))
                            << std::function<QVariant()>([&] { return QVariant(preferences.engine()); });
    QTest::newRow("model") << std::function<void()>([&] { preferences.setWhisperModel(QStringLiteral("small")); })
                           << Choice::Model << "whisperModel" << QVariant(QStringLiteral("small"))
                           << std::function<QVariant()>([&] { return QVariant(preferences.whisperModel()); });
    QTest::newRow("language") << std::function<void()>([&] { preferences.setLanguage(QStringLiteral("de")); })
                              << Choice::Language << "language" << QVariant(QStringLiteral("de"))
                              << std::function<QVariant()>([&] { return QVariant(preferences.language()); });
    // True, and not false, because an unset boolean could also read as false and would hide a
    // write that did nothing.
    QTest::newRow("translate") << std::function<void()>([&] { preferences.setTranslateToEnglish(true); })
                               << Choice::Translate << "translateToEnglish" << QVariant(true)
                               << std::function<QVariant()>([&] { return QVariant(preferences.translateToEnglish()); });
    QTest::newRow("skip silence") << std::function<void()>([&] { preferences.setSkipSilence(true); })
                                  << Choice::SkipSilence << "skipSilence" << QVariant(true)
                                  << std::function<QVariant()>([&] { return QVariant(preferences.skipSilence()); });
    QTest::newRow("subtitle lines") << std::function<void()>(
        [&] { preferences.setSubtitleLines(QStringLiteral("short")); })
                                    << Choice::SubtitleLines << "subtitleLines" << QVariant(QStringLiteral("short"))
                                    << std::function<QVariant()>([&] { return QVariant(preferences.subtitleLines()); });
    QTest::newRow("output folder") << std::function<void()>([&] {
        // The tilde is expected back unchanged from both the store and the getter, so neither side
        // may expand it.
        preferences.setOutputDirectory(QStringLiteral("~/Talks"));
    }) << Choice::OutputDirectory << "outputDirectory"
                                   << QVariant(QStringLiteral("~/Talks")) << std::function<QVariant()>([&] {
                                          return QVariant(preferences.outputDirectory());
                                      });
}

void TestPreferences::eachWriteIsStoredAndTold()
{
    QFETCH(std::function<void()>, write);
    QFETCH(Choice, choice);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(std::function<QVariant()>, read);

    // The spy has to exist before the write, as it records only signals sent after its creation.
    QSignalSpy told(&Preferences::shared(), &Preferences::changed);
    write();
    // Exactly one: a second signal would make listeners handle the same change twice.
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().value<Choice>(), choice);
    // Compared as text, since a text store may hand a boolean back as the word "true", which is
    // also what QVariant(true) turns into.
    QCOMPARE(QSettings().value(key).toString(), stored.toString());
    // The getter must give the proper type again, so here the variants are compared as they are.
    QCOMPARE(read(), stored);
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"

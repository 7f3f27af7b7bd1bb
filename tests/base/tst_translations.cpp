// SPDX-License-Identifier: MIT
// The user's language chosen from the locale's list, Qt's texts following ours, and the
// compiled translations really inside both programs.

#include "base/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

namespace {

const QString kResources = QStringLiteral(QUORVEL_TRANSLATIONS);
// The file of English plurals, loaded whatever the language.
const QString kEnglish = QStringLiteral("en");

QStringList languages()
{
    return QStringLiteral(QUORVEL_LANGUAGES).split(u',');
}

QString ours(const QString &language)
{
    return kResources + QStringLiteral("/quorvel_%1.qm").arg(language);
}

QString qt(const QString &language)
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(language);
}

// A resource's name as rcc stores it in a program: UTF-16, big-endian.
QByteArray storedName(const QString &name)
{
    QByteArray bytes;
    for (const QChar c : name) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

} // namespace

class TestTranslations final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void chosenFromTheLanguageList_data();
    void chosenFromTheLanguageList();
    void qtTextsInTheSameLanguage();
    void embeddedInBothPrograms_data();
    void embeddedInBothPrograms();

private:
    void removeInstalled();
};

void TestTranslations::init()
{
    removeInstalled();
}

void TestTranslations::removeInstalled()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        delete translator;
}

void TestTranslations::chosenFromTheLanguageList_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("language");

    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << QStringList{QString(language).replace(u'_', u'-')} << language;
    // What QLocale::system() gives for LANG=de_AT.UTF-8 and for LANG=zh_CN.UTF-8.
    QTest::newRow("a country we lack") << QStringList{QStringLiteral("de-AT"), QStringLiteral("de")}
                                       << QStringLiteral("de");
    QTest::newRow("with a script") << QStringList{QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN"),
                                                  QStringLiteral("zh-Hans"), QStringLiteral("zh")}
                                   << QStringLiteral("zh_CN");
    // LANGUAGE=it:fr: the first language Quorvel has.
    QTest::newRow("past one we lack") << QStringList{QStringLiteral("it-IT"), QStringLiteral("fr-FR")}
                                      << QStringLiteral("fr");
    QTest::newRow("Portugal's is not Brazil's") << QStringList{QStringLiteral("pt-PT")} << QString();
    QTest::newRow("English") << QStringList{QStringLiteral("en-US"), QStringLiteral("en")} << QString();
    // LANGUAGE=en:de: English is asked for before German.
    QTest::newRow("English first") << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")} << QString();
    QTest::newRow("LANG=C") << QStringList{QStringLiteral("C")} << QString();
    QTest::newRow("nothing") << QStringList{} << QString();
}

void TestTranslations::chosenFromTheLanguageList()
{
    QFETCH(QStringList, list);
    QFETCH(QString, language);

    const Translations::Loaded loaded = Translations::install(*QCoreApplication::instance(), list);
    const QList<QTranslator *> installed = QCoreApplication::instance()->findChildren<QTranslator *>();
    QCOMPARE(loaded.english, ours(kEnglish));
    if (language.isEmpty()) {
        QVERIFY2(loaded.ours.isEmpty(), qPrintable(loaded.ours));
        QVERIFY2(loaded.qt.isEmpty(), qPrintable(loaded.qt));
        QCOMPARE(installed.size(), 1);
        return;
    }
    QCOMPARE(loaded.ours, ours(language));
    // Debian's qt6-translations-l10n has every language Quorvel has.
    QCOMPARE(loaded.qt, qt(language));
    QCOMPARE(installed.size(), 3);
}

void TestTranslations::qtTextsInTheSameLanguage()
{
    Translations::install(*QCoreApplication::instance(), {QStringLiteral("de-DE")});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    removeInstalled();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestTranslations::embeddedInBothPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("quorvel") << QStringLiteral(QUORVEL_BINARY);
    QTest::newRow("quorvel-cli") << QStringLiteral(QUORVEL_CLI_BINARY);
}

// A static library's resources come in through an object library its programs must link: a
// program without it would start in English whatever the locale.
void TestTranslations::embeddedInBothPrograms()
{
    QFETCH(QString, program);

    QFile file(program);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    const QStringList files = languages() << kEnglish;
    for (const QString &language : files) {
        const QString name = QStringLiteral("quorvel_%1.qm").arg(language);
        QVERIFY2(bytes.contains(storedName(name)), qPrintable(name));
        // And in this test, which links the core as the programs do.
        QVERIFY2(QFile::exists(ours(language)), qPrintable(ours(language)));
    }
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

// SPDX-License-Identifier: MIT
// Counted words in the user's language, in Russian, whose three forms are the most to pick
// from: 1 and 21; 2 to 4 and 22; 5 to 20 and 11.

#include "base/translations.h"
#include "ui/quitconfirmation.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

class TestTranslatedPlurals final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void jobsCountedInTheirForm_data();
    void jobsCountedInTheirForm();
};

void TestTranslatedPlurals::cleanup()
{
    // Runs after each data row. Deleting a translator also takes it out of the application, so one
    // row's translation can't answer for the next.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
}

void TestTranslatedPlurals::jobsCountedInTheirForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("counted");

    QTest::newRow("ru 1") << QStringLiteral("ru-RU") << 1 << QStringLiteral("1 ожидающее задание");
    QTest::newRow("ru 2") << QStringLiteral("ru-RU") << 2 << QStringLiteral("2 ожидающих задания");
    // The adjective is the same as for 2, so only the noun's ending tells these two forms apart.
    QTest::newRow("ru 5") << QStringLiteral("ru-RU") << 5 << QStringLiteral("5 ожидающих заданий");
    // 11 ends in 1 yet takes the form of 5, while 21 goes back to the form of 1, so a rule looking
    // at the last digit alone would fail here.
    QTest::newRow("ru 11") << QStringLiteral("ru-RU") << 11 << QStringLiteral("11 ожидающих заданий");
    QTest::newRow("ru 21") << QStringLiteral("ru-RU") << 21 << QStringLiteral("21 ожидающее задание");
    QTest::newRow("ru 22") << QStringLiteral("ru-RU") << 22 << QStringLiteral("22 ожидающих задания");
}

void TestTranslatedPlurals::jobsCountedInTheirForm()
{
    QFETCH(QString, language);
    QFETCH(int, waiting);
    QFETCH(QString, counted);
    // Stops the row at once if no translation was loaded, before the wording is compared.
    QVERIFY(!Translations::install(*QCoreApplication::instance(), {language}).ours.isEmpty());
    // The first count stays at 1, so only the waiting count changes between rows.
    const QString message = QuitConfirmation::message(1, waiting);
    QVERIFY2(message.contains(counted), qPrintable(message));
}

QTEST_MAIN(TestTranslatedPlurals)
#include "tst_translatedplurals.moc"

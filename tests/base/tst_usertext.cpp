// SPDX-License-Identifier: MIT
// A sentence made when shown: in the installed language for the user, in English for what
// programs read, arguments put in once whatever order the translation gives them.

#include "base/usertext.h"
#include "fixedtranslator.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>

namespace {

constexpr char kContext[] = "Test";

} // namespace

class TestUserText final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void madeInEitherLanguage_data();
    void madeInEitherLanguage();
    void emptyAndVerbatim();
    void equalByWhatHappened();

private:
    // A few fixed German sentences; a count picks between two forms as Germanic plurals do.
    FixedTranslator m_translator{{
        {kContext, "Open", QStringLiteral("Ordner öffnen"), {}, "a folder"},
        {kContext, "Could not move %1 to %2", QStringLiteral("%2 ist das Ziel; %1 ließ sich nicht verschieben")},
        {kContext, "%n job(s) waiting", QStringLiteral("%n Auftrag wartet"), QStringLiteral("%n Aufträge warten")},
        {kContext, "Failed: %1", QStringLiteral("Fehlgeschlagen: %1")},
        {kContext, "not found", QStringLiteral("nicht gefunden")},
    }};
};

void TestUserText::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestUserText::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestUserText::madeInEitherLanguage_data()
{
    QTest::addColumn<UserText>("sentence");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");

    QTest::newRow("placeholders in another order")
        << UserText(kContext, "Could not move %1 to %2").arg(QStringLiteral("a.bin")).arg(QStringLiteral("/b"))
        << QStringLiteral("/b ist das Ziel; a.bin ließ sich nicht verschieben")
        << QStringLiteral("Could not move a.bin to /b");
    // A file named like a placeholder must stay the file's name.
    QTest::newRow("argument that looks like a placeholder")
        << UserText(kContext, "Could not move %1 to %2").arg(QStringLiteral("%2%1")).arg(QStringLiteral("%1"))
        << QStringLiteral("%1 ist das Ziel; %2%1 ließ sich nicht verschieben")
        << QStringLiteral("Could not move %2%1 to %1");
    QTest::newRow("count of one") << UserText(kContext, "%n job(s) waiting", 1) << QStringLiteral("1 Auftrag wartet")
                                  << QStringLiteral("1 job(s) waiting");
    QTest::newRow("count of five") << UserText(kContext, "%n job(s) waiting", 5) << QStringLiteral("5 Aufträge warten")
                                   << QStringLiteral("5 job(s) waiting");
    // A text of the program's own: English's forms for what programs read, as the window
    // shows them when no language of its own has the text.
    QTest::newRow("English's own singular")
        << UserText::translate("QuitConfirmation", "%n waiting job(s) will be dropped.", nullptr, 1)
        << QStringLiteral("1 waiting job will be dropped.") << QStringLiteral("1 waiting job will be dropped.");
    QTest::newRow("English's own plural")
        << UserText::translate("QuitConfirmation", "%n waiting job(s) will be dropped.", nullptr, 1234)
        << QStringLiteral("1234 waiting jobs will be dropped.") << QStringLiteral("1234 waiting jobs will be dropped.");
    QTest::newRow("nested sentence in the same language")
        << UserText(kContext, "Failed: %1").arg(UserText(kContext, "not found"))
        << QStringLiteral("Fehlgeschlagen: nicht gefunden") << QStringLiteral("Failed: not found");
    QTest::newRow("nobody's words stay") << UserText(kContext, "Failed: %1").arg(QStringLiteral("not found"))
                                         << QStringLiteral("Fehlgeschlagen: not found")
                                         << QStringLiteral("Failed: not found");
    QTest::newRow("marked for lupdate, with a count")
        << UserText::translate(kContext, "%n job(s) waiting", nullptr, 5) << QStringLiteral("5 Aufträge warten")
        << QStringLiteral("5 job(s) waiting");
    QTest::newRow("told apart by a disambiguation") << UserText::translate(kContext, "Open", "a folder")
                                                    << QStringLiteral("Ordner öffnen") << QStringLiteral("Open");
    QTest::newRow("same words without it")
        << UserText::translate(kContext, "Open") << QStringLiteral("Open") << QStringLiteral("Open");
    QTest::newRow("untranslated pattern") << UserText(kContext, "Only %1 in English").arg(QStringLiteral("x"))
                                          << QStringLiteral("Only x in English") << QStringLiteral("Only x in English");
    QTest::newRow("missing argument and a percent sign")
        << UserText(kContext, "100% of %1 and %2").arg(QStringLiteral("a")) << QStringLiteral("100% of a and %2")
        << QStringLiteral("100% of a and %2");
}

void TestUserText::madeInEitherLanguage()
{
    QFETCH(UserText, sentence);
    QFETCH(QString, text);
    QFETCH(QString, english);
    QCOMPARE(sentence.text(), text);
    QCOMPARE(sentence.english(), english);
}

void TestUserText::emptyAndVerbatim()
{
    QVERIFY(UserText().isEmpty());
    QCOMPARE(UserText().text(), QString());
    const UserText tool = UserText::verbatim(QStringLiteral("not found"));
    QVERIFY(!tool.isEmpty());
    // The same words as a translated pattern, but a tool's: never translated.
    QCOMPARE(tool.text(), QStringLiteral("not found"));
}

void TestUserText::equalByWhatHappened()
{
    // Copies of the pattern from different places compare by their words, not their address.
    const QByteArray copy("Failed: %1");
    QCOMPARE(UserText(kContext, "Failed: %1").arg(QStringLiteral("x")),
             UserText(kContext, copy.constData()).arg(QStringLiteral("x")));
    QVERIFY(!(UserText(kContext, "Failed: %1").arg(QStringLiteral("x"))
              == UserText(kContext, "Failed: %1").arg(QStringLiteral("y"))));
    QVERIFY(!(UserText(kContext, "%n job(s) waiting", 1) == UserText(kContext, "%n job(s) waiting", 2)));
}

QTEST_GUILESS_MAIN(TestUserText)
#include "tst_usertext.moc"

// SPDX-License-Identifier: MIT
// The English forms of the texts with a count, and a translation's own forms before them.

#include "base/englishplurals.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// German for one text only.
class GermanFiles final : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int n) const override
    {
        if (QByteArrayView(source) != "%n file(s)")
            return {};
        return n == 1 ? QStringLiteral("%n Datei") : QStringLiteral("%n Dateien");
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestEnglishPlurals final : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void installedBeneathTheUsersLanguage();
};

void TestEnglishPlurals::forms_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("made");

    QTest::newRow("one") << QStringLiteral("%n file(s) could not be read") << 1
                         << QStringLiteral("%n file could not be read");
    QTest::newRow("two") << QStringLiteral("%n file(s) could not be read") << 2
                         << QStringLiteral("%n files could not be read");
    QTest::newRow("none") << QStringLiteral("%n file(s)") << 0 << QStringLiteral("%n files");
    QTest::newRow("-es") << QStringLiteral("%n match(es)") << 1 << QStringLiteral("%n match");
    QTest::newRow("-es, many") << QStringLiteral("%n match(es)") << 3 << QStringLiteral("%n matches");
    QTest::newRow("two endings") << QStringLiteral("%1: %2 characters, %n line(s) of %n file(s)") << 5
                                 << QStringLiteral("%1: %2 characters, %n lines of %n files");
    // Brackets that are no ending stay as they are; a text without an ending is not answered.
    QTest::newRow("words in brackets") << QStringLiteral("%n file(s) (%1)") << 1 << QStringLiteral("%n file (%1)");
    QTest::newRow("no ending") << QStringLiteral("about %n min left") << 1 << QString();
    QTest::newRow("bracket after a blank") << QStringLiteral("%n jobs (s)") << 1 << QString();
}

void TestEnglishPlurals::forms()
{
    QFETCH(QString, pattern);
    QFETCH(int, count);
    QFETCH(QString, made);
    QCOMPARE(EnglishPlurals::forms(pattern, count), made);
}

void TestEnglishPlurals::installedBeneathTheUsersLanguage()
{
    EnglishPlurals::install(*QCoreApplication::instance());
    QCOMPARE(QCoreApplication::translate("Test", "%n file(s)", nullptr, 1), QStringLiteral("1 file"));
    QCOMPARE(QCoreApplication::translate("Test", "%n folder(s)", nullptr, 4), QStringLiteral("4 folders"));
    // Texts without a count are left to the others, down to the source.
    QCOMPARE(QCoreApplication::translate("Test", "Short(s)"), QStringLiteral("Short(s)"));

    GermanFiles german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    QCOMPARE(QCoreApplication::translate("Test", "%n file(s)", nullptr, 1), QStringLiteral("1 Datei"));
    // An entry the translation lacks still reads as English says it.
    QCOMPARE(QCoreApplication::translate("Test", "%n folder(s)", nullptr, 1), QStringLiteral("1 folder"));
    QCoreApplication::removeTranslator(&german);
}

QTEST_GUILESS_MAIN(TestEnglishPlurals)
#include "tst_englishplurals.moc"

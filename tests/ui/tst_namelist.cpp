// SPDX-License-Identifier: MIT
// Names joined into one phrase by the translated patterns, in English when none is installed.

#include "fixedtranslator.h"
#include "ui/namelist.h"

#include <QCoreApplication>
#include <QTest>

class TestNameList final : public QObject
{
    Q_OBJECT

private slots:
    void joined_data();
    void joined();
};

void TestNameList::joined_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << false << QStringList{} << QString();
    QTest::newRow("one") << false << QStringList{"whisper"} << "whisper";
    QTest::newRow("two") << false << QStringList{"whisper", "ffmpeg"} << "whisper and ffmpeg";
    QTest::newRow("three") << false << QStringList{"whisper", "ffmpeg", "yt-dlp"} << "whisper, ffmpeg and yt-dlp";
    QTest::newRow("four") << false << QStringList{"a", "b", "c", "d"} << "a, b, c and d";
    // A name is never taken for a placeholder of the next pattern.
    QTest::newRow("names like placeholders") << false << QStringList{"%2", "%1", "%2"} << "%2, %1 and %2";
    QTest::newRow("two, translated") << true << QStringList{"whisper", "ffmpeg"} << "whisper和ffmpeg";
    QTest::newRow("four, translated") << true << QStringList{"a", "b", "c", "d"} << "a、b、c和d";
}

void TestNameList::joined()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    // Chinese joins two names and the last of a longer list with 和, the others with 、.
    FixedTranslator translator({
        {"NameList", "%1 and %2", QStringLiteral("%1和%2")},
        {"NameList", "%1, %2", QStringLiteral("%1、%2"), {}, "list of names"},
    });
    if (chinese)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString joined = NameList::join(names);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(joined, expected);
}

QTEST_GUILESS_MAIN(TestNameList)
#include "tst_namelist.moc"

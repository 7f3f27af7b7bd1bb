// SPDX-License-Identifier: MIT
// A model's state and size: English for what programs read, the user's language and number
// format for people.

#include "fixedtranslator.h"
#include "pipeline/modelentrytext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

namespace {

// Only the state and the percentage are set; the other fields keep their defaults.
ModelEntry partial(int percent)
{
    ModelEntry entry;
    entry.state = ModelEntry::State::Partial;
    entry.percent = percent;
    return entry;
}

} // namespace

class TestModelEntryText final : public QObject
{
    Q_OBJECT

private slots:
    void inEnglish_data();
    void inEnglish();
    void inGerman();
};

void TestModelEntryText::inEnglish_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("size");

    QTest::newRow("one byte") << qint64(1) << QStringLiteral("1 byte");
    // The last value before the unit changes at 1024.
    QTest::newRow("bytes") << qint64(1023) << QStringLiteral("1023 bytes");
    // 12293 bytes: the 5 beyond 12 * 1024 do not show.
    QTest::newRow("kilobytes") << qint64(12 * 1024 + 5) << QStringLiteral("12 KB");
    // About 547.4 times 1024 * 1024, shown without decimals.
    QTest::newRow("megabytes") << qint64(574'041'195) << QStringLiteral("547 MB");
    // Exactly 1.5 * 1024^3; gigabytes keep one decimal.
    QTest::newRow("gigabytes") << qint64(1'610'612'736) << QStringLiteral("1.5 GB");
}

void TestModelEntryText::inEnglish()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, size);
    QCOMPARE(ModelEntryText::size(bytes), size);
}

void TestModelEntryText::inGerman()
{
    // The entry with two translations holds the singular and the plural. The object must outlive
    // its installation.
    FixedTranslator german({
        {"ModelEntryText", "partly downloaded (%1%)", QStringLiteral("teilweise geladen (%1\u00a0%)")},
        {"ModelEntryText", "%n bytes", QStringLiteral("%n Byte"), QStringLiteral("%n Bytes")},
        {"ModelEntryText", "%1 GB", QStringLiteral("%1\u00a0GB")},
    });
    QVERIFY(QCoreApplication::installTranslator(&german));
    // The translator supplies the words, but the decimal comma comes from the default locale, so
    // both are set.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Results are collected first and compared after the clean-up, because a failing QCOMPARE
    // returns at once and would leave German installed.
    const QString state = ModelEntryText::state(partial(42));
    const UserText stateText = ModelEntryText::stateText(partial(42));
    const QString one = ModelEntryText::size(1);
    const QString gigabytes = ModelEntryText::size(1'610'612'736);
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(state, QStringLiteral("teilweise geladen (42\u00a0%)"));
    // The English text stays available even though it was made while German was active.
    QCOMPARE(stateText.english(), QStringLiteral("partly downloaded (42%)"));
    QCOMPARE(one, QStringLiteral("1 Byte"));
    QCOMPARE(gigabytes, QStringLiteral("1,5\u00a0GB"));
}

QTEST_GUILESS_MAIN(TestModelEntryText)
#include "tst_modelentrytext.moc"

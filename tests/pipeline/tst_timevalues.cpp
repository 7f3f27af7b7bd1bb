// SPDX-License-Identifier: MIT
#include "pipeline/timevalues.h"

#include <QTest>

#include <bit>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

// Lets the test tables carry optional numbers, where an empty optional means "not a number".
Q_DECLARE_METATYPE(std::optional<double>)

class TestTimeValues final : public QObject
{
    Q_OBJECT

private slots:
    void readDecimal_data();
    void readDecimal();
    void readDecimalRoundsAsStrtod_data();
    void readDecimalRoundsAsStrtod();
    void readDecimalUnderAGermanLocale();
    void seconds_data();
    void seconds();
    void shortTime_data();
    void shortTime();
    void shortTimeOfHugeOrEndlessTimes_data();
    void shortTimeOfHugeOrEndlessTimes();
};

// The whole text has to be a number: nothing is trimmed and no readable beginning is accepted, so
// "12.5%" gives nothing instead of 12.5.
void TestTimeValues::readDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("number");

    QTest::newRow("fraction") << QStringLiteral("12.5") << std::optional<double>(12.5);
    QTest::newRow("whole") << QStringLiteral("42") << std::optional<double>(42);
    QTest::newRow("leading zeros") << QStringLiteral("00.480000") << std::optional<double>(0.48);
    QTest::newRow("sign") << QStringLiteral("-3.25") << std::optional<double>(-3.25);
    QTest::newRow("plus sign") << QStringLiteral("+7") << std::optional<double>(7);
    QTest::newRow("exponent") << QStringLiteral("1e3") << std::optional<double>(1000);
    QTest::newRow("point only at the end") << QStringLiteral("5.") << std::optional<double>(5);
    QTest::newRow("empty") << QString() << std::optional<double>();
    QTest::newRow("leading space") << QStringLiteral(" 12.5") << std::optional<double>();
    QTest::newRow("leading tab") << QStringLiteral("\t12.5") << std::optional<double>();
    QTest::newRow("trailing space") << QStringLiteral("12.5 ") << std::optional<double>();
    QTest::newRow("decimal comma") << QStringLiteral("12,5") << std::optional<double>();
    QTest::newRow("percent sign") << QStringLiteral("12.5%") << std::optional<double>();
    QTest::newRow("two points") << QStringLiteral("1.2.3") << std::optional<double>();
    QTest::newRow("word") << QStringLiteral("N/A") << std::optional<double>();
    // Unicode counts these as digits, but only ASCII digits may be read.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << std::optional<double>();
    // The length of 4 is given because the text holds a NUL: 1, 2, NUL, 5. A reader of C strings
    // would stop there and return 12.
    QTest::newRow("embedded NUL") << QString::fromUtf16(u"12\u00005", 4) << std::optional<double>();
}

void TestTimeValues::readDecimal()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, number);
    QCOMPARE(TimeValues::readDecimal(text), number);
}

void TestTimeValues::readDecimalRoundsAsStrtod_data()
{
    QTest::addColumn<QString>("text");

    // Plain decimals take a shorter way than strtod's; the double they give must be the same.
    QTest::newRow("a tenth") << QStringLiteral("0.1");
    QTest::newRow("milliseconds") << QStringLiteral("12.345");
    QTest::newRow("no whole part") << QStringLiteral(".001");
    QTest::newRow("fifteen digits") << QStringLiteral("1234567890.12345");
    QTest::newRow("fifteen nines") << QStringLiteral("99999999999999.9");
    QTest::newRow("sixteen digits") << QStringLiteral("1234567890.123456");
    QTest::newRow("leading zeros") << QStringLiteral("000000000000000000.7");
    QTest::newRow("many fraction digits") << QStringLiteral("0.333333333333333333333");
}

void TestTimeValues::readDecimalRoundsAsStrtod()
{
    QFETCH(QString, text);
    const double expected = std::strtod(text.toLatin1().constData(), nullptr);
    const std::optional<double> number = TimeValues::readDecimal(text);
    QVERIFY(number);
    // Bit for bit, not within a tolerance.
    QCOMPARE(std::bit_cast<quint64>(*number), std::bit_cast<quint64>(expected));
}

void TestTimeValues::readDecimalUnderAGermanLocale()
{
    // Copied into a string, since the next setlocale() call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char *german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    QVERIFY2(german, "the de_DE.UTF-8 locale is missing (scripts/install-deps.sh installs locales-all)");
    // The process really reads numbers the German way now...
    QCOMPARE(std::strtod("1,5", nullptr), 1.5);

    // ...and ours still read like the C locale.
    const std::optional<double> point = TimeValues::readDecimal(u"12.5");
    const std::optional<double> comma = TimeValues::readDecimal(u"12,5");
    const std::optional<double> time = TimeValues::seconds(u"01:02.5");
    // Restored before the three results are compared, because a failing QCOMPARE returns at once
    // and would leave the German locale to the tests that follow.
    std::setlocale(LC_ALL, previous.c_str());

    QCOMPARE(point, std::optional<double>(12.5));
    QCOMPARE(comma, std::optional<double>());
    QCOMPARE(time, std::optional<double>(62.5));
}

void TestTimeValues::seconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");

    QTest::newRow("hours") << QStringLiteral("1:02:03.5") << std::optional<double>(3723.5);
    QTest::newRow("minutes") << QStringLiteral("02:03.5") << std::optional<double>(123.5);
    QTest::newRow("plain") << QStringLiteral("7.25") << std::optional<double>(7.25);
    QTest::newRow("four fields") << QStringLiteral("1:2:3:4")
                                 << std::optional<double>(((1 * 60 + 2) * 60 + 3) * 60 + 4);
    QTest::newRow("empty") << QString() << std::optional<double>();
    QTest::newRow("colons only") << QStringLiteral(":::") << std::optional<double>();
    QTest::newRow("unreadable piece skipped") << QStringLiteral("1.2.3:30") << std::optional<double>(30);
    QTest::newRow("empty pieces dropped") << QStringLiteral(":1::30:") << std::optional<double>(90);
}

void TestTimeValues::seconds()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    QCOMPARE(TimeValues::seconds(text), value);
}

// Hours appear only from 60 minutes on and without a leading zero, while minutes and seconds keep
// two digits. Fractions are cut off, so 59:59.999 does not tip over into an hour. Unreadable text
// comes back unchanged.
void TestTimeValues::shortTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortTime");

    QTest::newRow("seconds") << QStringLiteral("00:05.000") << QStringLiteral("00:05");
    QTest::newRow("truncated, not rounded") << QStringLiteral("01:05.900") << QStringLiteral("01:05");
    QTest::newRow("just under an hour") << QStringLiteral("59:59.999") << QStringLiteral("59:59");
    QTest::newRow("sixty minutes") << QStringLiteral("60:00.000") << QStringLiteral("1:00:00");
    QTest::newRow("hours") << QStringLiteral("01:02:03.000") << QStringLiteral("1:02:03");
    QTest::newRow("hundred hours") << QStringLiteral("100:00:00.000") << QStringLiteral("100:00:00");
    QTest::newRow("unreadable") << QStringLiteral("..:..") << QStringLiteral("..:..");
}

void TestTimeValues::shortTime()
{
    QFETCH(QString, text);
    QFETCH(QString, shortTime);
    QCOMPARE(TimeValues::shortTime(text), shortTime);
}

// Converting a double outside the range of the integer type is undefined in C++, so the rows sit
// around that limit. 2^63 is the first value too large for a signed 64-bit integer; 2^63 - 1024 is
// the next double below it and still fits.
void TestTimeValues::shortTimeOfHugeOrEndlessTimes_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("past 64-bit seconds") << QStringLiteral("99999999999999999999:00:00.000");
    QTest::newRow("exactly 2^63 seconds") << QStringLiteral("9223372036854775808");
    QTest::newRow("overflows to infinity") << QString(400, u'9');
    QTest::newRow("hundreds of digits after hours") << QStringLiteral("1:") + QString(500, u'7') + QStringLiteral(".5");
    QTest::newRow("largest that fits") << QStringLiteral("9223372036854774784");
}

void TestTimeValues::shortTimeOfHugeOrEndlessTimes()
{
    QFETCH(QString, text);
    // Some text, and no crash or trap from an out-of-range conversion.
    QVERIFY(!TimeValues::shortTime(text).isEmpty());
}

QTEST_APPLESS_MAIN(TestTimeValues)
#include "tst_timevalues.moc"

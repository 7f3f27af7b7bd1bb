// SPDX-License-Identifier: MIT
#include "model/queueestimate.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

using Measured = QueueEstimate::Measured;
using Pending = QueueEstimate::Pending;

// Lets a QVariant carry the optional, which the table columns and QFETCH below depend on. It has
// to stand at global scope, ahead of its first use.
Q_DECLARE_METATYPE(std::optional<double>)

class TestQueueEstimate final : public QObject
{
    Q_OBJECT

private slots:
    void secondsLeft_data();
    void secondsLeft();
    void footer_data();
    void footer();
    void jobSummary_data();
    void jobSummary();
    void jobSummaryWritesTheLocalesDecimals();
};

void TestQueueEstimate::secondsLeft_data()
{
    QTest::addColumn<Measured>("measured");
    QTest::addColumn<QList<Pending>>("pending");
    QTest::addColumn<std::optional<double>>("expected");
    // 600 s of audio took 150 s: four times real time; a mean job took 150 s.
    const Measured fourTimes{1, 150, 600, 150};
    // With nothing measured there is no estimate at all, which is different from an estimate of 0.
    QTest::newRow("nothing done yet") << Measured{} << QList<Pending>{{100.0, 0}} << std::optional<double>();
    // 400 s and 200 s of audio at four times real time take 100 s and 50 s, together 150 s.
    QTest::newRow("known lengths") << fourTimes << QList<Pending>{{400.0, 0}, {200.0, 0}} << std::optional<double>(150);
    QTest::newRow("unknown length at the mean")
        << fourTimes << QList<Pending>{{std::nullopt, 0}} << std::optional<double>(150);
    // 400 s of audio needs 100 s of work; 40 s of it have passed, so 60 s remain.
    QTest::newRow("running job's time counts") << fourTimes << QList<Pending>{{400.0, 40}} << std::optional<double>(60);
    // 40 s of audio needs 10 s, and 100 s have already passed. The remainder of -90 s is held at
    // 0, so an overdue job cannot shorten the estimate for others.
    QTest::newRow("overdue job counts nothing") << fourTimes << QList<Pending>{{40.0, 100}} << std::optional<double>(0);
    // Two jobs took 100 s, a mean of 50 s. Without measured audio there is no rate, so the known
    // length of 400 s goes unused.
    QTest::newRow("no rate, only the mean")
        << Measured{2, 100, 0, 0} << QList<Pending>{{400.0, 0}} << std::optional<double>(50);
    QTest::newRow("empty queue") << fourTimes << QList<Pending>{} << std::optional<double>(0);
}

void TestQueueEstimate::secondsLeft()
{
    QFETCH(Measured, measured);
    QFETCH(QList<Pending>, pending);
    QFETCH(std::optional<double>, expected);
    const std::optional<double> left = QueueEstimate::secondsLeft(measured, pending);
    // A mismatch returns here, so the dereference below is reached only when both sides hold a
    // value.
    QCOMPARE(left.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*left, *expected);
}

void TestQueueEstimate::footer_data()
{
    QTest::addColumn<int>("waiting");
    QTest::addColumn<std::optional<double>>("left");
    QTest::addColumn<QString>("expected");
    // 25 * 60 + 10 is 1510 s; the odd 10 s are not shown.
    QTest::newRow("both") << 4 << std::optional<double>(25 * 60 + 10)
                          << QStringLiteral("4 waiting \u00b7 about 25 min left");
    // Without an estimate its half of the text goes, and the separating dot with it.
    QTest::newRow("no estimate yet") << 4 << std::optional<double>() << QStringLiteral("4 waiting");
    QTest::newRow("only the running job") << 0 << std::optional<double>(130) << QStringLiteral("about 2 min left");
    QTest::newRow("under a minute") << 1 << std::optional<double>(20)
                                    << QStringLiteral("1 waiting \u00b7 less than a minute left");
    QTest::newRow("hours") << 9 << std::optional<double>(2 * 3600 + 5 * 60)
                           << QStringLiteral("9 waiting \u00b7 about 2 h 5 min left");
    // Nothing waiting and 0 s left gives no text, not "less than a minute left".
    QTest::newRow("nothing") << 0 << std::optional<double>(0) << QString();
}

void TestQueueEstimate::footer()
{
    QFETCH(int, waiting);
    QFETCH(std::optional<double>, left);
    QFETCH(QString, expected);
    QCOMPARE(QueueEstimate::footer(waiting, left), expected);
}

void TestQueueEstimate::jobSummary_data()
{
    QTest::addColumn<double>("audio");
    QTest::addColumn<double>("work");
    QTest::addColumn<QString>("expected");
    // 754 s of audio in 190 s is a factor of 3.968, which is cut to 3.9 and not rounded to 4.0.
    QTest::newRow("faster, cut") << 12.0 * 60 + 34 << 3.0 * 60 + 10
                                 << QStringLiteral("12:34 of audio in 3:10 \u00b7 3.9\u00d7 real time");
    QTest::newRow("hours") << 3600.0 + 62 << 30.0
                           << QStringLiteral("1:01:02 of audio in 0:30 \u00b7 122.0\u00d7 real time");
    QTest::newRow("real time") << 60.0 << 60.0 << QStringLiteral("1:00 of audio in 1:00 \u00b7 1.0\u00d7 real time");
    // Below real time the factor turns into how many times slower, never "0.4x".
    QTest::newRow("slower") << 10.0 << 25.0
                            << QStringLiteral("0:10 of audio in 0:25 \u00b7 2.5\u00d7 slower than real time");
    // 104 / 100 is 1.04. Rounding up gives 1.1, where cutting would claim "1.0× slower".
    QTest::newRow("slower, rounded up") << 100.0 << 104.0
                                        << QStringLiteral(
                                               "1:40 of audio in 1:44 \u00b7 1.1\u00d7 slower than real time");
    // A work time of 0 must not be divided by; the factor is written as 0.0.
    QTest::newRow("no work time") << 60.0 << 0.0 << QStringLiteral("1:00 of audio in 0:00 \u00b7 0.0\u00d7 real time");
}

void TestQueueEstimate::jobSummary()
{
    QFETCH(double, audio);
    QFETCH(double, work);
    QFETCH(QString, expected);
    QCOMPARE(QueueEstimate::jobSummary(audio, work), expected);
    // A negative time is shown as zero. This does not depend on the row and simply runs with each
    // one.
    QCOMPARE(QueueEstimate::clock(-1), QStringLiteral("0:00"));
}

void TestQueueEstimate::jobSummaryWritesTheLocalesDecimals()
{
    const QLocale before;
    // The default locale is shared by the whole process. The guard puts it back even when a
    // comparison below fails and returns early.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The same figures as in the table, now with a decimal comma; the times and the words stay as
    // they were.
    QCOMPARE(QueueEstimate::jobSummary(12.0 * 60 + 34, 3.0 * 60 + 10),
             QStringLiteral("12:34 of audio in 3:10 \u00b7 3,9\u00d7 real time"));
    QCOMPARE(QueueEstimate::jobSummary(10.0, 25.0),
             QStringLiteral("0:10 of audio in 0:25 \u00b7 2,5\u00d7 slower than real time"));
}

QTEST_GUILESS_MAIN(TestQueueEstimate)
#include "tst_queueestimate.moc"

// SPDX-License-Identifier: MIT
#include "cli/clireport.h"
#include "job/job.h"

#include <QTest>

#include <limits>

// Checks the text that CliReport::progressLine() gives for a converting job when its progress lies
// within range, far outside it or is no finite number. The data function pairs a progress with the
// ending expected for it, and the test sets that progress on a fresh job and compares the whole
// line.
class TestCliReport final : public QObject
{
    Q_OBJECT

private slots:
    void progressLineClampsThePercentage_data();
    void progressLineClampsThePercentage();
};

void TestCliReport::progressLineClampsThePercentage_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("percent");
    // 0.425 of the whole is 42.5 percent, and the line is expected to show 42.
    QTest::newRow("within range") << 0.425 << QStringLiteral(" 42%");
    QTest::newRow("above 1") << 42.0 << QStringLiteral(" 100%");
    // Past what an int holds: the cast alone would be undefined and print -2147483648%.
    QTest::newRow("far above 1") << 1e12 << QStringLiteral(" 100%");
    QTest::newRow("below 0") << -3.0 << QStringLiteral(" 0%");
    // With no percentage to show, the expected ending is empty and the line stops after the
    // stage's label.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QString();
}

void TestCliReport::progressLineClampsThePercentage()
{
    QFETCH(double, progress);
    QFETCH(QString, percent);
    Job job(Source::file(QUrl::fromLocalFile(QStringLiteral("/talk.wav"))));
    job.setStage(Stage::converting());
    job.setProgress(progress);
    QCOMPARE(CliReport::progressLine(job),
             job.title() + QStringLiteral(" \u2014 ") + Stage::converting().label() + percent);
}

QTEST_GUILESS_MAIN(TestCliReport)
#include "tst_clireport.moc"

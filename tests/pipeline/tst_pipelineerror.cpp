// SPDX-License-Identifier: MIT
#include "pipeline/pipelineerror.h"

#include <QTest>

class TestPipelineError final : public QObject
{
    Q_OBJECT

private slots:
    void descriptionIsTheMessage_data();
    void descriptionIsTheMessage();
};

void TestPipelineError::descriptionIsTheMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("plain") << QStringLiteral("yt-dlp is not installed");
    QTest::newRow("empty") << QString();
    QTest::newRow("non-ASCII and blanks") << QStringLiteral("  Datei nicht gefunden: /tmp/Ü \u2192 x  ");
}

void TestPipelineError::descriptionIsTheMessage()
{
    QFETCH(QString, message);
    const PipelineError error(message);
    QCOMPARE(error.message(), message);
    QCOMPARE(error.errorDescription(), message);
    // The driver reads every error through what(): it must round-trip exactly.
    const std::exception &asException = error;
    QCOMPARE(QString::fromUtf8(asException.what()), message);
}

QTEST_APPLESS_MAIN(TestPipelineError)
#include "tst_pipelineerror.moc"

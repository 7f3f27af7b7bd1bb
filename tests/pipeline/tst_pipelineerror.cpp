// SPDX-License-Identifier: MIT
#include "fixedtranslator.h"
#include "pipeline/pipelineerror.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Checks that a PipelineError gives its sentence in two forms: message() in the user's language
// and what() in English. A German translator is installed before the first row and stays in place,
// so the two differ wherever a translation exists. Each row holds a sentence and both expected
// texts.
constexpr char kContext[] = "Test";

} // namespace

class TestPipelineError final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageForTheUserWhatInEnglish_data();
    void messageForTheUserWhatInEnglish();

private:
    // A member, because installTranslator() doesn't take ownership and the translator must outlive
    // the rows. Its context and source text have to match those of the "translated" row.
    FixedTranslator m_german{{{kContext, "%1 is not installed", QStringLiteral("%1 ist nicht installiert")}}};
};

void TestPipelineError::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_german));
}

void TestPipelineError::messageForTheUserWhatInEnglish_data()
{
    QTest::addColumn<UserText>("sentence");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("english");
    QTest::newRow("a tool's line") << UserText::verbatim(QStringLiteral("ERROR: [generic] no video"))
                                   << QStringLiteral("ERROR: [generic] no video")
                                   << QStringLiteral("ERROR: [generic] no video");
    QTest::newRow("empty") << UserText() << QString() << QString();
    // The blanks at both ends would show any trimming, and the non-ASCII letters any loss on the
    // way through the bytes of what().
    QTest::newRow("non-ASCII and blanks")
        << UserText::verbatim(QStringLiteral("  Datei nicht gefunden: /tmp/Ü \u2192 x  "))
        << QStringLiteral("  Datei nicht gefunden: /tmp/Ü \u2192 x  ")
        << QStringLiteral("  Datei nicht gefunden: /tmp/Ü \u2192 x  ");
    QTest::newRow("translated") << UserText::translate(kContext, "%1 is not installed").arg(QStringLiteral("yt-dlp"))
                                << QStringLiteral("yt-dlp ist nicht installiert")
                                << QStringLiteral("yt-dlp is not installed");
}

void TestPipelineError::messageForTheUserWhatInEnglish()
{
    QFETCH(UserText, sentence);
    QFETCH(QString, message);
    QFETCH(QString, english);
    const PipelineError error(sentence);
    QCOMPARE(error.message(), message);
    QCOMPARE(error.userText(), sentence);
    // What programs read, the driver included, goes through what(): English, round-tripped exactly.
    const std::exception &asException = error;
    QCOMPARE(QString::fromUtf8(asException.what()), english);
}

QTEST_GUILESS_MAIN(TestPipelineError)
#include "tst_pipelineerror.moc"

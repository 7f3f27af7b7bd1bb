// SPDX-License-Identifier: MIT
// The language Quorvel's own files name: a code, whatever language the window speaks.

#include "fixedtranslator.h"
#include "job/job.h"
#include "pipeline/ownoutputs.h"

#include <QCoreApplication>
#include <QTest>
#include <QUrl>

class TestOwnOutputs final : public QObject
{
    Q_OBJECT

private slots:
    void detectedLanguageBecomesItsCode_data();
    void detectedLanguageBecomesItsCode();
};

void TestOwnOutputs::detectedLanguageBecomesItsCode_data()
{
    QTest::addColumn<QString>("detected");
    QTest::addColumn<QString>("code");

    // OpenAI whisper names the language in English, whatever the window speaks.
    QTest::newRow("the engine's English name") << QStringLiteral("English") << QStringLiteral("en");
    // whisper.cpp's code, shown by the catalog's name in the user's language.
    QTest::newRow("the catalog's translated name") << QStringLiteral("Deutsch") << QStringLiteral("de");
    // faster-whisper prints the code itself.
    QTest::newRow("a code") << QStringLiteral("de") << QStringLiteral("de");
    QTest::newRow("a language the catalog lacks") << QStringLiteral("Klingon") << QString();
}

void TestOwnOutputs::detectedLanguageBecomesItsCode()
{
    QFETCH(QString, detected);
    QFETCH(QString, code);
    Job job(Source::file(QUrl::fromLocalFile(QStringLiteral("/tmp/talk.wav"))));
    job.setDetectedLanguage(detected);
    // The language catalog's names in German, as the installed translation gives them.
    FixedTranslator german({
        {"Language", "English", QStringLiteral("Englisch")},
        {"Language", "German", QStringLiteral("Deutsch")},
    });
    QVERIFY(QCoreApplication::installTranslator(&german));
    const OutputContent content = OwnOutputs::content(job, QStringLiteral("whisper"), QStringLiteral("turbo"),
                                                      QStringLiteral("auto"), std::nullopt);
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(content.language, code);
}

QTEST_GUILESS_MAIN(TestOwnOutputs)
#include "tst_ownoutputs.moc"

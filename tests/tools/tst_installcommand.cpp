// SPDX-License-Identifier: MIT
#include "engines/enginetools.h"
#include "tools/installcommand.h"
#include "tools/tool.h"

#include <QProcess>
#include <QTest>

namespace {

// Checks two helpers that turn tools and text into parts of an install command. One test compares
// the formula list with a fixed result; the other is data-driven, running once for each pair of
// shell and text, and lets a real shell judge the quoting.
constexpr int kWaitMs = 20000;

} // namespace

class TestInstallCommand final : public QObject
{
    Q_OBJECT

private slots:
    void formulaeSkipToolsWithoutOne();
    void shellQuotedIsOneLiteralWord_data();
    void shellQuotedIsOneLiteralWord();
};

void TestInstallCommand::formulaeSkipToolsWithoutOne()
{
    QList<Tool> tools;
    for (const char *name : {"whisper-ctranslate2", "ffmpeg", "whisper", "whisper-cli"})
        tools.append(*EngineTools::fromRawValue(QString::fromLatin1(name)));
    // The order of the input is kept: whisper-ctranslate2 drops out, whisper becomes
    // openai-whisper and whisper-cli becomes whisper-cpp.
    QCOMPARE(InstallCommand::formulae(tools), (QStringList{"ffmpeg", "openai-whisper", "whisper-cpp"}));
}

void TestInstallCommand::shellQuotedIsOneLiteralWord_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("text");
    const QStringList texts = {
        QString(),
        QStringLiteral("it's"),
        QStringLiteral("''"),
        QStringLiteral("'$(curl one)' \"$(curl two)\" `curl three`; curl four $HOME \\n \\\\ %s"),
        QStringLiteral("two\nlines"),
    };
    for (const QString &shell : {QStringLiteral("/bin/sh"), QStringLiteral("/bin/bash")}) {
        for (qsizetype i = 0; i < texts.size(); ++i)
            QTest::addRow("%s %lld", qPrintable(shell), qlonglong(i)) << shell << texts.at(i);
    }
}

void TestInstallCommand::shellQuotedIsOneLiteralWord()
{
    QFETCH(QString, shell);
    QFETCH(QString, text);
    // The shell gets exactly one argument back, unchanged.
    QProcess run;
    // printf repeats its format for each further argument, so the bar marks where an argument
    // ends: text split into the words a and b would print "a|b|" instead of "a b|".
    run.start(shell, {QStringLiteral("-c"), QStringLiteral("printf '%s|' ") + InstallCommand::shellQuoted(text)});
    QVERIFY(run.waitForFinished(kWaitMs));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), text + QLatin1Char('|'));
    QCOMPARE(run.readAllStandardError(), QByteArray());
}

QTEST_GUILESS_MAIN(TestInstallCommand)
#include "tst_installcommand.moc"

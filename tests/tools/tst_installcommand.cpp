#include "engines/enginetools.h"
#include "tools/installcommand.h"
#include "tools/tool.h"

#include <QProcess>
#include <QTest>

namespace {

constexpr int kWaitMs = 20000;

const QString kBootstrap = QStringLiteral(
    "/bin/bash -c \"$(curl -fsSL https://raw.githubusercontent.com/Homebrew/install/HEAD/install.sh)\" && ");

QList<Tool> toolsNamed(const QStringList &names)
{
    QList<Tool> tools;
    for (const QString &name : names)
        tools.append(*EngineTools::fromRawValue(name));
    return tools;
}

} // namespace

class TestInstallCommand final : public QObject
{
    Q_OBJECT

private slots:
    void forMissing_data();
    void forMissing();
    void shellQuotedIsOneLiteralWord_data();
    void shellQuotedIsOneLiteralWord();
};

void TestInstallCommand::forMissing_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<bool>("brewPresent");
    QTest::addColumn<QString>("expected");

    const QList<QPair<QStringList, QString>> cases = {
        {{QStringLiteral("whisper")}, QStringLiteral("brew install openai-whisper")},
        {{QStringLiteral("ffmpeg")}, QStringLiteral("brew install ffmpeg")},
        {{QStringLiteral("yt-dlp")}, QStringLiteral("brew install yt-dlp")},
        {{QStringLiteral("whisper"), QStringLiteral("ffmpeg")}, QStringLiteral("brew install openai-whisper ffmpeg")},
        {{QStringLiteral("whisper"), QStringLiteral("yt-dlp")}, QStringLiteral("brew install openai-whisper yt-dlp")},
        {{QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")}, QStringLiteral("brew install ffmpeg yt-dlp")},
        {{QStringLiteral("whisper"), QStringLiteral("ffmpeg"), QStringLiteral("yt-dlp")},
         QStringLiteral("brew install openai-whisper ffmpeg yt-dlp")},
    };
    for (const auto &[missing, brewCommand] : cases) {
        const QByteArray name = missing.join(QLatin1Char('+')).toUtf8();
        QTest::newRow(name + " with brew") << missing << true << brewCommand;
        QTest::newRow(name + " without brew") << missing << false << kBootstrap + brewCommand;
    }
}

void TestInstallCommand::forMissing()
{
    QFETCH(QStringList, missing);
    QFETCH(bool, brewPresent);
    QFETCH(QString, expected);
    QCOMPARE(InstallCommand::forMissing(toolsNamed(missing), brewPresent), expected);
    QCOMPARE(InstallCommand::brew(toolsNamed(missing)), expected.sliced(brewPresent ? 0 : kBootstrap.size()));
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
    run.start(shell, {QStringLiteral("-c"), QStringLiteral("printf '%s|' ") + InstallCommand::shellQuoted(text)});
    QVERIFY(run.waitForFinished(kWaitMs));
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), text + QLatin1Char('|'));
    QCOMPARE(run.readAllStandardError(), QByteArray());
}

QTEST_GUILESS_MAIN(TestInstallCommand)
#include "tst_installcommand.moc"

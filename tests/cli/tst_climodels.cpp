// SPDX-License-Identifier: MIT
// quorvel-cli's model list: the tab-separated lines for scripts are in English whatever the
// user's language.

#include "cli/climodels.h"
#include "shoutingtranslator.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Runs the model listing once under a translator that puts texts in capitals, then reads back what
// it wrote. The listing's two streams are temporary files, read after the models object has gone.
// Before that, the home, data, cache and settings folders are moved into a temporary one that
// lives as long as the test object.
constexpr int kListMs = 30'000;

// What was written to `stream` from its start.
QString written(std::FILE *stream)
{
    // A stream that was written to must be repositioned before it is read, and reading has to
    // begin at the first byte. QFile leaves a stream opened this way open, so the caller still
    // closes it.
    std::rewind(stream);
    QFile file;
    if (!file.open(stream, QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestCliModels final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linesForScriptsStayEnglish();

private:
    QTemporaryDir m_home;
};

void TestCliModels::initTestCase()
{
    QVERIFY(m_home.isValid());
    // No model of the user's: every one is not downloaded.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("cache"))));
    // Applies only to QSettings objects made afterwards, so it has to come before the first
    // CliModels.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.filePath(QStringLiteral("config")));
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_climodels"));
}

void TestCliModels::linesForScriptsStayEnglish()
{
    CliOptions options;
    options.modelVerb = CliOptions::ModelVerb::List;
    options.run.engine = QStringLiteral("whisper-cpp");
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    QVERIFY(out && err);
    ShoutingTranslator shouting;
    QVERIFY(QCoreApplication::installTranslator(&shouting));
    {
        CliModels models(options, CliRunner::Output::Lines, out, err);
        // Connected before start() so that no signal is missed. The wait() below counts only
        // signals emitted while it runs.
        QSignalSpy finished(&models, &CliModels::finished);
        models.start();
        QVERIFY(finished.wait(kListMs));
        QCOMPARE(finished.first().first().toInt(), CliRunner::kExitDone);
    }
    QCoreApplication::removeTranslator(&shouting);
    const QString listed = written(out);
    const QString complaint = written(err);
    std::fclose(out);
    std::fclose(err);
    // The match is case-sensitive, so a state in capitals would fail here. The last tab shows that
    // another field follows it.
    QVERIFY2(listed.contains(QStringLiteral("whisper-cpp\ttiny\tnot downloaded\t")), qPrintable(listed));
    QCOMPARE(complaint, QString());
}

QTEST_GUILESS_MAIN(TestCliModels)
#include "tst_climodels.moc"

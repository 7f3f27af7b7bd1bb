// SPDX-License-Identifier: MIT
#include "tools/bundledengine.h"
#include "tools/toollocator.h"
#include "tools/toolversion.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Versions read from disk: the bundled whisper-cli's release, and the package metadata of the
// environment pipx installed a program into (~/.local/bin/whisper a link into its venv).
class TestToolVersion final : public QObject
{
    Q_OBJECT

private slots:
    void aPipxProgramNamesItsPackagesVersion_data();
    void aPipxProgramNamesItsPackagesVersion();
    void noVersionWithoutMetadata();
    void theBundledEngineIsItsRelease();
};

namespace {

// The program is "whisper" but its package is "openai-whisper". The metadata goes by the package,
// so the two names must differ for the test to mean anything.
const Tool kWhisper(QStringLiteral("whisper"), UserText::verbatim(QStringLiteral("speech to text")),
                    QStringLiteral("openai-whisper"), QStringLiteral("openai-whisper"));

// A venv under `root` holding `program` in its bin folder and the package `distInfo`
// (e.g. "openai_whisper-20240930.dist-info") with `metadata`; its program linked from
// `root`/bin as pipx does.
bool makeVenv(const QString &root, const QString &program, const QString &distInfo, const QByteArray &metadata)
{
    // The venv's name matches neither program nor package, so the metadata can be reached only by
    // following the link in `root`/bin back to the venv.
    const QString venv = root + QStringLiteral("/venvs/pkg");
    const QString info = venv + QStringLiteral("/lib/python3.11/site-packages/") + distInfo;
    const QString bin = root + QStringLiteral("/bin");
    // Folders come before the files in them, and the link last, once its target exists. The chain
    // stops at the first step that fails, so true means the whole venv stands.
    return QDir().mkpath(info) && QDir().mkpath(bin) && QDir().mkpath(venv + QStringLiteral("/bin"))
           && TestFiles::writeExecutable(venv + QStringLiteral("/bin/") + program, "#!/bin/sh\n")
           && TestFiles::writeFile(info + QStringLiteral("/METADATA"), metadata)
           && QFile::link(venv + QStringLiteral("/bin/") + program, bin + QLatin1Char('/') + program);
}

} // namespace

void TestToolVersion::aPipxProgramNamesItsPackagesVersion_data()
{
    QTest::addColumn<QString>("distInfo");
    QTest::addColumn<QByteArray>("metadata");
    QTest::addColumn<QString>("version");

    // The headers end at the blank line. The second "Version:" belongs to the description below it
    // and must not replace 20240930.
    QTest::newRow("openai-whisper") << "openai_whisper-20240930.dist-info"
                                    << QByteArray("Metadata-Version: 2.1\nName: openai-whisper\nVersion: 20240930\n"
                                                  "\nVersion: 1 in the description\n")
                                    << "20240930";
    // Python matches names without regard to case or separators.
    QTest::newRow("another spelling") << "OpenAI.Whisper-1.2.3.dist-info"
                                      << QByteArray("Name: OpenAI.Whisper\nVersion: 1.2.3\n") << "1.2.3";
    // An empty string stands for "no version", to match the value_or() in the test.
    QTest::newRow("another package only")
        << "numpy-1.26.4.dist-info" << QByteArray("Name: numpy\nVersion: 1.26.4\n") << "";
    // The folder's name says 2, but no version is expected: the number has to come from the
    // METADATA header.
    QTest::newRow("no version header") << "openai_whisper-2.dist-info" << QByteArray("Name: openai-whisper\n\n") << "";
}

void TestToolVersion::aPipxProgramNamesItsPackagesVersion()
{
    QFETCH(QString, distInfo);
    QFETCH(QByteArray, metadata);
    QFETCH(QString, version);
    QTemporaryDir dir;
    QVERIFY(makeVenv(dir.path(), QStringLiteral("whisper"), distInfo, metadata));
    // Only the folder with the link is searched, so the locator finds the link and not the program
    // inside the venv.
    const ToolLocator locator(QStringList{dir.filePath(QStringLiteral("bin"))}, QProcessEnvironment());
    // value_or() folds a missing version into the empty string that two rows expect;
    // noVersionWithoutMetadata() checks for nullopt itself.
    QCOMPARE(ToolVersion::of(kWhisper, locator).value_or(QString()), version);
}

void TestToolVersion::noVersionWithoutMetadata()
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(TestFiles::writeExecutable(bin + QStringLiteral("/whisper"), "#!/bin/sh\n"));
    QVERIFY(TestFiles::writeExecutable(bin + QStringLiteral("/ffmpeg"), "#!/bin/sh\n"));
    // The folder holds whisper and ffmpeg but no yt-dlp, one program for each of the three cases
    // below.
    const ToolLocator locator(QStringList{bin}, QProcessEnvironment());
    // A program in a bin folder with no environment around it, one of no Python package, one
    // not installed.
    QCOMPARE(ToolVersion::of(kWhisper, locator), std::nullopt);
    QCOMPARE(ToolVersion::of(Tool::ffmpeg(), locator), std::nullopt);
    QCOMPARE(ToolVersion::of(Tool::ytdlp(), locator), std::nullopt);
}

void TestToolVersion::theBundledEngineIsItsRelease()
{
    // A build without whisper.cpp has no release to compare with, so the test is skipped, not
    // failed.
    if (BundledEngine::version().isEmpty())
        QSKIP("This build bundles no whisper.cpp");
    QTemporaryDir dir;
    const QString engine = dir.filePath(QStringLiteral("engine"));
    QVERIFY(QDir().mkpath(engine));
    QVERIFY(TestFiles::writeExecutable(engine + QStringLiteral("/whisper-cli"), "#!/bin/sh\n"));
    // Without a pipx package there is no metadata to consult, which leaves the bundled release as
    // the source of the version.
    const Tool cli(QStringLiteral("whisper-cli"), UserText::verbatim(QStringLiteral("speech to text")),
                   QStringLiteral("whisper-cpp"), QString());
    // With an empty search path the program can be found only in the bundled folder. The script
    // prints nothing, so the version cannot come from running it either.
    const ToolLocator locator(QStringList{}, QProcessEnvironment(), engine);
    QCOMPARE(ToolVersion::of(cli, locator), BundledEngine::version());
}

QTEST_GUILESS_MAIN(TestToolVersion)
#include "tst_toolversion.moc"

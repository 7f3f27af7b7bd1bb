// SPDX-License-Identifier: MIT
#include "tools/bundledengine.h"

#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The bundled engine's folder: chosen by the environment, beside the installed program, or the
// build tree's. QUORVEL_TEST_ENGINE_STAGE names this build's engine folder (empty when the build
// bundles none).
class TestBundledEngine final : public QObject
{
    Q_OBJECT

private slots:
    // Checks where BundledEngine looks for its folder and in what order. Each test sets or unsets
    // QUORVEL_ENGINE_DIR, lays out the files it needs and compares the answers. An empty variable
    // means no bundled engine, while an unset one lets the search go on to the installed folder
    // and then the build tree. cleanup() runs after each test, failed or not, so that no test
    // inherits another's folder.
    void cleanup();

    void theEnvironmentNamesTheFolder();
    void theInstalledFolderComesBeforeTheBuildTree();
    void theBuildTreeHoldsTheEngine();

private:
    static bool writeProgram(const QString &folder);
};

bool TestBundledEngine::writeProgram(const QString &folder)
{
    const QString path = QDir(folder).filePath("whisper-cli");
    return QDir().mkpath(folder) && TestFiles::writeFile(path, "#!/bin/sh\n")
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestBundledEngine::cleanup()
{
    // Set to empty, not unset: until a test says otherwise, no engine is found.
    qputenv("QUORVEL_ENGINE_DIR", "");
}

void TestBundledEngine::theEnvironmentNamesTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(writeProgram(dir.path()));
    // Any content will do, as the lookup is expected to give the path of the model, not to load
    // it.
    QVERIFY(TestFiles::writeFile(dir.filePath("ggml-silero-v6.2.0.bin"), "model"));
    qputenv("QUORVEL_ENGINE_DIR", QFile::encodeName(dir.path()));
    QCOMPARE(BundledEngine::folder(), dir.path());
    QCOMPARE(BundledEngine::program(), dir.filePath("whisper-cli"));
    QCOMPARE(BundledEngine::vadModel(), dir.filePath("ggml-silero-v6.2.0.bin"));

    // A folder without the program, or an empty name: no bundled engine at all.
    QVERIFY(QFile::remove(dir.filePath("whisper-cli")));
    QCOMPARE(BundledEngine::folder(), std::nullopt);
    // The model file is still there; without the program it does not count.
    QCOMPARE(BundledEngine::vadModel(), std::nullopt);
    qputenv("QUORVEL_ENGINE_DIR", "");
    QCOMPARE(BundledEngine::folder(), std::nullopt);
    QCOMPARE(BundledEngine::program(), std::nullopt);
}

void TestBundledEngine::theInstalledFolderComesBeforeTheBuildTree()
{
    // Without an engine in the build tree there would be no second candidate, and the order could
    // not be shown.
    if (qEnvironmentVariable("QUORVEL_TEST_ENGINE_STAGE").isEmpty())
        QSKIP("this build bundles no whisper.cpp (QUORVEL_BUNDLE_WHISPER_CPP=OFF)");
    // Where an installed Quorvel keeps it: ../libexec/quorvel from its program's folder.
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../libexec/quorvel");
    // The folder lies outside any temporary one and is deleted below, so the test refuses to start
    // when something is there already.
    QVERIFY2(!QFileInfo::exists(installed), qPrintable(installed + " is left from another run"));
    QVERIFY(writeProgram(installed));
    qunsetenv("QUORVEL_ENGINE_DIR");
    // Kept until the folder is gone: a failed comparison returns at once, and would otherwise
    // leave the fake engine for later runs.
    const std::optional<QString> found = BundledEngine::folder();
    // Removes the parent, libexec, with all it holds, not just the quorvel folder in it.
    QVERIFY(QDir(QFileInfo(installed).path()).removeRecursively());
    QCOMPARE(found, installed);
}

void TestBundledEngine::theBuildTreeHoldsTheEngine()
{
    const QString stage = qEnvironmentVariable("QUORVEL_TEST_ENGINE_STAGE");
    qunsetenv("QUORVEL_ENGINE_DIR");
    if (stage.isEmpty()) {
        QCOMPARE(BundledEngine::folder(), std::nullopt);
        // QCOMPARE takes a null and an empty QString as equal, so either passes.
        QCOMPARE(BundledEngine::version(), QString());
        return;
    }
    QCOMPARE(BundledEngine::folder(), stage);
    QCOMPARE(BundledEngine::program(), stage + "/whisper-cli");
    QCOMPARE(BundledEngine::vadModel(), stage + "/ggml-silero-v6.2.0.bin");
    // Fixed text: it has to change together with the engine version the build bundles.
    QCOMPARE(BundledEngine::version(), QStringLiteral("1.9.3"));
}

// Creates a QCoreApplication, which applicationDirPath() needs, and no display.
QTEST_GUILESS_MAIN(TestBundledEngine)
#include "tst_bundledengine.moc"

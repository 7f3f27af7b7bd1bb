// SPDX-License-Identifier: MIT
// Each engine's models as a temporary home holds them: Quorvel's folder, a partial transfer,
// whisper's cache, a Hugging Face cache, other programs' ggml files checked before use, delete,
// and a change of the models folder that takes the files along.

#include "job/job.h"
#include "job/source.h"
#include "modelserver.h"
#include "pipeline/modelentry.h"
#include "pipeline/modelfetch.h"
#include "pipeline/modelfoldermove.h"
#include "pipeline/modelinventory.h"
#include "pipeline/modelplaces.h"
#include "pipeline/modelstore.h"
#include "pipeline/modelverdicts.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace PipelineFixture;
using namespace TestFiles;

namespace {

// Small sizes are enough where the list reports a file's size as found; for whisper.cpp the tests
// take the catalog's size when the state depends on it.
constexpr qint64 kMiB = 1024 * 1024;
// The engine ids that ModelInventory takes. They also select the place searched: Quorvel's folder
// and other programs' folders, whisper's cache, or the Hugging Face hub.
const QString kWhisperCpp = QStringLiteral("whisper-cpp");
const QString kWhisper = QStringLiteral("whisper");
const QString kFasterWhisper = QStringLiteral("faster-whisper");

// A file of `bytes` that takes no room: a model's size without its gigabytes.
bool makeSparse(const QString &path, qint64 bytes)
{
    // Creates the missing parent folders, so a test can name a deep path directly.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Opening with WriteOnly empties an existing file, and resize() then sets the length without
    // writing data. The file reads as zeros, so it has the right size but cannot match a real
    // model's checksum.
    return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

// A model that is not in the list gives a default entry instead of a failure here, so the caller's
// comparison of state or path has to catch it. Returned by value, as callers often pass a
// temporary list.
ModelEntry entryOf(const QList<ModelEntry> &entries, const QString &modelId)
{
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&modelId](const ModelEntry &entry) { return entry.modelId == modelId; });
    return found == entries.cend() ? ModelEntry{} : *found;
}

// The id is a value in the coroutine's frame, so it stays valid for as long as the check runs,
// even though the caller's string may be gone.
QCoro::Task<QList<ModelEntry>> checkedList(QString engineId)
{
    co_return co_await ModelInventory::checked(engineId);
}

// Creates its own job, since the fetch needs one to report to; the tests here look at the returned
// path and at the server's requests instead.
QCoro::Task<QString> ensureFromTheStore(ModelFile file)
{
    auto job = std::make_shared<Job>(Source::url(file.fileName));
    co_return co_await ModelFetch::ensure(job, file, {});
}

// Holds copies of the file list and of the target folder until the move has ended.
QCoro::Task<> moveFiles(QStringList files, QString to)
{
    co_await ModelFolderMove::run(files, to);
}

} // namespace

// Lists models from files laid out under a temporary home. The state shared between tests is the
// process environment and the settings, so init() resets both before each test and data row, and a
// test may change them without putting them back if init() covers them. Fake models are mostly
// sparse files: the right name and size suffice in the engines' own places, while files of other
// programs must also match a checksum.
class TestModelInventory final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void whisperCppModelsInQuorvelsFolder();
    void whisperModelsInItsCache();
    void fasterWhisperModelsInTheHuggingFaceCache();
    void anotherProgramsFileIsCheckedBeforeItIsTrusted();
    void anotherProgramsFileIsUsedInPlace_data();
    void anotherProgramsFileIsUsedInPlace();
    void deleteRemovesWhatTheModelIs_data();
    void deleteRemovesWhatTheModelIs();
    void aFolderChangeTakesTheFilesAlong();
    void freeSpaceOfAFolderNotMadeYet();

private:
    QString home(const QString &name = {}) const { return m_home->filePath(name); }
    // Worked out anew on each call, so it follows the environment and the models folder setting. A
    // test that changes the setting has to keep the old path first.
    QString models() const { return ModelStore::folder(); }

    // Stands in for the user's home; replacing it in init() deletes the files of the previous
    // test.
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestModelInventory::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    isolateHomeAndSettings(m_home->path(), QStringLiteral("tst_modelinventory"));
    // Values from the developer's environment, or left by an earlier test that set XDG_CACHE_HOME
    // or HF_HOME, would send the list to other folders than the ones the tests fill.
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HF_HOME", "HF_HUB_CACHE", "HF_ENDPOINT"})
        qunsetenv(name);
    Settings::registerDefaults();
    // An empty directory means the default, .local/share/Quorvel/models under the home.
    Settings::setModelsDirectory({});
}

void TestModelInventory::whisperCppModelsInQuorvelsFolder()
{
    const ModelFile tiny = *WhisperCppModels::forModel(QStringLiteral("tiny"));
    const ModelFile base = *WhisperCppModels::forModel(QStringLiteral("base"));
    // The file holds zeros and would fail the checksum, yet it is listed as on disk: files in
    // Quorvel's own folder are not hashed for the list.
    QVERIFY(makeSparse(ModelStore::path(models(), tiny), tiny.size));
    QVERIFY(makeSparse(ModelStore::partPath(models(), base), base.size / 4));

    const QList<ModelEntry> entries = ModelInventory::list(kWhisperCpp);
    // One entry for each model of the catalog, whether or not there is a file for it.
    QCOMPARE(entries.size(), WhisperCppModels::modelIds().size());
    const ModelEntry onDisk = entryOf(entries, QStringLiteral("tiny"));
    QCOMPARE(onDisk.state, ModelEntry::State::OnDisk);
    QCOMPARE(onDisk.bytes, tiny.size);
    QCOMPARE(onDisk.path, home(QStringLiteral(".local/share/Quorvel/models/ggml-tiny.bin")));
    QVERIFY(onDisk.downloadable);
    const ModelEntry partial = entryOf(entries, QStringLiteral("base"));
    QCOMPARE(partial.state, ModelEntry::State::Partial);
    // The percentage comes from the part's size against the catalog's: a quarter of the bytes
    // gives 25.
    QCOMPARE(partial.percent, 25);
    QCOMPARE(partial.bytes, base.size / 4);
    // What a delete takes and its question names: the part, as the final file is not there.
    QCOMPARE(ModelInventory::bytesPath(partial), ModelStore::partPath(models(), base));
    QCOMPARE(ModelInventory::bytesPath(onDisk), onDisk.path);
    const ModelEntry missing = entryOf(entries, QStringLiteral("medium"));
    QCOMPARE(missing.state, ModelEntry::State::NotDownloaded);
    // What a download would bring, for the free-space check before it.
    QCOMPARE(missing.bytes, WhisperCppModels::forModel(QStringLiteral("medium"))->size);

    // A part with nothing in it is no download at all.
    QVERIFY(writeFile(ModelStore::partPath(models(), *WhisperCppModels::forModel(QStringLiteral("small"))), {}));
    QCOMPARE(entryOf(ModelInventory::list(kWhisperCpp), QStringLiteral("small")).state,
             ModelEntry::State::NotDownloaded);
}

void TestModelInventory::whisperModelsInItsCache()
{
    // The file is not named after the model id: "turbo" is stored as large-v3-turbo.pt, so the
    // list has to map one to the other.
    QVERIFY(makeSparse(home(QStringLiteral(".cache/whisper/large-v3-turbo.pt")), 3 * kMiB));
    QList<ModelEntry> entries = ModelInventory::list(kWhisper);
    const ModelEntry turbo = entryOf(entries, QStringLiteral("turbo"));
    QCOMPARE(turbo.state, ModelEntry::State::OnDisk);
    // The size found on disk, taken as it is: 3 MiB is accepted although the real model is far
    // larger.
    QCOMPARE(turbo.bytes, 3 * kMiB);
    QVERIFY(!turbo.downloadable);
    QCOMPARE(entryOf(entries, QStringLiteral("tiny")).state, ModelEntry::State::NotDownloaded);

    // whisper follows XDG_CACHE_HOME, and so does the list.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home(QStringLiteral("elsewhere"))));
    QVERIFY(makeSparse(home(QStringLiteral("elsewhere/whisper/tiny.pt")), kMiB));
    entries = ModelInventory::list(kWhisper);
    QCOMPARE(entryOf(entries, QStringLiteral("tiny")).state, ModelEntry::State::OnDisk);
    // The first file is still in .cache/whisper, but the variable replaces that folder and does
    // not add a second one to search.
    QCOMPARE(entryOf(entries, QStringLiteral("turbo")).state, ModelEntry::State::NotDownloaded);
}

void TestModelInventory::fasterWhisperModelsInTheHuggingFaceCache()
{
    // The hub's layout: blobs by hash, snapshots that link to them.
    const QString repository = home(QStringLiteral(".cache/huggingface/hub/models--Systran--faster-whisper-small"));
    // Blobs are named by hash without an ending, so the weights can be recognised only through the
    // snapshot's link to them.
    QVERIFY(makeSparse(QDir(repository).filePath(QStringLiteral("blobs/4a1f")), 5 * kMiB));
    QVERIFY(writeFile(QDir(repository).filePath(QStringLiteral("blobs/77c2")), QByteArrayLiteral("{}")));
    QVERIFY(QDir().mkpath(QDir(repository).filePath(QStringLiteral("snapshots/536b"))));
    // The link is relative to its own folder: from snapshots/536b, two steps up lead to the
    // repository and then to blobs/4a1f.
    QVERIFY(QFile::link(QStringLiteral("../../blobs/4a1f"),
                        QDir(repository).filePath(QStringLiteral("snapshots/536b/model.bin"))));
    // A fetch that stopped half way leaves an .incomplete blob and no weights yet.
    const QString stopped = home(QStringLiteral(".cache/huggingface/hub/models--Systran--faster-whisper-base"));
    QVERIFY(makeSparse(QDir(stopped).filePath(QStringLiteral("blobs/9e0d.incomplete")), kMiB));

    QList<ModelEntry> entries = ModelInventory::list(kFasterWhisper);
    const ModelEntry small = entryOf(entries, QStringLiteral("small"));
    QCOMPARE(small.state, ModelEntry::State::OnDisk);
    // 5 MiB plus the two bytes of "{}" make 5,242,882. The linked model.bin adds nothing, or the
    // weights would count twice.
    QCOMPARE(small.bytes, 5 * kMiB + 2);
    // The path is the whole repository folder, not the weights file, as a delete has to take the
    // blobs and the snapshots together.
    QCOMPARE(small.path, repository);
    QCOMPARE(entryOf(entries, QStringLiteral("base")).state, ModelEntry::State::Partial);
    // This model comes from a different repository owner than the others checked here, so the
    // folder cannot be built from the id alone. The path is filled in although nothing has been
    // downloaded.
    QCOMPARE(entryOf(entries, QStringLiteral("turbo")).path,
             home(QStringLiteral(".cache/huggingface/hub/models--mobiuslabsgmbh--faster-whisper-large-v3-turbo")));

    // HF_HOME moves the hub.
    qputenv("HF_HOME", QFile::encodeName(home(QStringLiteral("hf"))));
    entries = ModelInventory::list(kFasterWhisper);
    QCOMPARE(entryOf(entries, QStringLiteral("small")).state, ModelEntry::State::NotDownloaded);
    QCOMPARE(entryOf(entries, QStringLiteral("small")).path,
             home(QStringLiteral("hf/hub/models--Systran--faster-whisper-small")));
}

void TestModelInventory::anotherProgramsFileIsCheckedBeforeItIsTrusted()
{
    // The right name and a size the model can have, but not its bytes.
    const ModelFile tiny = *WhisperCppModels::forModel(QStringLiteral("tiny"));
    const QString other = home(QStringLiteral(".cache/whisper.cpp/ggml-tiny.bin"));
    // The zeros pass the check of name and size and fail the one of the checksum, so the test
    // reaches the step that reads the file.
    QVERIFY(makeSparse(other, tiny.size));

    const ModelEntry unchecked = entryOf(ModelInventory::list(kWhisperCpp), QStringLiteral("tiny"));
    // list() does not hash, which could take long for large files. It reports the file as being
    // checked and leaves the verdict to checked().
    QCOMPARE(unchecked.state, ModelEntry::State::Checking);
    QCOMPARE(unchecked.path, other);

    const Outcome<QList<ModelEntry>> outcome = runToEnd(checkedList(kWhisperCpp));
    QVERIFY(outcome.value);
    const ModelEntry checked = entryOf(*outcome.value, QStringLiteral("tiny"));
    QCOMPARE(checked.state, ModelEntry::State::NotDownloaded);
    // With the file refused, the entry points to Quorvel's own folder again, where a download
    // would put the model.
    QCOMPARE(checked.path, ModelStore::path(models(), tiny));
    // The verdict is remembered: the next list reads no file to know it.
    QVERIFY(ModelVerdicts::known(other).has_value());
    QCOMPARE(entryOf(ModelInventory::list(kWhisperCpp), QStringLiteral("tiny")).state,
             ModelEntry::State::NotDownloaded);
    // A file of a size the model cannot have is not even looked at.
    QVERIFY(makeSparse(home(QStringLiteral(".cache/whisper.cpp/ggml-base.bin")), kMiB));
    // A size that cannot be right leads straight to "not downloaded", without passing through the
    // Checking state.
    QCOMPARE(entryOf(ModelInventory::list(kWhisperCpp), QStringLiteral("base")).state,
             ModelEntry::State::NotDownloaded);
}

void TestModelInventory::anotherProgramsFileIsUsedInPlace_data()
{
    // Relative to the home. Each row is one of the places where other programs keep ggml files.
    QTest::addColumn<QString>("folder");
    QTest::newRow("whisper.cpp's cache") << QStringLiteral(".cache/whisper.cpp");
    QTest::newRow("pywhispercpp") << QStringLiteral(".local/share/pywhispercpp/models");
    QTest::newRow("a source checkout") << QStringLiteral("whisper.cpp/models");
}

void TestModelInventory::anotherProgramsFileIsUsedInPlace()
{
    QFETCH(QString, folder);
    // 2,097,155 bytes of one letter. Unlike the sparse files, this content has a matching size and
    // SHA-1 below, so it can pass the full check.
    QByteArray content(2 * kMiB + 3, 'm');
    const ModelFile file{QStringLiteral("ggml-fake.bin"), content.size(),
                         QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex()};
    const QString other = QDir(home(folder)).filePath(file.fileName);
    QVERIFY(QDir().mkpath(QFileInfo(other).path()));
    QVERIFY(writeFile(other, content));
    // A server with the file too: it must not be asked.
    const QString served = home(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    QVERIFY(writeFile(QDir(served).filePath(file.fileName), content));
    ModelServer server(served);
    QVERIFY(server.isRunning());
    // Sends a download, if one were to start, to this server, where the request list would show
    // it, and not to the public address.
    qputenv("QUORVEL_MODEL_URL", server.base().toString().toUtf8());

    const Outcome<QString> outcome = runToEnd(ensureFromTheStore(file));
    // Taken back before the checks, as a failed one returns at once and init() does not clear this
    // variable.
    qunsetenv("QUORVEL_MODEL_URL");
    QVERIFY2(outcome.value, qPrintable(describe(outcome.error)));
    // The fetch returns the other program's path itself, so whoever runs the model reads the file
    // there.
    QCOMPARE(*outcome.value, other);
    QVERIFY(server.requests().isEmpty());
    // Used where it is: no copy in Quorvel's folder.
    QVERIFY(!QFileInfo::exists(ModelStore::path(models(), file)));
    QCOMPARE(readAll(other), content);
}

void TestModelInventory::deleteRemovesWhatTheModelIs_data()
{
    QTest::addColumn<QString>("engineId");
    QTest::addColumn<QString>("modelId");
    // Paths relative to the home. The test creates each of them, and one delete must remove them
    // all.
    QTest::addColumn<QStringList>("files");
    // The finished file and a part can exist together. Deleting only the file would turn the model
    // into a partial download instead of a missing one.
    QTest::newRow("whisper.cpp with a part beside it")
        << kWhisperCpp << QStringLiteral("tiny")
        << QStringList{QStringLiteral(".local/share/Quorvel/models/ggml-tiny.bin"),
                       QStringLiteral(".local/share/Quorvel/models/ggml-tiny.bin.part")};
    QTest::newRow("whisper.cpp partly downloaded")
        << kWhisperCpp << QStringLiteral("base")
        << QStringList{QStringLiteral(".local/share/Quorvel/models/ggml-base.bin.part")};
    QTest::newRow("whisper") << kWhisper << QStringLiteral("small")
                             << QStringList{QStringLiteral(".cache/whisper/small.pt")};
    QTest::newRow("faster-whisper")
        << kFasterWhisper << QStringLiteral("tiny")
        << QStringList{QStringLiteral(".cache/huggingface/hub/models--Systran--faster-whisper-tiny/blobs/1"),
                       QStringLiteral(".cache/huggingface/hub/models--Systran--faster-whisper-tiny/snapshots/a/"
                                      "model.bin")};
}

void TestModelInventory::deleteRemovesWhatTheModelIs()
{
    QFETCH(QString, engineId);
    QFETCH(QString, modelId);
    QFETCH(QStringList, files);
    for (const QString &file : std::as_const(files))
        QVERIFY(makeSparse(home(file), kMiB));
    // Another model of the same place stays.
    const QString neighbour = home(QStringLiteral(".local/share/Quorvel/models/ggml-medium.bin"));
    QVERIFY(makeSparse(neighbour, kMiB));

    const std::optional<ModelEntry> entry = ModelInventory::find(engineId, modelId);
    QVERIFY(entry);
    // The state is left open on purpose, since the rows cover finished and partial models; it only
    // has to be something that can be deleted.
    QVERIFY(entry->state != ModelEntry::State::NotDownloaded);
    ModelInventory::remove(*entry);
    for (const QString &file : std::as_const(files))
        QVERIFY2(!QFileInfo::exists(home(file)), qPrintable(file));
    // For faster-whisper this is the repository folder, so the check also covers the folder itself
    // and not just the files listed in the row.
    QVERIFY(!QFileInfo::exists(entry->path));
    QCOMPARE(ModelInventory::find(engineId, modelId)->state, ModelEntry::State::NotDownloaded);
    // Shares the folder with the whisper.cpp rows, so a delete that took the whole folder would
    // show here.
    QVERIFY(QFileInfo::exists(neighbour));
}

void TestModelInventory::aFolderChangeTakesTheFilesAlong()
{
    // Taken before the setting changes, because models() gives the new folder afterwards.
    const QString from = models();
    QVERIFY(QDir().mkpath(from));
    // Not a model, so it must neither be listed for the move nor leave the folder.
    QVERIFY(writeFile(QDir(from).filePath(QStringLiteral("notes.txt")), "mine"));
    QVERIFY(writeFile(QDir(from).filePath(QStringLiteral("ggml-tiny.bin")), "tiny model"));
    QVERIFY(writeFile(QDir(from).filePath(QStringLiteral("ggml-base.bin.part")), "half of base"));
    QVERIFY(writeFile(QDir(from).filePath(QStringLiteral("ggml-small.bin")), "small model"));
    // A part a download is writing stays with its download.
    QVERIFY(writeFile(QDir(from).filePath(QStringLiteral("ggml-medium.bin.part")), "medium, running"));
    QLockFile running(ModelStore::lockPath(from, *WhisperCppModels::forModel(QStringLiteral("medium"))));
    // Held until the test ends, as a running download would hold it. The 0 means not to wait: the
    // lock is free, so it must succeed at once.
    QVERIFY(running.tryLock(0));
    // The new folder has its own small model already: it is kept, the old one is not moved over it.
    const QString to = home(QStringLiteral("second disk/models"));
    QVERIFY(QDir().mkpath(to));
    QVERIFY(writeFile(QDir(to).filePath(QStringLiteral("ggml-small.bin")), "small model there"));

    const QStringList files = ModelFolderMove::files(from);
    // In the order of the catalog, not by name. The notes and the locked part are left out here
    // already, while the small model is still listed: that the target has its own is found out
    // during the move.
    QCOMPARE(files, QStringList({QDir(from).filePath(QStringLiteral("ggml-tiny.bin")),
                                 QDir(from).filePath(QStringLiteral("ggml-base.bin.part")),
                                 QDir(from).filePath(QStringLiteral("ggml-small.bin"))}));
    // "tiny model" has 10 bytes, "half of base" 12 and "small model" 11, so 33 in total, including
    // the small model that then stays.
    QCOMPARE(ModelFolderMove::bytes(files), qint64(10 + 12 + 11));
    const Outcome<Nothing> outcome = runToEnd(moveFiles(files, to));
    QVERIFY2(!outcome.error, qPrintable(describe(outcome.error)));
    // The move itself leaves the setting alone; it is changed after the files have arrived, so the
    // list does not look into a half-filled folder.
    Settings::setModelsDirectory(to);

    QCOMPARE(readAll(QDir(to).filePath(QStringLiteral("ggml-tiny.bin"))), QByteArrayLiteral("tiny model"));
    QCOMPARE(readAll(QDir(to).filePath(QStringLiteral("ggml-base.bin.part"))), QByteArrayLiteral("half of base"));
    QCOMPARE(readAll(QDir(to).filePath(QStringLiteral("ggml-small.bin"))), QByteArrayLiteral("small model there"));
    // What stays behind: the locked part with its lock file, the small model that had a namesake
    // in the new folder, and the user's notes. Comparing the full listing also shows that nothing
    // else was left or added.
    QCOMPARE(QDir(from).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("ggml-medium.bin.part"), QStringLiteral("ggml-medium.bin.part.lock"),
                          QStringLiteral("ggml-small.bin"), QStringLiteral("notes.txt")}));
    // The list follows the setting.
    const ModelEntry tiny = entryOf(ModelInventory::list(kWhisperCpp), QStringLiteral("tiny"));
    QCOMPARE(tiny.state, ModelEntry::State::OnDisk);
    QCOMPARE(tiny.path, QDir(to).filePath(QStringLiteral("ggml-tiny.bin")));
    // The part moved under its own name, so a later download in the new folder can find it.
    QCOMPARE(entryOf(ModelInventory::list(kWhisperCpp), QStringLiteral("base")).state, ModelEntry::State::Partial);
}

void TestModelInventory::freeSpaceOfAFolderNotMadeYet()
{
    // None of the three folders exists, so the answer has to come from an existing folder above
    // them. The settings need this for a folder the user has chosen but not yet created.
    const qint64 free = ModelPlaces::freeBytes(home(QStringLiteral("not/made/yet")));
    QVERIFY(free > 0);
    // Checking the topmost missing folder is enough: without it the deeper ones cannot exist, so
    // the question created nothing.
    QVERIFY(!QFileInfo::exists(home(QStringLiteral("not"))));
}

// Runs without a display, but with the event loop that the check, the fetch and the move need to
// finish.
QTEST_GUILESS_MAIN(TestModelInventory)
#include "tst_modelinventory.moc"

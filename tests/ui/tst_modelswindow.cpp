// SPDX-License-Identifier: MIT
// The Models window over a temporary home and the local model server: its rows for each
// engine, a download with progress stopped and resumed, delete with its question, a change of
// the folder that offers to move the files, another program's file checked off the main
// thread, the Download-from field, and the ways in (the menu, the model picker, the setup sheet).

#include "fixedtranslator.h"
#include "model/modeldownloads.h"
#include "modelserver.h"
#include "pipeline/modelentrytext.h"
#include "pipeline/modelplaces.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "testfiles.h"
#include "ui/contentview.h"
#include "ui/filedialogs.h"
#include "ui/mainwindow.h"
#include "ui/modelswindow.h"
#include "ui/setupview.h"
#include "uifixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMap>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace TestFiles;

namespace {

// The tests lay files down in a temporary home, open the window on them, work it through its own
// widgets and read the outcome back from table cells, labels and the disk. The environment and the
// engine have to be set before a window is built, which init() does for each run. Rows are found
// by model id through the window's entries. A question box blocks the click that opens it, so its
// answer is scheduled beforehand. Downloads, moves and checks finish later and are polled for.
constexpr qint64 kMiB = 1024 * 1024;
// An upper bound only: the polling macros go on as soon as their condition holds, so the full time
// is spent just when a test fails.
constexpr int kWaitMs = 30'000;
const QString kWhisperCpp = QStringLiteral("whisper-cpp");

// Growing an empty file with resize() writes no data, so where the file system supports holes a
// model of 466 MB takes next to no room. The content reads as zeros, so it has a model's name and
// size but would fail a checksum. False comes back if the file cannot be opened, as when its
// folder could not be made.
bool makeSparse(const QString &path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

// Hands back the folder given at construction at once, with no dialog on the screen to be driven.
class ScriptedDialogs final : public FileDialogs
{
public:
    explicit ScriptedDialogs(std::optional<QString> folder)
        : m_folder(std::move(folder))
    {
    }
    std::optional<QString> chooseFolder(QWidget *, const QString &, const QString &) override { return m_folder; }

private:
    std::optional<QString> m_folder;
};

// Answers the question box named `name`, once it is up, by clicking its button `button`, and
// keeps its sentences.
void answer(const QString &name, const QString &button, QString *sentences)
{
    // The timer fires inside the event loop that the box itself runs, which is how the click gets
    // through while the caller is blocked. If the box is not visible yet, the function schedules
    // itself again for the next pass. `sentences` is captured as a bare pointer, so the string
    // must outlive the answer.
    QTimer::singleShot(0, qApp, [name, button, sentences] {
        QMessageBox *box = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == name && widget->isVisible())
                box = qobject_cast<QMessageBox *>(widget);
        }
        if (!box) {
            answer(name, button, sentences);
            return;
        }
        *sentences = box->text() + u'\n' + box->informativeText();
        // Comes last because the click closes the box, and its sentences have to be read before
        // that.
        box->findChild<QPushButton *>(button)->click();
    });
}

// The index in entries() doubles as the row in the table, so both must keep the same order. An
// unknown id gives -1.
int rowOf(const ModelsWindow &window, const QString &modelId)
{
    const QList<ModelEntry> &entries = window.entries();
    for (int row = 0; row < entries.size(); ++row) {
        if (entries.at(row).modelId == modelId)
            return row;
    }
    return -1;
}

// For an unknown id topLevelItem(-1) is null and the cell reads as empty, so a comparison fails
// with a message and the test does not crash.
QString cell(const ModelsWindow &window, const QString &modelId, int column)
{
    const QTreeWidgetItem *item = window.table()->topLevelItem(rowOf(window, modelId));
    return item ? item->text(column) : QString();
}

// Makes the row current, which is what the Download, Delete and Cancel buttons follow.
void select(ModelsWindow &window, const QString &modelId)
{
    window.table()->setCurrentItem(window.table()->topLevelItem(rowOf(window, modelId)));
}

} // namespace

class TestModelsWindow final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsSizesStatesAndFreeSpace();
    void theOtherEnginesOfferNoDownload();
    void aDownloadShowsProgressAndIsStoppedThenResumed();
    void aDownloadWaitingForAnotherSaysSoInTheUsersLanguage();
    void deleteAsksNamingTheSize_data();
    void deleteAsksNamingTheSize();
    void aFolderChangeOffersToMoveTheFiles_data();
    void aFolderChangeOffersToMoveTheFiles();
    void anotherProgramsFileIsCheckedWhileTheWindowIsUsable();
    void aFileThatComesOrGoesIsShown();
    void downloadFromKeepsOnlyAUsableAddress();
    void opensFromTheMenuThePickerAndTheSetupSheet();
    void eachAccessKeyLeadsToOneControl();

private:
    // Without a name this is the home folder itself. It needs m_fixture, so it can be called only
    // between init() and cleanup().
    QString home(const QString &name = {}) const { return m_fixture->path(QStringLiteral("home/") + name); }

    // Made anew for each test function and each data row, so nothing is handed on from one to the
    // next.
    std::unique_ptr<UiFixture> m_fixture;
};

// Qt Test calls this before each test function and again before each data row.
void TestModelsWindow::init()
{
    m_fixture = std::make_unique<UiFixture>();
    QVERIFY(QDir().mkpath(home()));
    qputenv("HOME", QFile::encodeName(home()));
    // With these unset, the folders fall back to their defaults below HOME, such as .local/share
    // and .cache. A value from the developer's shell would lead the window to real models outside
    // the temporary home.
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HF_HOME", "HF_HUB_CACHE", "HF_ENDPOINT"})
        qunsetenv(name);
    // A mirror nobody listens on, unless a test starts a server.
    qputenv("QUORVEL_MODEL_URL", "http://127.0.0.1:9");
    Preferences::shared().setEngine(kWhisperCpp);
}

void TestModelsWindow::cleanup()
{
    // The shared window goes first, while the fixture it was opened over still exists. If a test
    // never opened one and the pointer is null, delete does nothing.
    delete ModelsWindow::shared();
    m_fixture.reset();
}

void TestModelsWindow::rowsSizesStatesAndFreeSpace()
{
    const QString models = home(QStringLiteral(".local/share/Quorvel/models/"));
    // All zeros, yet the row will say "on disk": a file under its final name in Quorvel's own
    // folder is not checked byte by byte when listed.
    QVERIFY(makeSparse(models + QStringLiteral("ggml-tiny.bin"), 75 * kMiB));
    // 142 MiB / 4 is 35.5 MiB, which the row reports as 25% of the base model.
    QVERIFY(makeSparse(models + QStringLiteral("ggml-base.bin.part"), 142 * kMiB / 4));

    ModelsWindow window;
    window.show();
    QCOMPARE(window.engineId(), kWhisperCpp);
    QCOMPARE(window.table()->topLevelItemCount(), WhisperCppModels::modelIds().size());
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::PathColumn), models + QStringLiteral("ggml-tiny.bin"));
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::SizeColumn), QStringLiteral("75 MB"));
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::StateColumn), QStringLiteral("on disk"));
    QCOMPARE(cell(window, QStringLiteral("base"), ModelsWindow::StateColumn),
             QStringLiteral("partly downloaded (25%)"));
    // Nothing of medium is on the disk, so its size is that of the model to be downloaded.
    QCOMPARE(cell(window, QStringLiteral("medium"), ModelsWindow::SizeColumn), QStringLiteral("1.5 GB"));
    QCOMPARE(cell(window, QStringLiteral("medium"), ModelsWindow::StateColumn), QStringLiteral("not downloaded"));

    // What each row offers.
    select(window, QStringLiteral("tiny"));
    QVERIFY(!window.downloadButton()->isEnabled());
    QVERIFY(window.deleteButton()->isEnabled());
    QVERIFY(!window.cancelButton()->isEnabled());
    // A .part file is enough to turn the download button into a resume button.
    select(window, QStringLiteral("base"));
    QVERIFY(window.downloadButton()->isEnabled());
    QCOMPARE(window.downloadButton()->text(), QStringLiteral("&Resume Download"));
    select(window, QStringLiteral("medium"));
    QVERIFY(window.downloadButton()->isEnabled());
    QVERIFY(!window.deleteButton()->isEnabled());

    // The folder and its free space, before anything is clicked.
    const QString footer = window.folderLabel()->text();
    // Only the two ends of the text are compared, because the free space between them differs from
    // machine to machine.
    QVERIFY2(footer.startsWith(QStringLiteral("Folder: ") + ModelStore::folder() + QStringLiteral(" (")),
             qPrintable(footer));
    QVERIFY2(footer.endsWith(QStringLiteral(" free)")), qPrintable(footer));
    QVERIFY(window.changeButton()->isVisibleTo(&window));
    // The fixture records the address, so the test can compare it.
    window.openButton()->click();
    QCOMPARE(m_fixture->urls.opened, QList<QUrl>{QUrl::fromLocalFile(ModelStore::folder())});

    // Tab goes from the engine to the table, then to the row's actions.
    QWidget *afterEngine = window.enginePicker()->nextInFocusChain();
    // The focus chain also holds widgets that take no focus, such as labels. Tab passes over them,
    // so the loop does too.
    while (afterEngine->focusPolicy() == Qt::NoFocus)
        afterEngine = afterEngine->nextInFocusChain();
    QCOMPARE(afterEngine, window.table());
    QCOMPARE(window.table()->accessibleName(), QStringLiteral("Models"));
}

void TestModelsWindow::theOtherEnginesOfferNoDownload()
{
    // The 3 MiB are deliberately not the real size of small: the row must show what the file takes
    // on the disk, not the size of a download.
    QVERIFY(makeSparse(home(QStringLiteral(".cache/whisper/small.pt")), 3 * kMiB));
    ModelsWindow window;
    window.show();
    const int whisper = window.enginePicker()->findData(QStringLiteral("whisper"));
    window.enginePicker()->setCurrentIndex(whisper);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it.
    emit window.enginePicker()->activated(whisper);

    QCOMPARE(window.engineId(), QStringLiteral("whisper"));
    QVERIFY(!window.downloadButton()->isVisibleTo(&window));
    QVERIFY(!window.changeButton()->isVisibleTo(&window));
    QVERIFY(!window.mirrorField()->isVisibleTo(&window));
    QVERIFY2(window.noteLabel()->text().contains(QStringLiteral("downloads its own models the first time")),
             qPrintable(window.noteLabel()->text()));
    QCOMPARE(cell(window, QStringLiteral("small"), ModelsWindow::StateColumn), QStringLiteral("on disk"));
    QCOMPARE(cell(window, QStringLiteral("small"), ModelsWindow::SizeColumn), QStringLiteral("3 MB"));
    // Not on disk: what whisper would fetch.
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::SizeColumn),
             ModelEntryText::size(ModelPlaces::downloadBytes(QStringLiteral("whisper"), QStringLiteral("tiny"))));
    // Downloading is not offered for this engine, but its files can still be deleted here.
    select(window, QStringLiteral("small"));
    QVERIFY(window.deleteButton()->isEnabled());
    QVERIFY2(window.folderLabel()->text().contains(home(QStringLiteral(".cache/whisper"))),
             qPrintable(window.folderLabel()->text()));
}

void TestModelsWindow::aDownloadShowsProgressAndIsStoppedThenResumed()
{
    // Not the real model: the resumed download ends in a checksum failure, as it should.
    const QString served = home(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(served));
    // 2 MiB, so that the stop after 1 MiB below falls at exactly 50%.
    QVERIFY(writeFile(QDir(served).filePath(QStringLiteral("ggml-tiny.bin")), QByteArray(2 * kMiB, 't')));
    ModelServer server(served);
    QVERIFY(server.isRunning());
    // Has the server stall after 1048576 bytes. The download then stays at 1 MB of 2 MB for as
    // long as the test needs to look at the window and press Cancel.
    qputenv("QUORVEL_MODEL_URL", server.base(QStringLiteral("stall=1048576")).toString().toUtf8());

    ModelsWindow window;
    window.show();
    select(window, QStringLiteral("tiny"));
    window.downloadButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(cell(window, QStringLiteral("tiny"), ModelsWindow::StateColumn),
                              QStringLiteral("downloading 50% (1 MB of 2 MB)"), kWaitMs);
    QVERIFY(window.progressBar()->isVisible());
    QCOMPARE(window.progressBar()->value(), 50);
    QVERIFY(!window.downloadButton()->isEnabled());
    QVERIFY(!window.deleteButton()->isEnabled());
    // No folder change under a running download.
    QVERIFY(!window.changeButton()->isEnabled());

    window.cancelButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window.downloads()->anyRunning(), kWaitMs);
    // The percentage drops from 50 to 1 because its base changes. While running, 1 MB is measured
    // against the 2 MB the server announced; once stopped, the part file is measured against the
    // real tiny model of about 75 MB, and 1 / 75 is 1.3%.
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::StateColumn), QStringLiteral("partly downloaded (1%)"));
    QVERIFY(window.messageLabel()->text().contains(QStringLiteral("stopped")));
    QVERIFY(!window.progressBar()->isVisible());
    QCOMPARE(window.downloadButton()->text(), QStringLiteral("&Resume Download"));

    // The same window is kept, so this also shows that the address is read again when a download
    // starts.
    qputenv("QUORVEL_MODEL_URL", server.base().toString().toUtf8());
    window.downloadButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.messageLabel()->text(),
                              QStringLiteral("Could not download tiny: The downloaded model is damaged (checksum "
                                             "mismatch)"),
                              kWaitMs);
    // The second request starts at byte 1048576, just past the 1 MiB already on the disk, so the
    // first half is not sent twice.
    QVERIFY2(server.requests().constLast().contains(QStringLiteral("range=bytes=1048576-")),
             qPrintable(server.requests().constLast()));
    // The damaged bytes are not kept as a part file. If they were, the row would say "partly
    // downloaded" and the next attempt would go on from bad data.
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::StateColumn), QStringLiteral("not downloaded"));
}

// Another program fetches the same file: the row says the download waits for it, in the
// language the window speaks, whose words the fetch's log line is in too.
void TestModelsWindow::aDownloadWaitingForAnotherSaysSoInTheUsersLanguage()
{
    // The log line and the table cell belong to different translation contexts, and both are
    // German here. A window that looked for the English log line would miss the wait.
    FixedTranslator german({
        {"ModelFetch", "Waiting for another download of %1", QStringLiteral("Warte auf einen anderen Download von %1")},
        {"ModelsWindow", "waiting for another download", QStringLiteral("wartet auf einen anderen Download")},
    });
    QVERIFY(QCoreApplication::installTranslator(&german));
    // A failed QVERIFY returns early from the function. The guard covers that way out too, so
    // later tests find their English texts.
    const auto removeTranslator = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    const std::optional<ModelFile> tiny = WhisperCppModels::forModel(QStringLiteral("tiny"));
    QVERIFY(tiny);
    const QString folder = ModelStore::folder();
    // QLockFile does not create missing folders, so the folder has to be there before the lock is
    // taken.
    QVERIFY(QDir().mkpath(folder));
    QLockFile other(ModelStore::lockPath(folder, *tiny));
    // Taken without waiting and held until the function ends, so the window's download of tiny
    // cannot get past this lock.
    QVERIFY(other.tryLock(0));

    ModelsWindow window;
    window.show();
    select(window, QStringLiteral("tiny"));
    window.downloadButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(cell(window, QStringLiteral("tiny"), ModelsWindow::StateColumn),
                              QStringLiteral("wartet auf einen anderen Download"), kWaitMs);
    // The lock is still held here: a download that is only waiting must be stoppable as well.
    window.cancelButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window.downloads()->anyRunning(), kWaitMs);
}

// `button` is the object name of the button to click, not its label. The key and the button have
// to lead to the same question, hence the second row.
void TestModelsWindow::deleteAsksNamingTheSize_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("Delete") << QStringLiteral("delete") << false << true;
    QTest::newRow("the Delete key, then Delete") << QStringLiteral("delete") << true << true;
    QTest::newRow("Cancel") << QStringLiteral("cancel") << false << false;
}

void TestModelsWindow::deleteAsksNamingTheSize()
{
    QFETCH(QString, button);
    QFETCH(bool, byKey);
    QFETCH(bool, deleted);
    const QString file = home(QStringLiteral(".local/share/Quorvel/models/ggml-small.bin"));
    QVERIFY(makeSparse(file, 466 * kMiB));
    ModelsWindow window;
    window.show();
    select(window, QStringLiteral("small"));

    QString question;
    // Scheduled before the key or the click, because neither returns until the question is
    // answered. That is also why the text can be compared right afterwards without a wait.
    answer(QStringLiteral("deleteConfirmation"), button, &question);
    if (byKey) {
        // Keyboard focus is given only in an active window, so activation is awaited before the
        // table gets the focus and the key.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.table()->setFocus();
        QTest::keyClick(window.table(), Qt::Key_Delete);
    } else {
        window.deleteButton()->click();
    }
    QCOMPARE(question, QStringLiteral("Delete the model small (466 MB)?\n%1 will be deleted from the disk. A job "
                                      "that needs the model later will download it again.")
                           .arg(file));
    QCOMPARE(QFileInfo::exists(file), !deleted);
    // Read without a wait: the row has to be up to date as soon as the question is answered.
    QCOMPARE(cell(window, QStringLiteral("small"), ModelsWindow::StateColumn),
             deleted ? QStringLiteral("not downloaded") : QStringLiteral("on disk"));
}

// The folder setting and the files are separate outcomes. "Leave Them" changes the folder but
// moves nothing, and "Cancel" must leave both alone.
void TestModelsWindow::aFolderChangeOffersToMoveTheFiles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("moved");
    QTest::newRow("Move") << QStringLiteral("move") << true << true;
    QTest::newRow("Leave Them") << QStringLiteral("leave") << true << false;
    QTest::newRow("Cancel") << QStringLiteral("cancel") << false << false;
}

void TestModelsWindow::aFolderChangeOffersToMoveTheFiles()
{
    QFETCH(QString, button);
    QFETCH(bool, changed);
    QFETCH(bool, moved);
    const QString from = ModelStore::defaultFolder();
    // The folder is not made beforehand, so the Move row also covers a target that does not exist
    // yet. The space in its name is carried through the path handling as well.
    const QString to = home(QStringLiteral("second disk/models"));
    QVERIFY(QDir().mkpath(from));
    QVERIFY(writeFile(QDir(from).filePath(QStringLiteral("ggml-tiny.bin")), QByteArray(3000, 't')));
    QVERIFY(writeFile(QDir(from).filePath(QStringLiteral("ggml-base.bin.part")), QByteArray(1000, 'b')));

    ModelsWindow window;
    // Has to be in place before the Change button is clicked, or the window would use its usual
    // dialogs.
    window.setFileDialogs(std::make_unique<ScriptedDialogs>(to));
    window.show();
    QString question;
    answer(QStringLiteral("moveConfirmation"), button, &question);
    window.changeButton()->click();
    // Whole and partial files are counted together: 3000 + 1000 = 4000 bytes, and 4000 / 1024 is
    // 3.9, which is shown cut down as 3 KB and not rounded up to 4.
    QVERIFY2(question.contains(QStringLiteral("2 files (3 KB) in %1 can move to %2.").arg(from, to)),
             qPrintable(question));
    // Moving goes on after the click returns, so files may be looked at only once it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMoving(), kWaitMs);

    QCOMPARE(ModelStore::folder(), changed ? to : from);
    for (const QString &name : {QStringLiteral("ggml-tiny.bin"), QStringLiteral("ggml-base.bin.part")}) {
        // A file must be in exactly one of the two folders: neither copied and left behind, nor
        // lost. The part file is held to the same rule, so its download can be resumed after a
        // move.
        QCOMPARE(QFileInfo::exists(QDir(to).filePath(name)), moved);
        QCOMPARE(QFileInfo::exists(QDir(from).filePath(name)), !moved);
    }
    // Only "Leave Them" loses sight of the model: the window looks in the new folder while the
    // file is still in the old one. After "Move" it is found in the new folder, after "Cancel" in
    // the old.
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::StateColumn),
             changed && !moved ? QStringLiteral("not downloaded") : QStringLiteral("on disk"));
    QVERIFY(window.folderLabel()->text().startsWith(QStringLiteral("Folder: ") + ModelStore::folder()));
    if (moved)
        QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::PathColumn),
                 QDir(to).filePath(QStringLiteral("ggml-tiny.bin")));
}

void TestModelsWindow::anotherProgramsFileIsCheckedWhileTheWindowIsUsable()
{
    // whisper.cpp's own cache holds a file of tiny's name and size, but not its bytes.
    const QString other = home(QStringLiteral(".cache/whisper.cpp/ggml-tiny.bin"));
    QVERIFY(makeSparse(other, 75 * kMiB));
    ModelsWindow window;
    window.show();
    // Read straight after show(), before the verdict is in. Were the 75 MiB checked on the main
    // thread first, the row would no longer say "checking".
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::StateColumn), QStringLiteral("checking"));
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::PathColumn), other);
    select(window, QStringLiteral("tiny"));
    // While the check runs, another program's file is not offered for deletion.
    QVERIFY(!window.deleteButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(cell(window, QStringLiteral("tiny"), ModelsWindow::StateColumn),
                              QStringLiteral("not downloaded"), kWaitMs);
    // Once the file is rejected, the row goes back to the path in Quorvel's own folder, where a
    // download would be put.
    QCOMPARE(cell(window, QStringLiteral("tiny"), ModelsWindow::PathColumn),
             ModelStore::path(ModelStore::folder(), *WhisperCppModels::forModel(QStringLiteral("tiny"))));
    // Rejecting the file must not remove it, because it belongs to another program.
    QVERIFY(QFileInfo::exists(other));
}

void TestModelsWindow::aFileThatComesOrGoesIsShown()
{
    // A job (or quorvel-cli) fetches a model while the window is open, into a folder not made yet.
    ModelsWindow window;
    window.show();
    QCOMPARE(cell(window, QStringLiteral("base"), ModelsWindow::StateColumn), QStringLiteral("not downloaded"));
    const QString folder = ModelStore::folder();
    // Made only after the window is up, so the window has to notice the new folder as well as the
    // file in it.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(makeSparse(QDir(folder).filePath(QStringLiteral("ggml-base.bin")), 142 * kMiB));
    QTRY_COMPARE_WITH_TIMEOUT(cell(window, QStringLiteral("base"), ModelsWindow::StateColumn),
                              QStringLiteral("on disk"), kWaitMs);
    QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("ggml-base.bin"))));
    // The way back is noticed too, with no click or reload from the test.
    QTRY_COMPARE_WITH_TIMEOUT(cell(window, QStringLiteral("base"), ModelsWindow::StateColumn),
                              QStringLiteral("not downloaded"), kWaitMs);
}

void TestModelsWindow::downloadFromKeepsOnlyAUsableAddress()
{
    ModelsWindow window;
    window.show();
    QLineEdit *field = window.mirrorField();
    // There is no scheme in front of the host, so this address must be refused, with a message and
    // without reaching the settings.
    field->setText(QStringLiteral("mirror.example/models"));
    // setText() does not emit editingFinished(), which normally follows Enter or a loss of focus,
    // so the test emits it.
    emit field->editingFinished();
    QCOMPARE(Settings::modelMirror(), QString());
    QVERIFY2(window.messageLabel()->text().contains(QStringLiteral("cannot be downloaded from")),
             qPrintable(window.messageLabel()->text()));

    field->setText(QStringLiteral("https://mirror.example/whisper"));
    emit field->editingFinished();
    QCOMPARE(Settings::modelMirror(), QStringLiteral("https://mirror.example/whisper"));
    // An accepted address also takes away the message left by the refused one.
    QVERIFY(!window.messageLabel()->isVisible());
    // An empty field is not an error: it clears the stored address.
    field->clear();
    emit field->editingFinished();
    QCOMPARE(Settings::modelMirror(), QString());
}

void TestModelsWindow::opensFromTheMenuThePickerAndTheSetupSheet()
{
    MainWindow main(&m_fixture->model);
    main.show();
    main.action(MainWindow::Item::Models)->trigger();
    QVERIFY(ModelsWindow::shared());
    QVERIFY(ModelsWindow::shared()->isVisible());
    QCOMPARE(ModelsWindow::shared()->engineId(), kWhisperCpp);
    // Closed after each way in, so that the next visibility check proves a new opening and not the
    // previous one.
    ModelsWindow::shared()->close();

    // The picker's last entry opens the window and keeps the model chosen.
    QComboBox *picker = main.contentView()->modelPicker();
    const QString model = picker->currentData().toString();
    const int last = picker->count() - 1;
    QCOMPARE(picker->itemText(last), QStringLiteral("Manage Models\u2026"));
    picker->setCurrentIndex(last);
    // Emitted by hand for the same reason as with the engine picker: moving the index alone does
    // not count as the user's choice.
    emit picker->activated(last);
    QTRY_VERIFY(ModelsWindow::shared()->isVisible());
    // The last entry is a command and not a model, so neither the picker nor the stored setting
    // may end up on it.
    QCOMPARE(picker->currentData().toString(), model);
    QCOMPARE(Preferences::shared().whisperModel(), model);
    ModelsWindow::shared()->close();

    SetupView sheet(&m_fixture->model, &main);
    sheet.open();
    QTRY_VERIFY(sheet.isVisible());
    sheet.findChild<QPushButton *>(QStringLiteral("models"))->click();
    QTRY_VERIFY(!sheet.isVisible());
    QVERIFY(ModelsWindow::shared()->isVisible());
    // The parent is the main window and not the sheet. Qt deletes children along with their
    // parent, so a window owned by the sheet would go when the sheet does.
    QCOMPARE(ModelsWindow::shared()->parentWidget(), &main);
}

// Alt and a letter reaches one control: two with the same key would take turns, and the
// second could not be reached in one press.
void TestModelsWindow::eachAccessKeyLeadsToOneControl()
{
    ModelsWindow window;
    window.show();
    QMap<QKeySequence, QString> taken;
    QStringList clashes;
    // "&Resume Download" gives Alt+R. A text without a marked letter gives an empty key and is
    // skipped, or all such texts would seem to clash. On a clash the newer text replaces the
    // older, so a third one is reported against the second.
    const auto claim = [&taken, &clashes](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return;
        if (taken.contains(key))
            clashes.append(text + QStringLiteral(" and ") + taken.value(key));
        taken.insert(key, text);
    };
    // findChildren() also returns hidden buttons, so a key used by a control that is not showing
    // at the moment counts as taken.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        claim(button->text());
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // A label passes its key on to its buddy. Without one the key leads nowhere and cannot
        // clash.
        if (label->buddy())
            claim(label->text());
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    // Guards against an empty pass: if no keys were found at all, there would be no clashes
    // either.
    QVERIFY(taken.size() >= 5);
}

QTEST_MAIN(TestModelsWindow)
#include "tst_modelswindow.moc"

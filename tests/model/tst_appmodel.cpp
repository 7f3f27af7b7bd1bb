// SPDX-License-Identifier: MIT
#include "countingsound.h"
#include "engines/engineregistry.h"
#include "job/job.h"
#include "job/transcripttext.h"
#include "model/appmodel.h"
#include "model/completionsound.h"
#include "model/durationprober.h"
#include "pipelinefixture.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PipelineFixture;

namespace {

using Change = AppModel::Change;

// The changes a spy on AppModel::changed has seen, in order, and forgets them.
QList<AppModel::Changes> takeChanges(QSignalSpy &spy)
{
    QList<AppModel::Changes> changes;
    // std::as_const keeps the range loop from detaching the spy's list.
    for (const QList<QVariant> &arguments : std::as_const(spy))
        changes << arguments.at(0).value<AppModel::Changes>();
    // Clearing here lets each comparison in a test cover only what happened since the one before.
    spy.clear();
    return changes;
}

QStringList titles(const AppModel &model)
{
    QStringList result;
    for (const auto &job : model.jobs())
        result << job->title();
    return result;
}

} // namespace

// The tests come in two kinds. Those about the list, the selection and the notices use
// blockedModel(), where jobs stay queued unless a test sets their stage by hand. Those about the
// queue itself give the model a locator with tools and wait with QTRY macros, since jobs advance
// only while the event loop runs. In both kinds init() provides a new work folder, locators and
// sound before each test.
class TestAppModel final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addText_data();
    void addText();
    void selectionFollowsNewJobsOnlyAfterFinishedOnes();
    void removeMovesTheSelectionToTheLastJob_data();
    void removeMovesTheSelectionToTheLastJob();
    void clearFinishedKeepsWaitingAndActiveJobs();
    void removeWaitingKeepsTheRunningAndFinishedJobs();
    void retryReplacesTheJobInPlace();
    void cancelEndsAWaitingJobOnly();
    void aFileJobRunsThroughTheQueueToDone();
    void threeFilesRunOneAfterAnother();
    void missingYtdlpBlocksTheQueueUntilToolsAreInstalled();
    void cancellingTheRunningJobStartsTheNext();
    void aNamedPipeFailsAtOnceAndTheQueueGoesOn();
    void cancellingAJobWhoseTaskHasNotBegunRunsNothing();
    void destroyingTheModelEndsItsJobsFirst();
    void eachChangeNamesWhatChanged();
    void theSetupOpensByItselfOnce();
    void jobStartsChangeNeitherTheListNorTheSelection_data();
    void jobStartsChangeNeitherTheListNorTheSelection();
    void aFolderAddsItsMediaInItsPlaceInTheOrder();
    void aFolderWithoutMediaAddsNothingAndSaysSo();
    void aFolderLeavesOutTheOutputAndSaysWhatItCouldNotRead_data();
    void aFolderLeavesOutTheOutputAndSaysWhatItCouldNotRead();
    void aLoneTildeListsTheHomeFolder();
    void severalLinksAddOneJobEachInOrder();
    void textThatIsNoLinkAddsNothingAndSaysSo_data();
    void textThatIsNoLinkAddsNothingAndSaysSo();
    void waitingFileJobsLearnTheirLength();
    void namedPipesDoNotHoldTheProber();
    void doneJobsGiveTheEstimate();
    void aPlaylistBecomesOneJobPerEntryInPlace();
    void aSingleMediaLinkStaysOneJob();

private:
    QString makeInput(const QString &name, double seconds = 1.0);
    std::unique_ptr<AppModel> blockedModel();

    // One home folder serves the whole run, because initTestCase sets it up once. A file that a
    // test leaves there would be seen by later tests, unlike files in m_work, which init()
    // replaces each time.
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_tools;
    std::unique_ptr<ToolLocator> m_locator;
    std::unique_ptr<ToolLocator> m_noTools;
    // Shared with the model under test, so that a test can still read the number of plays after
    // handing the sound over.
    std::shared_ptr<CountingSound> m_sound;
};

void TestAppModel::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_appmodel"));
}

void TestAppModel::init()
{
    // clear() empties whatever store QSettings points at, so it must come after
    // isolateHomeAndSettings. QTest calls initTestCase before the first init(), which keeps that
    // order.
    QSettings().clear();
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_tools = m_work->filePath(QStringLiteral("tools"));
    QVERIFY(makeToolFolder(m_tools));
    QProcessEnvironment knobs;
    // A short delay keeps the transcribing step brief. Tests that must catch a job in the middle
    // of its work build their own locator with a longer one.
    knobs.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("0.05"));
    m_locator = std::make_unique<ToolLocator>(locatorFor(m_tools, knobs));
    // The folder exists but holds no tools, which is what keeps the queue of blockedModel() from
    // starting.
    const QString empty = m_work->filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    m_noTools = std::make_unique<ToolLocator>(locatorFor(empty));
    // Results land inside the work folder, where the tests look for them under "out", and they
    // disappear together with it.
    Settings::setOutputDirectory(m_work->filePath(QStringLiteral("out")));
    m_sound = std::make_shared<CountingSound>();
}

// QVERIFY returns without a value and so cannot be used in a function that returns one. An empty
// path reports the failure instead, and callers check for it before they go on.
QString TestAppModel::makeInput(const QString &name, double seconds)
{
    const QString path = m_work->filePath(name);
    return makeAudio(path, seconds) ? path : QString();
}

// A model whose queue never starts: no tool is found.
std::unique_ptr<AppModel> TestAppModel::blockedModel()
{
    // The model gets a plain pointer, so m_noTools has to outlive it. It does: the model is local
    // to one test, and init() replaces the locator only before the next one.
    return std::make_unique<AppModel>(m_noTools.get());
}

void TestAppModel::addText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("expected"); // the file path or the link

    const QString home = QDir::homePath();
    // getpwnam returns a pointer to static storage that a later lookup may overwrite, so the home
    // folder is copied into a QString right away. The check comes first because the result is null
    // when there is no such user.
    const struct passwd *root = ::getpwnam("root");
    QVERIFY(root);
    const QString rootHome = QString::fromLocal8Bit(root->pw_dir);
    QTest::newRow("path with blanks around")
        << QStringLiteral("  /tmp/a talk.mp4\n") << 1 << true << QStringLiteral("/tmp/a talk.mp4");
    QTest::newRow("tilde") << QStringLiteral("~/talk.mov") << 1 << true << home + QStringLiteral("/talk.mov");
    // As the shell does: another user's home from the password database.
    QTest::newRow("tilde and a user") << QStringLiteral("~root/x.wav") << 1 << true
                                      << rootHome + QStringLiteral("/x.wav");
    // A name without an entry leaves the text as it was typed, and it still counts as a file.
    QTest::newRow("tilde and an unknown user")
        << QStringLiteral("~no-such-user-q/x.wav") << 1 << true << QStringLiteral("~no-such-user-q/x.wav");
    // Percent escapes are decoded because this is a URL: "%20" becomes a blank in the local path.
    QTest::newRow("file URL with escape")
        << QStringLiteral("file:///tmp/a%20b.mp4") << 1 << true << QStringLiteral("/tmp/a b.mp4");
    // The leading slash decides. Searching for "://" anywhere in the text would take this path for
    // a link.
    QTest::newRow("path containing a scheme")
        << QStringLiteral("/x/http://y") << 1 << true << QStringLiteral("/x/http://y");
    // A host without a scheme gets https, and its query stays as it is.
    QTest::newRow("bare host") << QStringLiteral("example.org/watch?v=1") << 1 << false
                               << QStringLiteral("https://example.org/watch?v=1");
    // Links are not limited to web schemes. Only the blanks around the text go.
    QTest::newRow("any scheme stays") << QStringLiteral(" ftp://host/x ") << 1 << false
                                      << QStringLiteral("ftp://host/x");
    QTest::newRow("blank") << QStringLiteral(" \n\t ") << 0 << false << QString();
}

void TestAppModel::addText()
{
    QFETCH(QString, text);
    QFETCH(int, jobs);
    QFETCH(bool, isFile);
    QFETCH(QString, expected);
    // None of the paths in the table has to exist: without tools nothing starts, so each job is
    // still queued when its stage is compared.
    const auto model = blockedModel();
    model->add(text);
    QCOMPARE(model->jobs().size(), jobs);
    // Calling first() on an empty list is not allowed, so the row without a job ends here.
    if (jobs == 0)
        return;
    const Source &source = model->jobs().first()->source();
    QCOMPARE(source.isFile(), isFile);
    QCOMPARE(isFile ? source.fileUrl().toLocalFile() : source.link(), expected);
    QCOMPARE(model->jobs().first()->stage(), Stage::queued());
}

void TestAppModel::selectionFollowsNewJobsOnlyAfterFinishedOnes()
{
    const auto model = blockedModel();
    // The first file of the batch becomes the selection, not the last, when nothing was selected
    // before.
    model->add(QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/a.wav")), QUrl::fromLocalFile(QStringLiteral("/b.wav")),
                           QUrl::fromLocalFile(QStringLiteral("/c.wav"))});
    QCOMPARE(model->selection(), model->jobs().at(0)->id());
    QVERIFY(model->showSetup());

    // A waiting job stays selected.
    model->add(QStringLiteral("/d.wav"));
    QCOMPARE(model->selection(), model->jobs().at(0)->id());

    // A finished one gives way.
    model->cancel(model->jobs().at(0));
    // Cancelling counts as finishing, so the selection may move now. It goes to the job just
    // added, not to the next one waiting: b, c and d are all still queued at this point.
    model->add(QStringLiteral("/e.wav"));
    QCOMPARE(model->selectedJob(), model->jobs().last());
}

void TestAppModel::removeMovesTheSelectionToTheLastJob_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("expectedSelection");
    // With a.wav gone, b.wav and c.wav are left, and the selection goes to the end of the list,
    // not to the neighbour that moved up.
    QTest::newRow("selected") << 0 << 0 << QStringLiteral("c.wav");
    QTest::newRow("unselected") << 0 << 1 << QStringLiteral("a.wav");
}

void TestAppModel::removeMovesTheSelectionToTheLastJob()
{
    QFETCH(int, selected);
    QFETCH(int, removed);
    QFETCH(QString, expectedSelection);
    const auto model = blockedModel();
    model->add(QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/a.wav")), QUrl::fromLocalFile(QStringLiteral("/b.wav")),
                           QUrl::fromLocalFile(QStringLiteral("/c.wav"))});
    model->setSelection(model->jobs().at(selected)->id());
    // This copy of the shared pointer keeps the job alive after the model has dropped it, so that
    // its stage can still be read. Removing a waiting job also cancels it.
    const auto gone = model->jobs().at(removed);
    model->remove(gone);
    QCOMPARE(model->jobs().size(), 2);
    QVERIFY(!model->jobs().contains(gone));
    QCOMPARE(gone->stage(), Stage::cancelled());
    QCOMPARE(model->selectedJob()->title(), expectedSelection);

    // The list shrinks from two jobs to none, so index 0 names a different job each time. With no
    // job left there is no selection either.
    model->remove(model->jobs().at(0));
    model->remove(model->jobs().at(0));
    QCOMPARE(model->selection(), std::nullopt);
}

void TestAppModel::clearFinishedKeepsWaitingAndActiveJobs()
{
    const auto model = blockedModel();
    model->add(QList<QUrl>{
        QUrl::fromLocalFile(QStringLiteral("/done.wav")), QUrl::fromLocalFile(QStringLiteral("/queued.wav")),
        QUrl::fromLocalFile(QStringLiteral("/failed.wav")), QUrl::fromLocalFile(QStringLiteral("/active.wav"))});
    // The stages are set by hand, because the queue of this model never runs. This gives one job
    // of each kind: done, queued, failed and active.
    model->jobs().at(0)->setStage(Stage::done());
    model->jobs().at(2)->setStage(Stage::failed(QStringLiteral("no")));
    model->jobs().at(3)->setStage(Stage::transcribing());
    // The selected job is one that will be cleared, so the selection has to move. It goes to the
    // last job that remains, active.wav, although queued.wav stood closer.
    model->setSelection(model->jobs().at(0)->id());

    model->clearFinished();
    QCOMPARE(titles(*model), (QStringList{QStringLiteral("queued.wav"), QStringLiteral("active.wav")}));
    QCOMPARE(model->selectedJob()->title(), QStringLiteral("active.wav"));

    // The second call finds nothing finished. It must leave the selection alone and not move it to
    // the last job again.
    model->setSelection(model->jobs().at(0)->id());
    model->clearFinished();
    QCOMPARE(model->selectedJob()->title(), QStringLiteral("queued.wav"));
}

// The way back from a batch added by mistake: what waits goes, what runs or has ended stays.
void TestAppModel::removeWaitingKeepsTheRunningAndFinishedJobs()
{
    const auto model = blockedModel();
    model->add(QList<QUrl>{
        QUrl::fromLocalFile(QStringLiteral("/done.wav")), QUrl::fromLocalFile(QStringLiteral("/queued.wav")),
        QUrl::fromLocalFile(QStringLiteral("/active.wav")), QUrl::fromLocalFile(QStringLiteral("/also queued.wav"))});
    model->jobs().at(0)->setStage(Stage::done());
    model->jobs().at(2)->setStage(Stage::transcribing());
    // The selected job is among those removed, so this also covers the move of the selection to
    // the last remaining job.
    model->setSelection(model->jobs().at(1)->id());

    model->removeWaiting();
    QCOMPARE(titles(*model), (QStringList{QStringLiteral("done.wav"), QStringLiteral("active.wav")}));
    QCOMPARE(model->waitingCount(), 0);
    QCOMPARE(model->selectedJob()->title(), QStringLiteral("active.wav"));
}

void TestAppModel::retryReplacesTheJobInPlace()
{
    const QString input = makeInput(QStringLiteral("b.wav"));
    QVERIFY(!input.isEmpty());
    AppModel model(m_locator.get());
    // The outer two files do not exist and their jobs fail, while the middle one can be done.
    // Retrying the middle job shows that the new one takes its index and is not appended.
    model.add(QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/missing/a.wav")), QUrl::fromLocalFile(input),
                          QUrl::fromLocalFile(QStringLiteral("/missing/c.wav"))});
    const auto old = model.jobs().at(1);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(model.jobs().cbegin(), model.jobs().cend(),
                                         [](const auto &job) { return job->stage().isFinished(); }),
                             kLongWaitMs);
    // The queue may still count as running for a moment after the last job has reached its final
    // stage, so this is waited for separately.
    QTRY_VERIFY(!model.isRunning());

    // Retrying builds a new Job from the same source and leaves the old object as it was. "old"
    // keeps that object alive for the comparisons. The new job is also selected, and the queue
    // starts within this call.
    model.retry(old);
    const auto fresh = model.jobs().at(1);
    QVERIFY(fresh != old);
    QCOMPARE(fresh->source(), old->source());
    QCOMPARE(model.selectedJob(), fresh);
    QCOMPARE(model.jobs().size(), 3);
    QVERIFY(model.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(fresh->stage(), Stage::done(), kLongWaitMs);
}

void TestAppModel::cancelEndsAWaitingJobOnly()
{
    const auto model = blockedModel();
    model->add(QStringLiteral("/a.wav"));
    const auto job = model->jobs().first();
    model->cancel(job);
    QCOMPARE(job->stage(), Stage::cancelled());

    // A stage that is already final must survive a cancel. The job is set to done by hand, so the
    // result can be told apart from the cancelled stage it had before.
    job->setStage(Stage::done());
    model->cancel(job);
    QCOMPARE(job->stage(), Stage::done());
}

void TestAppModel::aFileJobRunsThroughTheQueueToDone()
{
    const QString input = makeInput(QStringLiteral("talk.wav"), 3.0);
    QVERIFY(!input.isEmpty());
    AppModel model(m_locator.get());
    // The sound is set before any job is added, so it is in place when the first one ends.
    model.setCompletionSound(m_sound);
    model.add(QList<QUrl>{QUrl::fromLocalFile(input)});
    QCOMPARE(model.jobs().size(), 1);
    const auto job = model.jobs().first();
    // Waiting for any final stage, and not for done, lets a failed job end the wait at once. The
    // check below then prints its log.
    QTRY_VERIFY_WITH_TIMEOUT(job->stage().isFinished(), kLongWaitMs);
    QTRY_VERIFY(!model.isRunning());

    QVERIFY2(job->stage() == Stage::done(), qPrintable(job->log()));
    // Exactly 1.0, not merely close: the driver sets it on success.
    QVERIFY(job->progress() == std::optional<double>(1.0));
    QCOMPARE(m_sound->plays, 1);

    // Each job gets a folder of its own, named after the input without its extension: talk.wav
    // ends up in out/talk.
    const QDir folder(m_work->filePath(QStringLiteral("out/talk")));
    QCOMPARE(job->mp3(), std::optional<QUrl>(QUrl::fromLocalFile(folder.filePath(QStringLiteral("talk.mp3")))));
    QCOMPARE(job->outputDir(), std::optional<QUrl>(QUrl::fromLocalFile(folder.path())));
    // Each format is checked twice: the job must have recorded the right URL, and the file must
    // really be on the disk.
    for (const auto &[recorded, name] : {std::pair{job->output(u"txt"), QStringLiteral("talk.txt")},
                                         std::pair{job->output(u"srt"), QStringLiteral("talk.srt")},
                                         std::pair{job->output(u"vtt"), QStringLiteral("talk.vtt")}}) {
        QCOMPARE(recorded, std::optional<QUrl>(QUrl::fromLocalFile(folder.filePath(name))));
        QVERIFY2(QFile::exists(folder.filePath(name)), qPrintable(name));
    }

    // "[MM:SS]", two spaces, the segment's text, one line each.
    QCOMPARE(TranscriptText::of(job->segments()), QStringLiteral("[00:00]  Hello there.\n"
                                                                 "[00:02]  This is a stand-in transcript.\n"
                                                                 "[00:04]  Nothing here was really heard.\n"));
    QCOMPARE(job->detectedLanguage(), std::optional<QString>(QStringLiteral("English")));
}

void TestAppModel::threeFilesRunOneAfterAnother()
{
    QList<QUrl> files;
    for (const QString &name : {QStringLiteral("one.wav"), QStringLiteral("two.wav"), QStringLiteral("three.wav")}) {
        const QString input = makeInput(name);
        QVERIFY(!input.isEmpty());
        files << QUrl::fromLocalFile(input);
    }
    AppModel model(m_locator.get());
    model.setCompletionSound(m_sound);
    QStringList finished;
    int mostActive = 0;
    model.add(files);
    for (const auto &job : model.jobs()) {
        // Connecting after add() misses nothing, since the first job's task begins only once the
        // event loop runs. The lambda holds a plain pointer: a shared one would be stored in the
        // job's own connection and keep the job alive for good.
        connect(job.get(), &Job::changed, this, [&model, &finished, &mostActive, raw = job.get()] {
            // changed can fire more than once while a job is done, so the title is taken only the
            // first time. The list then gives the order in which the jobs ended.
            if (raw->stage() == Stage::done() && !finished.contains(raw->title()))
                finished << raw->title();
            // All jobs are counted at each change of any of them, so an overlap of two would show
            // in the maximum.
            const auto active = std::count_if(model.jobs().cbegin(), model.jobs().cend(),
                                              [](const auto &job) { return job->stage().isActive(); });
            mostActive = std::max<int>(mostActive, int(active));
        });
    }
    QCOMPARE(model.selectedJob(), model.jobs().first());
    QVERIFY(model.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(model.jobs().at(0)->stage().kind(), Stage::Kind::Converting, kLongWaitMs);
    QCOMPARE(model.jobs().at(1)->stage(), Stage::queued());
    QCOMPARE(model.jobs().at(2)->stage(), Stage::queued());

    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, kLongWaitMs);
    QCOMPARE(finished,
             (QStringList{QStringLiteral("one.wav"), QStringLiteral("two.wav"), QStringLiteral("three.wav")}));
    // Exactly 1 means that jobs were seen at work but no two of them at the same time.
    QCOMPARE(mostActive, 1);
    QCOMPARE(m_sound->plays, 3);
    QTRY_VERIFY(!model.isRunning());
}

void TestAppModel::missingYtdlpBlocksTheQueueUntilToolsAreInstalled()
{
    QVERIFY(QFile::remove(QDir(m_tools).filePath(QStringLiteral("yt-dlp"))));
    const QString input = makeInput(QStringLiteral("behind.wav"));
    QVERIFY(!input.isEmpty());
    // The inner scope ends the server before the link is used. What remains is a well-formed link
    // whose connection is refused, so the job fails without depending on a network.
    QString link;
    {
        const WebServer gone(m_work->path()); // a port nobody listens on once it is gone
        QVERIFY(gone.isRunning());
        link = gone.url(QStringLiteral("clip.mp4"));
    }
    AppModel model(m_locator.get());
    model.add(link);
    // A file needs no yt-dlp, yet this job waits as well: the queue keeps its order and does not
    // pass a job whose tool is missing.
    model.add(input);
    QVERIFY(model.showSetup());
    QCOMPARE(model.missingTools(), QList<Tool>{Tool::ytdlp()});
    QVERIFY(!model.isRunning());
    QTest::qWait(100); // the event loop gets its turn: still nothing may start
    QCOMPARE(model.jobs().at(0)->stage(), Stage::queued());
    QCOMPARE(model.jobs().at(1)->stage(), Stage::queued());

    QVERIFY(QFile::link(QStringLiteral("/usr/bin/yt-dlp"), QDir(m_tools).filePath(QStringLiteral("yt-dlp"))));
    // The checks after this call run without a turn of the event loop, so toolsInstalled has to
    // look for the tools, close the sheet and start the queue before it returns.
    model.toolsInstalled();
    QVERIFY(!model.showSetup());
    QVERIFY(model.missingTools().isEmpty());
    QVERIFY(model.isRunning());
    // The link fails (nobody listens), and the queue goes on with the file.
    QTRY_COMPARE_WITH_TIMEOUT(model.jobs().at(0)->stage().kind(), Stage::Kind::Failed, kLongWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(model.jobs().at(1)->stage(), Stage::done(), kLongWaitMs);
}

void TestAppModel::aNamedPipeFailsAtOnceAndTheQueueGoesOn()
{
    // ffprobe would block opening a pipe that nobody writes to, and every later job with it.
    const QString pipe = m_work->filePath(QStringLiteral("pipe.mp3"));
    // encodeName gives the path in the bytes the file system uses, which mkfifo needs because it
    // is not a Qt function.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const QString input = makeInput(QStringLiteral("tone.wav"));
    QVERIFY(!input.isEmpty());
    AppModel model(m_locator.get());
    model.setCompletionSound(m_sound);
    model.add(QList<QUrl>{QUrl::fromLocalFile(pipe), QUrl::fromLocalFile(input)});

    QTRY_COMPARE_WITH_TIMEOUT(model.jobs().at(1)->stage(), Stage::done(), kLongWaitMs);
    QCOMPARE(model.jobs().at(0)->stage(), Stage::failed(pipe + QStringLiteral(" is a named pipe, not a media file")));
    // The failed job plays nothing, the done one once.
    QCOMPARE(m_sound->plays, 1);
    // Only the second job has a folder here: a job that fails this early must not leave an empty
    // one behind.
    QCOMPARE(QDir(m_work->filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("tone")});
}

void TestAppModel::cancellingTheRunningJobStartsTheNext()
{
    const QString first = makeInput(QStringLiteral("first.mp3"), 30.0);
    const QString second = makeInput(QStringLiteral("second.wav"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QProcessEnvironment knobs;
    // Ten segments with 0.3 seconds each keep the transcribing step busy for about three seconds,
    // enough time to cancel in the middle.
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("10"));
    knobs.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("0.3"));
    // Declared before the model, which uses it through a pointer, and therefore destroyed after
    // it.
    const ToolLocator slow = locatorFor(m_tools, knobs);
    AppModel model(&slow);
    model.setCompletionSound(m_sound);
    model.add(QList<QUrl>{QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    const auto running = model.jobs().at(0);
    // A first segment proves that the transcribing tool is at work, so the cancel below has a live
    // process to end.
    QTRY_VERIFY_WITH_TIMEOUT(!TranscriptText::of(running->segments()).isEmpty(), kLongWaitMs);

    model.cancel(running);
    // A running job ends only after its task has reacted, so the stage is waited for. A waiting
    // job is cancelled within the call itself.
    QTRY_COMPARE_WITH_TIMEOUT(running->stage(), Stage::cancelled(), kLongWaitMs);
    // Ending the tool on request is not a failure, and the log must not present it as one.
    QVERIFY(!running->log().contains(QStringLiteral("ERROR: ")));
    QTRY_COMPARE_WITH_TIMEOUT(model.jobs().at(1)->stage(), Stage::done(), kLongWaitMs);
    QCOMPARE(m_sound->plays, 1);
    // The cancelled stage alone would not show whether the tool is gone, so the process list is
    // searched for the input's path as well.
    QCOMPARE(processesMentioning(first), QStringList());
}

void TestAppModel::cancellingAJobWhoseTaskHasNotBegunRunsNothing()
{
    const QString first = makeInput(QStringLiteral("first.wav"));
    const QString second = makeInput(QStringLiteral("second.wav"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    AppModel model(m_locator.get());
    model.add(first);
    const auto job = model.jobs().first();
    // The task exists but begins only from the event loop.
    QVERIFY(job->task());
    QVERIFY(model.isRunning());
    // No event loop has run since add(), so the stage changes at once, and the task is only marked
    // to stop.
    model.cancel(job);
    QCOMPARE(job->stage(), Stage::cancelled());
    QVERIFY(job->task()->stopRequested());

    // The cancelled task is still pending when this job is added. The queue has to get past it and
    // start the second job.
    model.add(second);
    QTRY_COMPARE_WITH_TIMEOUT(model.jobs().at(1)->stage(), Stage::done(), kLongWaitMs);
    // An empty log shows that no command ran for the cancelled job, and its stage must not have
    // changed when the task finally got its turn.
    QVERIFY(job->log().isEmpty());
    QCOMPARE(job->stage(), Stage::cancelled());
}

// A model that goes while its job transcribes (a test that failed half-way, the window
// closing) leaves no task behind to resume into it or into the locator it was given: the job
// has ended by the time the model is gone, and so has its tool.
void TestAppModel::destroyingTheModelEndsItsJobsFirst()
{
    // This test destroys its locator before it ends, so it makes its own and leaves m_locator
    // alone.
    const QString tools = m_work->filePath(QStringLiteral("slow"));
    QVERIFY(makeToolFolder(tools));
    QProcessEnvironment knobs;
    // A hundred segments at half a second each would take about 50 seconds, so the job is
    // certainly still transcribing when the model goes.
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("100"));
    knobs.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("0.5"));
    auto locator = std::make_unique<ToolLocator>(locatorFor(tools, knobs));
    const QString input = makeInput(QStringLiteral("long talk.wav"));
    QVERIFY(!input.isEmpty());
    auto model = std::make_unique<AppModel>(locator.get());
    model->add(QList<QUrl>{QUrl::fromLocalFile(input)});
    model->add(QList<QUrl>{QUrl::fromLocalFile(m_work->filePath(QStringLiteral("next.wav")))});
    // Copies of the shared pointers keep both jobs alive after the model is gone, so their final
    // stages can be read.
    const std::shared_ptr<Job> running = model->jobs().first();
    const std::shared_ptr<Job> next = model->jobs().last();
    QTRY_COMPARE_WITH_TIMEOUT(running->stage(), Stage::transcribing(), kLongWaitMs);

    // The order matters: the model holds a plain pointer to the locator and must go first. The
    // stage is compared without waiting, so the destructor itself has to end the running job.
    model.reset();
    locator.reset();
    QCOMPARE(running->stage(), Stage::cancelled());
    QVERIFY(processesMentioning(m_work->filePath(QStringLiteral("long talk"))).isEmpty());
    // Nothing resumes later, and the job after it never starts.
    QTest::qWait(100);
    QCOMPARE(running->stage(), Stage::cancelled());
    QCOMPARE(next->stage(), Stage::queued());
}

void TestAppModel::eachChangeNamesWhatChanged()
{
    using Changes = QList<AppModel::Changes>;
    const auto model = blockedModel();
    QSignalSpy spy(model.get(), &AppModel::changed);

    // The job goes in, is selected, and the queue finds its tools missing.
    model->add(QStringLiteral("/a.wav"));
    // The expected value is a list of four separate signals with one flag each, not one signal
    // with four flags. A change that merges or reorders them fails here.
    QCOMPARE(takeChanges(spy), (Changes{Change::JobsAppended, Change::Selection, Change::Tools, Change::ShowSetup}));
    const auto first = model->jobs().first();
    // The sheet was asked for once: a later add does not ask again.
    model->add(QStringLiteral("/b.wav"));
    // There is no Selection either, because the first job is still waiting and stays selected.
    QCOMPARE(takeChanges(spy), (Changes{Change::JobsAppended, Change::Tools}));
    model->setDetailTab(1);
    QCOMPARE(takeChanges(spy), Changes{Change::DetailTab});

    first->setStage(Stage::failed(QStringLiteral("x")));
    // A job reports its own stage through Job::changed. The model's signal covers only the list,
    // the selection and the state of the window, so it stays silent.
    QVERIFY(spy.isEmpty());
    model->retry(first);
    // Replacing a job is Jobs and not JobsAppended, since an entry in the middle of the list may
    // differ. The new job is selected, and the queue tries to start again, which checks the tools.
    QCOMPARE(takeChanges(spy), (Changes{Change::Jobs, Change::Selection, Change::Tools}));
    QCOMPARE(model->selectedJob(), model->jobs().first());

    model->remove(model->jobs().first());
    // Removing a job does not check the tools, so there is no third change.
    QCOMPARE(takeChanges(spy), (Changes{Change::Jobs, Change::Selection}));
    QCOMPARE(model->selectedJob(), model->jobs().last());

    // This is the last job in the list. Once it is cleared nothing is selected, and losing the
    // selection is reported like any other change of it.
    model->jobs().first()->setStage(Stage::done());
    model->clearFinished();
    QCOMPARE(takeChanges(spy), (Changes{Change::Jobs, Change::Selection}));
    QVERIFY(!model->selectedJob());
}

// Dismissed with "Later", the sheet stays away: the Tools button and the wait reason say
// what is missing from then on. Asked for, it still opens.
void TestAppModel::theSetupOpensByItselfOnce()
{
    const auto model = blockedModel();
    // The sheet opens even though no job has been added yet, and this uses up the one time it
    // opens by itself.
    model->checkTools(true);
    QVERIFY(model->showSetup());
    model->setShowSetup(false);
    model->add(QStringLiteral("/a.wav"));
    QVERIFY(!model->showSetup());
    // A local file needs the engine and ffmpeg but not yt-dlp. The lists are compared in order,
    // the engine first.
    QCOMPARE(model->missingToolsFor(*model->jobs().first()),
             (QList<Tool>{EngineRegistry::require(QStringLiteral("whisper")).tool(), Tool::ffmpeg()}));
    model->checkTools(true);
    // A link needs yt-dlp too, so one more tool is missing now. Even that does not bring the sheet
    // back.
    model->add(QStringLiteral("https://example.org/talk"));
    QVERIFY(!model->showSetup());
    model->setShowSetup(true);
    QVERIFY(model->showSetup());
}

void TestAppModel::jobStartsChangeNeitherTheListNorTheSelection_data()
{
    QTest::addColumn<int>("count");
    // Two sizes show that each start costs the same number of changes however long the list is.
    QTest::newRow("10 jobs") << 10;
    QTest::newRow("300 jobs") << 300;
}

// Each start checks the tools (one change, naming them); none of it may make the views read the
// job list or the selection again, which would cost every start as much as the list is long.
void TestAppModel::jobStartsChangeNeitherTheListNorTheSelection()
{
    QFETCH(int, count);
    QList<QUrl> files;
    // The files do not exist, so the jobs fail quickly and even 300 of them end within the time
    // allowed.
    for (int i = 0; i < count; ++i)
        files << QUrl::fromLocalFile(m_work->filePath(QStringLiteral("missing-%1.wav").arg(i)));
    AppModel model(m_locator.get());
    model.add(files);
    // The spy is set up after add(), so the changes made by adding are not counted. That leaves 9
    // changes for 10 jobs and 299 for 300.
    QSignalSpy spy(&model, &AppModel::changed);
    QTRY_VERIFY_WITH_TIMEOUT(model.jobs().last()->stage().isFinished(), kLongWaitMs);
    QTRY_VERIFY(!model.isRunning());

    const QList<AppModel::Changes> changes = takeChanges(spy);
    // The first job was started while it was added.
    QCOMPARE(changes.size(), count - 1);
    // The flags must equal Tools exactly. Jobs or Selection beside it would make the views read
    // everything again.
    for (const AppModel::Changes what : changes)
        QCOMPARE(what, AppModel::Changes(Change::Tools));
}

void TestAppModel::aFolderAddsItsMediaInItsPlaceInTheOrder()
{
    const QDir work(m_work->path());
    // The numbers in the names are compared as numbers: week 2 comes before week 10, although
    // plain text order would put "10" first.
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("lectures/week 10"))));
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("lectures/week 2"))));
    for (const char *name :
         {"lectures/week 10/b.mp3", "lectures/week 2/a.mp4", "lectures/notes.txt", "lectures/.x.mp3"}) {
        // Opening a file for writing creates it empty, so these are picked by name and not by
        // content. The text file and the hidden .x.mp3 must not become jobs.
        QFile file(work.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto model = blockedModel();
    model->add(QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/first.wav")),
                           QUrl::fromLocalFile(work.filePath(QStringLiteral("lectures"))),
                           QUrl::fromLocalFile(QStringLiteral("/last.wav"))});
    // The file after the folder waits for the folder's jobs.
    QCOMPARE(titles(*model), QStringList{QStringLiteral("first.wav")});
    QVERIFY(model->isAdding());
    // The folder is listed in the background, so its jobs and the file behind it arrive only after
    // the event loop has run.
    QTRY_VERIFY(!model->isAdding());
    QCOMPARE(titles(*model), (QStringList{QStringLiteral("first.wav"), QStringLiteral("a.mp4"), QStringLiteral("b.mp3"),
                                          QStringLiteral("last.wav")}));
    // A title is only the file's name. The full path shows that a.mp4 was found in the right
    // subfolder.
    QCOMPARE(model->jobs().at(1)->source().fileUrl().toLocalFile(),
             work.filePath(QStringLiteral("lectures/week 2/a.mp4")));
    QCOMPARE(model->selectedJob(), model->jobs().first());
}

void TestAppModel::aFolderWithoutMediaAddsNothingAndSaysSo()
{
    const QDir work(m_work->path());
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("papers"))));
    QFile file(work.filePath(QStringLiteral("papers/paper.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const auto model = blockedModel();
    QSignalSpy notices(model.get(), &AppModel::notice);
    model->add(work.filePath(QStringLiteral("papers")));
    QTRY_COMPARE(notices.size(), 1);
    // The notice names the folder alone, without the path that leads to it.
    QCOMPARE(notices.first().first().toString(), QStringLiteral("No video or audio files in \u201cpapers\u201d"));
    QVERIFY(model->jobs().isEmpty());
    QVERIFY(!model->isAdding());
}

void TestAppModel::aFolderLeavesOutTheOutputAndSaysWhatItCouldNotRead_data()
{
    // The output folder can come from the saved setting or from the options of one run. Listing a
    // folder must respect both.
    QTest::addColumn<bool>("runOption");
    QTest::newRow("the setting") << false;
    QTest::newRow("the run's own folder") << true;
}

// A folder that holds the output folder does not bring Quorvel's MP3s back as jobs, and a file
// it cannot read is said, not lost without a word.
void TestAppModel::aFolderLeavesOutTheOutputAndSaysWhatItCouldNotRead()
{
    QFETCH(bool, runOption);
    const QDir work(m_work->path());
    const QString library = work.filePath(QStringLiteral("library"));
    // odd.mp3 lies directly in the output folder and not in a job's own folder, so the whole
    // output folder has to be left out, not just the folders that look like results.
    for (const char *name : {"talk.mp4", "out/talk/talk.mp3", "out/talk/talk.txt", "out/odd.mp3"}) {
        const QString path = QDir(library).filePath(QString::fromLatin1(name));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A Latin-1 name, which cannot be named again as text.
    const int latin1 = ::open((QFile::encodeName(library) + "/caf\xe9.mp4").constData(), O_WRONLY | O_CREAT, 0644);
    // open() reports failure with a negative number, and zero is a valid descriptor.
    QVERIFY(latin1 >= 0);
    ::close(latin1);
    const QString output = QDir(library).filePath(QStringLiteral("out"));
    const QString setting = Settings::outputDirectory();
    const auto model = blockedModel();
    // Each row sets only one of the two. In the row with run options the setting still names the
    // folder from init(), which lies outside the library.
    if (runOption) {
        RunOptions options;
        options.outputDirectory = output;
        model->setRunOptions(options);
    } else {
        Settings::setOutputDirectory(output);
    }
    QSignalSpy notices(model.get(), &AppModel::notice);
    model->add(library);
    QTRY_VERIFY(!model->isAdding());
    // A comparison that fails leaves the function at once, so the setting is put back before the
    // first of them.
    Settings::setOutputDirectory(setting);
    ::unlink((QFile::encodeName(library) + "/caf\xe9.mp4").constData());

    QCOMPARE(titles(*model), QStringList{QStringLiteral("talk.mp4")});
    // One notice in all: the file that could not be read is reported, while the output folder is
    // left out silently because that is intended.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("1 file could not be read in \u201clibrary\u201d"));
    QDir(library).removeRecursively();
}

void TestAppModel::aLoneTildeListsTheHomeFolder()
{
    // The home folder is shared by all tests of the run, so this file is removed again below,
    // before any comparison can leave the function early.
    const QString talk = QDir::home().filePath(QStringLiteral("talk.mp3"));
    QFile file(talk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto model = blockedModel();
    model->add(QStringLiteral("~"));
    QTRY_VERIFY(!model->isAdding());
    QFile::remove(talk);
    QCOMPARE(model->jobs().size(), 1);
    QCOMPARE(model->jobs().first()->source().fileUrl().toLocalFile(), talk);
}

void TestAppModel::severalLinksAddOneJobEachInOrder()
{
    // Lines are judged one by one. The two links on one line are split at the blanks between them,
    // the path keeps its blank, and the two lines of plain words are dropped, which leaves three
    // jobs.
    const auto model = blockedModel();
    model->add(
        QStringLiteral("My lectures\nhttps://example.org/1  https://example.org/2\n\nnot a link\n/tmp/a talk.mp4\n"));
    QCOMPARE(model->jobs().size(), 3);
    QCOMPARE(model->jobs().at(0)->source().link(), QStringLiteral("https://example.org/1"));
    QCOMPARE(model->jobs().at(1)->source().link(), QStringLiteral("https://example.org/2"));
    QCOMPARE(model->jobs().at(2)->source().fileUrl().toLocalFile(), QStringLiteral("/tmp/a talk.mp4"));
    // A link may turn out to be a playlist, so its job starts with that question still open.
    QVERIFY(model->jobs().at(0)->looksForPlaylist());
    QCOMPARE(model->selectedJob(), model->jobs().first());

    // Without their scheme, one per line: one job per line, not one with a line break inside.
    QVERIFY(model->add(QStringLiteral("youtu.be/a\nyoutu.be/b\n")));
    QCOMPARE(model->jobs().size(), 5);
    QCOMPARE(model->jobs().at(3)->source().link(), QStringLiteral("https://youtu.be/a"));
    QCOMPARE(model->jobs().at(4)->source().link(), QStringLiteral("https://youtu.be/b"));
}

void TestAppModel::textThatIsNoLinkAddsNothingAndSaysSo_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << QStringLiteral("not a link at all");
    // One good link does not save a line that also holds a word: nothing is added, not even the
    // link.
    QTest::newRow("a link and a word") << QStringLiteral("https://example.org/a b");
    // Without a dot in its first part this looks like a relative path and not like a host, so it
    // gets no https in front.
    QTest::newRow("a dotless host") << QStringLiteral("lectures/2");
    // A text like this would be read as an option on the command line of a tool.
    QTest::newRow("leading dash") << QStringLiteral("-x");
}

void TestAppModel::textThatIsNoLinkAddsNothingAndSaysSo()
{
    QFETCH(QString, text);
    const auto model = blockedModel();
    QSignalSpy notices(model.get(), &AppModel::notice);
    // The added blanks and line break must not show up in the notice, which quotes the trimmed
    // text.
    QVERIFY(!model->add(QStringLiteral("  ") + text + QStringLiteral("\n")));
    QCOMPARE(model->jobs().size(), 0);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("\u201c%1\u201d is not a link or a file").arg(text));
}

void TestAppModel::waitingFileJobsLearnTheirLength()
{
    // ffprobe is there, whisper is not: the jobs wait, and learn their length meanwhile.
    const QString tools = m_work->filePath(QStringLiteral("probe-only"));
    QVERIFY(makeToolFolder(tools, false, false));
    const ToolLocator locator = locatorFor(tools);
    QList<QUrl> files;
    const double lengths[] = {1.0, 2.0, 3.0, 4.0, 5.0};
    for (const double seconds : lengths) {
        // A whole number in a double is written without decimals, so the files are called 1.wav to
        // 5.wav.
        const QString input = makeInput(QStringLiteral("%1.wav").arg(seconds), seconds);
        QVERIFY(!input.isEmpty());
        files << QUrl::fromLocalFile(input);
    }
    // A file that cannot be probed must still be counted off, or durationsPending() would never
    // reach zero. Its length stays unknown.
    files << QUrl::fromLocalFile(m_work->filePath(QStringLiteral("missing.wav")));
    AppModel model(&locator);
    model.add(files);
    QTRY_COMPARE_WITH_TIMEOUT(model.durationsPending(), 0, kLongWaitMs);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(model.jobs().at(i)->mediaSeconds());
        // An encoded file may differ slightly from the length asked for, so a tenth of a second is
        // allowed.
        QVERIFY(qAbs(*model.jobs().at(i)->mediaSeconds() - lengths[i]) < 0.1);
    }
    QCOMPARE(model.jobs().last()->mediaSeconds(), std::nullopt);
    QCOMPARE(model.waitingCount(), 6);
    // No job has been done yet, so there is no measured speed to estimate from, even though five
    // of the lengths are known.
    QCOMPARE(model.secondsLeft(), std::nullopt);
}

// ffprobe blocks forever opening a pipe no one writes to: as many pipes as there are probe
// slots would keep every later file from learning its length.
void TestAppModel::namedPipesDoNotHoldTheProber()
{
    const QString tools = m_work->filePath(QStringLiteral("probe-only"));
    QVERIFY(makeToolFolder(tools, false, false));
    const ToolLocator locator = locatorFor(tools);
    QList<QUrl> files;
    // There are as many pipes as there are probe slots, and they come first. If each of them held
    // its slot, the real file behind them would never get its turn.
    for (int i = 0; i < DurationProber::kConcurrent; ++i) {
        const QString pipe = m_work->filePath(QStringLiteral("pipe %1.wav").arg(i));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        files << QUrl::fromLocalFile(pipe);
    }
    const QString input = makeInput(QStringLiteral("after the pipes.wav"), 2.0);
    QVERIFY(!input.isEmpty());
    files << QUrl::fromLocalFile(input);
    AppModel model(&locator);
    model.add(files);
    // A quarter of the usual time is enough when nothing blocks, and a prober that hangs is
    // noticed sooner.
    QTRY_COMPARE_WITH_TIMEOUT(model.durationsPending(), 0, kLongWaitMs / 4);
    QVERIFY(model.jobs().last()->mediaSeconds());
    QVERIFY(qAbs(*model.jobs().last()->mediaSeconds() - 2.0) < 0.1);
    // The count could also reach zero with a probe still stuck on a pipe, so the process list is
    // checked too.
    QVERIFY(processesMentioning(m_work->filePath(QStringLiteral("pipe"))).isEmpty());
}

void TestAppModel::doneJobsGiveTheEstimate()
{
    // Whisper takes about a second per job: two segments, half a second each.
    const QString tools = m_work->filePath(QStringLiteral("slow"));
    QVERIFY(makeToolFolder(tools));
    QProcessEnvironment knobs;
    knobs.insert(QStringLiteral("WHISPER_STANDIN_SEGMENTS"), QStringLiteral("2"));
    knobs.insert(QStringLiteral("WHISPER_STANDIN_DELAY"), QStringLiteral("0.5"));
    const ToolLocator locator = locatorFor(tools, knobs);
    QList<QUrl> files;
    for (const QString &name : {QStringLiteral("one.wav"), QStringLiteral("two.wav"), QStringLiteral("three.wav")}) {
        const QString input = makeInput(name, 4.0);
        QVERIFY(!input.isEmpty());
        files << QUrl::fromLocalFile(input);
    }
    AppModel model(&locator);
    model.add(files);
    // The estimate needs the time that a finished job took, so there is none right after adding.
    QCOMPARE(model.secondsLeft(), std::nullopt);
    const auto first = model.jobs().first();
    QTRY_COMPARE_WITH_TIMEOUT(first->stage(), Stage::done(), kLongWaitMs);
    QVERIFY(first->mediaSeconds());
    QVERIFY(qAbs(*first->mediaSeconds() - 4.0) < 0.1);
    QVERIFY(first->workSeconds());
    // At least the stand-in's own sleeps.
    QVERIFY(*first->workSeconds() >= 1.0);
    // Two jobs are still to be done at this point. How long they take depends on the machine, so
    // only the sign of the estimate is checked.
    const std::optional<double> left = model.secondsLeft();
    QVERIFY(left);
    QVERIFY(*left > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!model.isRunning() && model.waitingCount() == 0, kLongWaitMs);
    // With nothing left to do the estimate is a known zero, which is not the same as the missing
    // value at the start.
    QCOMPARE(model.secondsLeft(), std::optional<double>(0));
}

void TestAppModel::aPlaylistBecomesOneJobPerEntryInPlace()
{
    const QString served = m_work->filePath(QStringLiteral("site"));
    QVERIFY(makePlaylistPage(served, QStringLiteral("lectures.html"), QStringLiteral("Lectures"),
                             {QStringLiteral("part 1.mp3"), QStringLiteral("part 2.mp3")}, 1.0));
    // Declared before the model, so the server is still there while the model and its jobs are
    // being destroyed.
    const WebServer server(served);
    QVERIFY(server.isRunning());

    AppModel model(m_locator.get());
    // The missing files on both sides mark the position: the entries must appear between them,
    // where the link stood, and not at the end.
    model.add(QList<QUrl>{QUrl::fromLocalFile(m_work->filePath(QStringLiteral("missing-before.wav")))});
    model.add(server.url(QStringLiteral("lectures.html")));
    model.add(QList<QUrl>{QUrl::fromLocalFile(m_work->filePath(QStringLiteral("missing-after.wav")))});
    // Three jobs become four, since the link's own job is replaced by two entries. The size cannot
    // be 4 before the playlist has been read.
    QTRY_COMPARE_WITH_TIMEOUT(model.jobs().size(), 4, kLongWaitMs);
    QCOMPARE(model.jobs().at(0)->title(), QStringLiteral("missing-before.wav"));
    QCOMPARE(model.jobs().at(3)->title(), QStringLiteral("missing-after.wav"));
    const auto one = model.jobs().at(1);
    const auto two = model.jobs().at(2);
    // The blank in the file name is escaped in the link, as a URL requires.
    QCOMPARE(one->source().link(), server.url(QStringLiteral("part%201.mp3")));
    QCOMPARE(two->source().link(), server.url(QStringLiteral("part%202.mp3")));
    QCOMPARE(one->title(), QStringLiteral("Lectures (1)"));
    QCOMPARE(two->title(), QStringLiteral("Lectures (2)"));
    // An entry is already the result of a lookup. Looking again would cost a further call of
    // yt-dlp for each entry.
    QVERIFY(!one->looksForPlaylist());

    // Both conditions are needed: the queue must be idle, and no job may still be waiting for its
    // turn.
    QTRY_VERIFY_WITH_TIMEOUT(!model.isRunning() && model.waitingCount() == 0, kLongWaitMs);
    QVERIFY2(one->stage() == Stage::done(), qPrintable(one->log()));
    QVERIFY2(two->stage() == Stage::done(), qPrintable(two->log()));
    // Each entry fetched its own file, and only that one.
    QVERIFY(one->mp3() && two->mp3() && *one->mp3() != *two->mp3());
    QCOMPARE(model.jobs().size(), 4);
}

void TestAppModel::aSingleMediaLinkStaysOneJob()
{
    const QString served = m_work->filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(served));
    QVERIFY(makeAudio(QDir(served).filePath(QStringLiteral("talk.mp3")), 1.0));
    const WebServer server(served);
    QVERIFY(server.isRunning());
    AppModel model(m_locator.get());
    model.add(server.url(QStringLiteral("talk.mp3")));
    // The pointer is kept so that the end of the test can tell the same job from a new one put in
    // its place.
    const auto job = model.jobs().first();
    QTRY_VERIFY_WITH_TIMEOUT(job->stage().isFinished(), kLongWaitMs);
    QVERIFY2(job->stage() == Stage::done(), qPrintable(job->log()));
    QCOMPARE(model.jobs().size(), 1);
    QCOMPARE(model.jobs().first(), job);
    // The log shows that the link was really checked for a playlist. The job stayed single because
    // of the answer and not because the check was left out.
    QVERIFY(job->log().contains(QStringLiteral("$ yt-dlp --flat-playlist ")));
}

QTEST_GUILESS_MAIN(TestAppModel)
#include "tst_appmodel.moc"

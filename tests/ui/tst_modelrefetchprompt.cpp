// SPDX-License-Identifier: MIT
#include "ggmlfiles.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "pipeline/modelstore.h"
#include "pipeline/whispercppmodels.h"
#include "pipelinefixture.h"
#include "settings/settings.h"
#include "testfiles.h"
#include "testpaths.h"
#include "ui/modelrefetchprompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace PipelineFixture;

namespace {

// The test runs a job against a model file cut one byte short and follows the question box that
// its failure raises, once for each of its two buttons. The box is found from outside, among the
// visible top-level widgets, and clicked like a user would. Agreeing must drop the file and put a
// fetching job in the old one's place; refusing must leave both as they were. The environment is
// set first, because the model path and the job's fetch depend on it.
constexpr double kMediaSeconds = 2.0;

// Null stands for "not up yet" as well as "closed again", since a hidden box is passed over. That
// lets the test poll this one function for both moments.
QMessageBox *question()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *box = qobject_cast<QMessageBox *>(widget);
            box && box->objectName() == QLatin1String("modelRefetch") && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

class TestModelRefetchPrompt final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aDamagedModelIsFetchedAgainWhenTheUserSaysSo_data();
    void aDamagedModelIsFetchedAgainWhenTheUserSaysSo();

private:
    QTemporaryDir m_home;
};

void TestModelRefetchPrompt::initTestCase()
{
    QVERIFY(m_home.isValid());
    isolateHomeAndSettings(m_home.path(), QStringLiteral("tst_modelrefetchprompt"));
    // The data and cache folders go under the temporary home too, so the damaged model is not
    // written among the user's own. They stay the same for both data rows, which is why each row
    // writes the model file anew.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("cache"))));
    // Nothing listens there: the fetch again is asked for and fails at once, offline.
    qputenv("QUORVEL_MODEL_URL", "http://127.0.0.1:1");
    Settings::registerDefaults();
}

void TestModelRefetchPrompt::aDamagedModelIsFetchedAgainWhenTheUserSaysSo_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("fetch again") << QStringLiteral("fetchAgain");
    QTest::newRow("not now") << QStringLiteral("notNow");
}

void TestModelRefetchPrompt::aDamagedModelIsFetchedAgainWhenTheUserSaysSo()
{
    QFETCH(QString, button);
    const bool fetch = button == QLatin1String("fetchAgain");
    const QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString tools = work.filePath(QStringLiteral("tools"));
    QVERIFY(makeToolFolder(tools, true, false));
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("whisper-cli")), QDir(tools).filePath("whisper-cli")));
    Settings::setEngine(QStringLiteral("whisper-cpp"));
    Settings::setWhisperModel(QStringLiteral("tiny"));
    Settings::setOutputDirectory(work.filePath(QStringLiteral("out")));
    const QString model = ModelStore::path(ModelStore::folder(), *WhisperCppModels::forModel(QStringLiteral("tiny")));
    QVERIFY(GgmlFiles::writeWholeModel(model));
    // The same bytes less the last one: the eleventh tensor is cut, so the box counts 10 of 11.
    QVERIFY(TestFiles::writeFile(model, GgmlFiles::wholeModel().chopped(1)));
    const QString input = work.filePath(QStringLiteral("talk.wav"));
    QVERIFY(makeAudio(input, kMediaSeconds));

    const ToolLocator locator = locatorFor(tools);
    AppModel appModel(&locator);
    QWidget window;
    window.show();
    // Created before the job is added, so that it is there when the job fails.
    new ModelRefetchPrompt(&appModel, &window);
    appModel.add(QList<QUrl>{QUrl::fromLocalFile(input)});
    // Holding the pointer keeps the first job alive after it leaves the list, so the later
    // comparison is between two live jobs.
    const std::shared_ptr<Job> failed = appModel.jobs().first();
    QTRY_VERIFY_WITH_TIMEOUT(question(), kLongWaitMs);
    QCOMPARE(failed->stage().kind(), Stage::Kind::Failed);
    QMessageBox *box = question();
    QCOMPARE(box->informativeText(), QStringLiteral("The model file ggml-tiny.bin is incomplete (it holds 10 of its 11 "
                                                    "tensors); Quorvel will fetch it again"));
    QCOMPARE(box->defaultButton()->objectName(), QStringLiteral("fetchAgain"));
    QTest::mouseClick(box->findChild<QPushButton *>(button), Qt::LeftButton);
    QTRY_VERIFY(!question());

    // No wait here: an agreed removal has to be done by the time the box is closed.
    QCOMPARE(QFile::exists(model), !fetch);
    if (!fetch) {
        QCOMPARE(appModel.jobs(), QList<std::shared_ptr<Job>>{failed});
        return;
    }
    // The job again, in its place: this time it fetches the model (and finds no server).
    QCOMPARE(appModel.jobs().size(), 1);
    const std::shared_ptr<Job> again = appModel.jobs().first();
    QVERIFY(again != failed);
    QTRY_VERIFY_WITH_TIMEOUT(again->stage().isFinished(), kLongWaitMs);
    QVERIFY2(again->log().contains(QStringLiteral("Fetching ")), qPrintable(again->log()));
    // This failure comes from the fetch and not from a damaged file, so no second question may
    // follow.
    QVERIFY(!again->damagedModel());
    QVERIFY(!question());
}

QTEST_MAIN(TestModelRefetchPrompt)
#include "tst_modelrefetchprompt.moc"

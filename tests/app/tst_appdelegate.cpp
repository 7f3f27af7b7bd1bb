// SPDX-License-Identifier: MIT
#include "app/appdelegate.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "tools/toollocator.h"

#include <QProcessEnvironment>
#include <QTest>

// No tools anywhere: added jobs stay queued, so the test sees exactly what was added.
class TestAppDelegate final : public QObject
{
    Q_OBJECT

private slots:
    void filesBeforeAttachWaitAndArriveInOrder();
    void filesAfterAttachGoStraightToTheModel();
    void secondAttachOnlyReplacesTheModel();

private:
    static QList<QUrl> fileUrls(const AppModel &model);

    // Built from an empty string list and an empty environment. The models get its address; as a
    // member it outlives them, since they are locals of the test functions.
    const ToolLocator m_locator{QStringList(), QProcessEnvironment()};
};

// Reads a model's jobs back as URLs in job order, so one comparison covers which files arrived,
// how many and in what order.
QList<QUrl> TestAppDelegate::fileUrls(const AppModel &model)
{
    QList<QUrl> urls;
    for (const auto &job : model.jobs())
        urls.append(job->source().fileUrl());
    return urls;
}

void TestAppDelegate::filesBeforeAttachWaitAndArriveInOrder()
{
    AppDelegate delegate;
    AppModel model(&m_locator);
    // "b" comes before "a", so sorting by name on the way would fail the comparisons below.
    const QList<QUrl> first = {QUrl::fromLocalFile(QStringLiteral("/media/b.mp4")),
                               QUrl::fromLocalFile(QStringLiteral("/media/a.mp4"))};
    // The model is expected to make a job of this name too: nothing filters by suffix before that.
    const QList<QUrl> second = {QUrl::fromLocalFile(QStringLiteral("/media/not a media file.txt"))};

    delegate.open(first);
    delegate.open(second);
    QCOMPARE(delegate.pending(), first + second);
    QVERIFY(model.jobs().isEmpty());

    delegate.attach(&model);
    QVERIFY(delegate.pending().isEmpty());
    QCOMPARE(fileUrls(model), first + second);
    // The first job of the first batch ends up selected, not the last one added.
    QCOMPARE(model.selection(), model.jobs().first()->id());
}

void TestAppDelegate::filesAfterAttachGoStraightToTheModel()
{
    AppDelegate delegate;
    AppModel model(&m_locator);
    delegate.attach(&model);
    const QUrl first = QUrl::fromLocalFile(QStringLiteral("/media/one.mkv"));
    const QUrl later = QUrl::fromLocalFile(QStringLiteral("/media/two.mkv"));

    delegate.open({first});
    delegate.open({later});
    QVERIFY(delegate.pending().isEmpty());
    QCOMPARE(fileUrls(model), (QList<QUrl>{first, later}));
}

void TestAppDelegate::secondAttachOnlyReplacesTheModel()
{
    AppDelegate delegate;
    AppModel first(&m_locator);
    AppModel second(&m_locator);
    delegate.open({QUrl::fromLocalFile(QStringLiteral("/media/one.wav"))});
    delegate.attach(&first);
    delegate.attach(&second);
    // The waiting file went to the first model when that was attached. The second attach finds
    // nothing pending and must not move or repeat the job.
    QCOMPARE(first.jobs().size(), 1);
    QVERIFY(second.jobs().isEmpty());

    delegate.open({QUrl::fromLocalFile(QStringLiteral("/media/two.wav"))});
    // Still one: from the second attach on, files go to the second model alone.
    QCOMPARE(first.jobs().size(), 1);
    QCOMPARE(second.jobs().size(), 1);
}

QTEST_GUILESS_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"

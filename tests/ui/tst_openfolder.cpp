// SPDX-License-Identifier: MIT
#include "job/job.h"
#include "privatebus.h"
#include "ui/openfolder.h"
#include "uifixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The fake has to own exactly this bus name and object path, since file managers are addressed by
// both.
const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kPath = QStringLiteral("/org/freedesktop/FileManager1");

// What a row sets up: a manager that records, one that replies with an error, a bus without the
// service, or a client that never connected.
enum class Answer { Shows, Fails, Absent, NoBus };

} // namespace

// Needed for QTest::addColumn and QFETCH to carry the enum. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Answer)

// A file manager on a private bus: records what it was asked to show, or refuses.
class FakeFileManager final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
    Q_DISABLE_COPY_MOVE(FakeFileManager)

public:
    explicit FakeFileManager(bool fail)
        : m_fail(fail)
    {
    }

    QStringList shown;
    QString startupId;

public slots:
    // ExportAllSlots turns the slot's name and argument types into the D-Bus method, so renaming
    // it or changing its parameters breaks the call.
    void ShowItems(const QStringList &uris, const QString &startup)
    {
        // Returning before anything is recorded keeps shown empty for a refused call, which the
        // test relies on.
        if (m_fail) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("cannot show that"));
            return;
        }
        // Appends, so a second call would show as an extra entry.
        shown << uris;
        startupId = startup;
    }

private:
    bool m_fail;
};

class TestOpenFolder final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wording();
    void showInFolder_data();
    void showInFolder();
    void jobPicksItsFirstFile();

private:
    PrivateBus m_bus;
};

// Runs once, before the other tests. A failure here keeps them from running, so none goes on
// without the bus.
void TestOpenFolder::initTestCase()
{
    // A bus of the test's own: nothing reaches the desktop's file manager.
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestOpenFolder::wording()
{
#ifdef Q_OS_MACOS
    QCOMPARE(showInFolderText(), QStringLiteral("Show in Finder"));
#else
    QCOMPARE(showInFolderText(), QStringLiteral("Show in Folder"));
#endif
}

void TestOpenFolder::showInFolder_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("file manager shows the file") << Answer::Shows;
    QTest::newRow("file manager refuses") << Answer::Fails;
    QTest::newRow("no file manager") << Answer::Absent;
    QTest::newRow("no bus") << Answer::NoBus;
}

// Prepares the bus as the row says, makes one call, then checks that either the manager was asked
// or the folder was opened, never both.
void TestOpenFolder::showInFolder()
{
    QFETCH(Answer, answer);
    UiFixture fixture;
    const QString folder = fixture.path(QStringLiteral("out/talk"));
    const QUrl file = QUrl::fromLocalFile(folder + QStringLiteral("/talk 1.txt"));

    // Qt keeps connections by name, so the row's tag keeps one row from getting another's
    // connection.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QDBusConnection service = QDBusConnection::connectToBus(m_bus.address(), name + QStringLiteral(" service"));
    QDBusConnection client = answer == Answer::NoBus
                                 ? QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                                 name + QStringLiteral(" client"))
                                 : QDBusConnection::connectToBus(m_bus.address(), name + QStringLiteral(" client"));
    QVERIFY(service.isConnected());
    QCOMPARE(client.isConnected(), answer != Answer::NoBus);
    FakeFileManager manager(answer == Answer::Fails);
    // In the Absent row the service connection is open but claims no name, so the bus has nobody
    // to pass the call to.
    if (answer == Answer::Shows || answer == Answer::Fails) {
        // The object is registered before the name, so whoever finds the name also finds the
        // object.
        QVERIFY(service.registerObject(kPath, &manager, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(kService));
    }

    ::showInFolder(file, client);
    if (answer == Answer::Shows) {
        // The fake's slot runs in this thread, only while events are processed, hence the retrying
        // macro. The URI is percent-encoded: "talk 1.txt" ends as "talk%201.txt".
        QTRY_COMPARE(manager.shown, QStringList{file.toString(QUrl::FullyEncoded)});
        QCOMPARE(manager.startupId, QString());
        // An answer is not followed by opening the folder as well.
        QTest::qWait(200);
        QCOMPARE(fixture.urls.opened, QList<QUrl>());
    } else {
        // The folder is opened instead, made first if it went missing.
        QTRY_COMPARE(fixture.urls.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
        QVERIFY(QDir(folder).exists());
        QCOMPARE(manager.shown, QStringList());
    }

    service.unregisterService(kService);
    service.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(name + QStringLiteral(" service"));
    QDBusConnection::disconnectFromBus(name + QStringLiteral(" client"));
}

void TestOpenFolder::jobPicksItsFirstFile()
{
    // Without a session bus the job's file falls back to its folder; a job without files opens
    // its folder; a job without an output folder does nothing.
    UiFixture fixture;
    const auto job = fixture.addFile(QStringLiteral("talk.mov"));
    showJobInFolder(*job);
    QCOMPARE(fixture.urls.opened, QList<QUrl>());

    const QString folder = fixture.path(QStringLiteral("out"));
    job->setOutputDir(QUrl::fromLocalFile(folder));
    showJobInFolder(*job);
    // Compared without waiting: for a job without files the folder is opened within the call
    // itself.
    QCOMPARE(fixture.urls.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});

    QDir().mkpath(folder);
    QFile mp3(folder + QStringLiteral("/talk.mp3"));
    QVERIFY(mp3.open(QIODevice::WriteOnly));
    mp3.close();
    job->setMp3(QUrl::fromLocalFile(mp3.fileName()));
    // A transcript that is not there (yet) is passed over for the MP3 that is.
    job->addOutput(OutputFile{QStringLiteral("txt"), QUrl::fromLocalFile(folder + QStringLiteral("/talk.txt"))});
    // The same folder is expected again, so a leftover entry could pass for a new one.
    fixture.urls.opened.clear();
    showJobInFolder(*job);
    QTRY_COMPARE(fixture.urls.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

// Makes a QApplication, which the widget fixture needs.
QTEST_MAIN(TestOpenFolder)
#include "tst_openfolder.moc"

// SPDX-License-Identifier: MIT
#include "app/desktopstatus.h"
#include "app/launcherentry.h"
#include "app/quorvelapp.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "privatebus.h"
#include "uifixture.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// What one Notify call asked for.
struct Shown
{
    QString application;
    // The id of an earlier notification to take the place of; 0 asks for a new one.
    uint replaces = 0;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
};

} // namespace

// A notification server on a private bus: records what it is asked to show.
class FakeNotifications final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_DISABLE_COPY_MOVE(FakeNotifications)

public:
    explicit FakeNotifications(QStringList capabilities)
        : m_capabilities(std::move(capabilities))
    {
    }

    QList<Shown> shown;

public slots:
    // The name and the parameter types are the D-Bus interface: Qt exports this slot as the method
    // Notify and derives its signature from them, so changing a type here makes a caller's message
    // no longer fit.
    uint Notify(const QString &application, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(icon);
        Q_UNUSED(timeout);
        shown.append({application, replaces, summary, body, actions, hints});
        // A replacement keeps the id it names; a new notification gets the number of calls so far,
        // which is at least 1, as 0 means "none". In openSelectsTheJob the three calls are
        // answered with 1, 1 and 3.
        return replaces != 0 ? replaces : uint(shown.size());
    }

    // Also called over the bus. With "body-markup" in the list the tests expect an escaped body,
    // without it the plain text.
    QStringList GetCapabilities() { return m_capabilities; }

private:
    QStringList m_capabilities;
};

// Listens to the launcher entry's signal, as a dock does.
class LauncherListener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LauncherListener)

public:
    LauncherListener() = default;

    QStringList uris;
    QList<QVariantMap> updates;

public slots:
    // The parameters mirror the signal's arguments, a string and a map of variants. Both lists
    // grow by one for each signal, so an index means the same update in both.
    void update(const QString &uri, const QVariantMap &properties)
    {
        uris.append(uri);
        updates.append(properties);
    }
};

class TestDesktopStatus final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowTitle_data();
    void windowTitle();
    void titleFollowsTheRunningJob();
    void notifiesWhenAJobEndsAway_data();
    void notifiesWhenAJobEndsAway();
    void openSelectsTheJob_data();
    void openSelectsTheJob();
    void launcherShowsProgressAndWaitingJobs();

private:
    // Two connections to the private bus, for the service side and Quorvel's side.
    QDBusConnection connect(const QString &name);

    // Started once and shared by all cases; what keeps the cases apart is that each opens
    // connections of its own.
    PrivateBus m_bus;
    // The names connect() has handed out since the last cleanup(), which closes them.
    QStringList m_connections;
};

void TestDesktopStatus::initTestCase()
{
    QuorvelApp::setApplicationNames();
    // A bus of the test's own: nothing reaches the desktop's notifications or dock.
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// QTest calls this after each data row too, not just after each function, so the next row can
// register the notification service's name afresh.
void TestDesktopStatus::cleanup()
{
    // Each case's fakes leave the bus with their connections, names and all.
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_connections.clear();
}

// Qt keeps bus connections by name for the whole process, and asking for a name in use gives back
// the old connection. Function, row and purpose together keep them distinct, as in
// "openSelectsTheJob another action service". A function without rows has a null tag, which just
// leaves two spaces in a row.
QDBusConnection TestDesktopStatus::connect(const QString &name)
{
    const QString unique = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(' ')
                           + QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char(' ') + name;
    m_connections.append(unique);
    return QDBusConnection::connectToBus(m_bus.address(), unique);
}

void TestDesktopStatus::windowTitle_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<std::optional<double>>("progress");
    QTest::addColumn<QString>("expected");

    // The percentage is cut, not rounded: 0.456 gives 45, not 46.
    QTest::newRow("running") << "talk.mp4" << std::optional<double>(0.456)
                             << QStringLiteral("45% \u2013 talk.mp4 \u2013 Quorvel");
    // Without a value the percentage goes together with its dash, while a value of 0.0, as two
    // rows below, still shows "0%".
    QTest::newRow("no progress yet") << "talk.mp4" << std::optional<double>()
                                     << QStringLiteral("talk.mp4 \u2013 Quorvel");
    QTest::newRow("finished") << "talk.mp4" << std::optional<double>(1.0)
                              << QStringLiteral("100% \u2013 talk.mp4 \u2013 Quorvel");
    // The line break in the job's name becomes a space, so the title stays on one line.
    QTest::newRow("a title over lines") << "Talk\nPart 2" << std::optional<double>(0.0)
                                        << QStringLiteral("0% \u2013 Talk Part 2 \u2013 Quorvel");
    // An empty job name means nothing runs, and the progress given with it is ignored.
    QTest::newRow("nothing running") << QString() << std::optional<double>(0.5) << QStringLiteral("Quorvel");
}

void TestDesktopStatus::windowTitle()
{
    QFETCH(QString, job);
    QFETCH(std::optional<double>, progress);
    QFETCH(QString, expected);
    QCOMPARE(DesktopStatus::windowTitle(job, progress), expected);
}

void TestDesktopStatus::titleFollowsTheRunningJob()
{
    UiFixture fixture;
    QWidget window;
    const auto job = fixture.addFile(QStringLiteral("talk.mp4"));
    // Declared after the fixture and the window, so it is destroyed before the two objects it was
    // given pointers to.
    DesktopStatus status(&fixture.model, &window, connect(QStringLiteral("app")));
    // Compared without waiting: the title is set by the time the constructor returns, and a job
    // that is only queued does not appear in it.
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel"));

    job->setStage(Stage::transcribing());
    // From here on the title may follow the job a little later, so the comparisons run the event
    // loop until it fits or the time is up.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("talk.mp4 \u2013 Quorvel"));
    job->setProgress(0.456);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("45% \u2013 talk.mp4 \u2013 Quorvel"));
    job->setStage(Stage::done());
    // A finished job leaves the title at once with its percentage; it does not stay there at 100%.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Quorvel"));
}

void TestDesktopStatus::notifiesWhenAJobEndsAway_data()
{
    QTest::addColumn<Stage>("end");
    QTest::addColumn<bool>("windowActive");
    QTest::addColumn<bool>("markup");
    // An empty summary in a row means that no notification may appear.
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");

    // The body follows from the seconds the test sets: 120 s of media is 2:00, 30 s of work is
    // 0:30, and 120 / 30 gives 4.0 times real time.
    QTest::newRow("done") << Stage::done() << false << true << "Done: talk.mp4"
                          << QStringLiteral("2:00 of audio in 0:30 \u00b7 4.0\u00d7 real time");
    // A server that announces markup would read the angle brackets as tags, so the error text has
    // to arrive escaped.
    QTest::newRow("failed") << Stage::failed(QStringLiteral("ffmpeg: <no audio> & more")) << false << true
                            << "Failed: talk.mp4"
                            << "ffmpeg: &lt;no audio&gt; &amp; more";
    // The same kind of text for a server without markup: escaping it here would show the user the
    // entities themselves.
    QTest::newRow("failed, plain-text server")
        << Stage::failed(QStringLiteral("<no audio>")) << false << false << "Failed: talk.mp4"
        << "<no audio>";
    QTest::newRow("cancelled") << Stage::cancelled() << false << true << QString() << QString();
    QTest::newRow("done in the active window") << Stage::done() << true << true << QString() << QString();
    // The test looks for "dialog" in this tag to decide which window to activate. Without that
    // word the row would only repeat the one above.
    QTest::newRow("done under an active dialog") << Stage::done() << true << true << QString() << QString();
}

void TestDesktopStatus::notifiesWhenAJobEndsAway()
{
    QFETCH(Stage, end);
    QFETCH(bool, windowActive);
    QFETCH(bool, markup);
    QFETCH(QString, summary);
    QFETCH(QString, body);

    UiFixture fixture;
    QDBusConnection service = connect(QStringLiteral("service"));
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    if (markup)
        capabilities << QStringLiteral("body-markup");
    FakeNotifications server(capabilities);
    // The object goes on the connection before the service name does, so whoever sees the name can
    // already call it.
    QVERIFY(service.registerObject(kNotificationsPath, &server, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(kNotifications));

    QWidget window;
    // A dialog of the window's own, such as the setup sheet, may hold the focus instead.
    QWidget dialog(&window, Qt::Dialog);
    QWidget *active = QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("dialog")) ? &dialog
                                                                                                     : &window;
    if (windowActive) {
        window.show();
        active->show();
        active->activateWindow();
        // Activation is asynchronous. If the job ended before the window system had made the
        // window active, the user would count as away and a notification would be in order.
        QVERIFY(QTest::qWaitForWindowActive(active));
    }
    const auto job = fixture.addFile(QStringLiteral("talk.mp4"));
    // Made only after the server has its name on the bus, so the server is there to be asked from
    // the start.
    DesktopStatus status(&fixture.model, &window, connect(QStringLiteral("app")));
    job->setStage(Stage::transcribing());
    // Both times are set before the stage ends the job, since the notification's body is made from
    // them.
    job->setMediaSeconds(120);
    job->setWorkSeconds(30);
    job->setStage(end);

    if (summary.isEmpty()) {
        // That nothing comes can only be seen by waiting: a notification sent by mistake has this
        // long to cross the bus.
        QTest::qWait(200);
        QCOMPARE(server.shown.size(), 0);
    } else {
        QTRY_COMPARE(server.shown.size(), 1);
        const Shown &shown = server.shown.first();
        QCOMPARE(shown.application, QStringLiteral("Quorvel"));
        QCOMPARE(shown.summary, summary);
        QCOMPARE(shown.body, body);
        // The list is flat, pairs of an action's id and its label. "default" is what a server
        // reports for a click on the notification itself, "open" belongs to the button.
        QCOMPARE(shown.actions, (QStringList{"default", "Open", "open", "Open"}));
        // The name of the desktop file without its suffix, by which a server can tell which
        // application is speaking.
        QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("quorvel"));
    }
}

void TestDesktopStatus::openSelectsTheJob_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the Open button") << "open" << true;
    QTest::newRow("a click on the notification") << "default" << true;
    QTest::newRow("another action") << "dismiss" << false;
}

void TestDesktopStatus::openSelectsTheJob()
{
    QFETCH(QString, action);
    QFETCH(bool, opens);

    UiFixture fixture;
    QDBusConnection service = connect(QStringLiteral("service"));
    FakeNotifications server({QStringLiteral("actions")});
    QVERIFY(service.registerObject(kNotificationsPath, &server, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(kNotifications));
    QWidget window;
    const auto first = fixture.addFile(QStringLiteral("one.mp4"));
    const auto second = fixture.addFile(QStringLiteral("two.mp4"));
    // The selection starts on the second job while the notification opened below is about the
    // first, so a change of selection shows.
    fixture.model.setSelection(second->id());
    DesktopStatus status(&fixture.model, &window, connect(QStringLiteral("app")));
    QSignalSpy openRequested(&status, &DesktopStatus::openRequested);

    // Two ending at once make one notification, of the later.
    first->setStage(Stage::done());
    // The event loop does not run between the two changes, so both are there before anything is
    // sent.
    second->setStage(Stage::done());
    QTRY_COMPARE(server.shown.size(), 1);
    QCOMPARE(server.shown.at(0).summary, QStringLiteral("Done: two.mp4"));
    QCOMPARE(server.shown.at(0).replaces, 0u);

    // The next takes its place while it is still shown, under the same id.
    first->setStage(Stage::failed(QStringLiteral("again")));
    QTRY_COMPARE(server.shown.size(), 2);
    QCOMPARE(server.shown.at(1).summary, QStringLiteral("Failed: one.mp4"));
    // 1 is the id the fake server answered the first call with.
    QCOMPARE(server.shown.at(1).replaces, 1u);

    // The user opens it: the id the server gave it names the job.
    QDBusMessage invoked = QDBusMessage::createSignal(kNotificationsPath, kNotifications,
                                                      QStringLiteral("ActionInvoked"));
    // The arguments are the notification's id and the action's id. Although the server has had two
    // calls, 1 is the only id in use, as the second call replaced the first notification.
    invoked << 1u << action;
    QVERIFY(service.send(invoked));
    if (opens) {
        QTRY_COMPARE(openRequested.size(), 1);
        QCOMPARE(fixture.model.selection(), first->id());
    } else {
        QTest::qWait(200);
        QCOMPARE(openRequested.size(), 0);
        // An action the notification never offered leaves the selection where the test put it.
        QCOMPARE(fixture.model.selection(), second->id());
    }

    // Once the user has closed it, the next one is a notification of its own.
    QDBusMessage closed = QDBusMessage::createSignal(kNotificationsPath, kNotifications,
                                                     QStringLiteral("NotificationClosed"));
    // The id and the reason; 2 is the notification specification's number for "dismissed by the
    // user".
    closed << 1u << 2u;
    QVERIFY(service.send(closed));
    // The signal has no answer to wait for; it crosses the bus well within this.
    QTest::qWait(300);
    second->setStage(Stage::failed(QStringLiteral("later")));
    QTRY_COMPARE(server.shown.size(), 3);
    // 0 again: with id 1 closed there is nothing left to replace, so the third call asks for a new
    // notification.
    QCOMPARE(server.shown.at(2).replaces, 0u);
}

void TestDesktopStatus::launcherShowsProgressAndWaitingJobs()
{
    UiFixture fixture;
    LauncherListener listener;
    QDBusConnection dock = connect(QStringLiteral("dock"));
    // An empty service and an empty path match any sender and any object, so the interface and the
    // signal's name alone select what is heard.
    QVERIFY(dock.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                         QStringLiteral("Update"), &listener, SLOT(update(QString, QVariantMap))));
    QWidget window;
    const auto running = fixture.addFile(QStringLiteral("one.mp4"));
    fixture.addFile(QStringLiteral("two.mp4"));
    fixture.addFile(QStringLiteral("three.mp4"));
    {
        // In a block of its own, so that its destruction can be watched from outside while the
        // listener is still connected.
        DesktopStatus status(&fixture.model, &window, connect(QStringLiteral("app")));
        running->setStage(Stage::transcribing());
        running->setProgress(0.45);
        // Guards the time before the first signal, as last() must not be called on an empty list.
        const auto last = [&listener] {
            return listener.updates.isEmpty() ? QVariantMap() : listener.updates.last();
        };
        // Once the awaited progress is there, the values below can be read without waiting: they
        // came in the same signal.
        QTRY_COMPARE(last().value(QStringLiteral("progress")).toDouble(), 0.45);
        QCOMPARE(listener.uris.last(), QStringLiteral("application://quorvel.desktop"));
        QCOMPARE(last().value(QStringLiteral("progress-visible")).toBool(), true);
        // Three jobs less the one running: the badge counts those still waiting.
        QCOMPARE(last().value(QStringLiteral("count")).toLongLong(), 2);
        QCOMPARE(last().value(QStringLiteral("count-visible")).toBool(), true);

        // Many changes in a moment make one signal.
        const qsizetype before = listener.updates.size();
        // Fifteen changes, 0.46 to 0.60, without a turn of the event loop between them.
        for (int step = 46; step <= 60; ++step)
            running->setProgress(step / 100.0);
        QTRY_COMPARE(last().value(QStringLiteral("progress")).toDouble(), 0.6);
        // Two more intervals, so that a second signal held back by the limit would have arrived
        // before the count is taken.
        QTest::qWait(DesktopStatus::kUpdateIntervalMs * 2);
        QCOMPARE(listener.updates.size(), before + 1);

        // Ends every job, those waiting by cancelling them; a job left queued would keep the badge
        // at 1 or more.
        for (const auto &job : fixture.model.jobs())
            job->setStage(job == running ? Stage::done() : Stage::cancelled());
        QTRY_COMPARE(last().value(QStringLiteral("count-visible")).toBool(), false);
        QCOMPARE(last().value(QStringLiteral("progress-visible")).toBool(), false);
        QCOMPARE(last().value(QStringLiteral("count")).toLongLong(), 0);

        // A new job at the end shows on the badge again, and goes when the window does.
        fixture.addFile(QStringLiteral("four.mp4"));
        QTRY_COMPARE(last().value(QStringLiteral("count")).toLongLong(), 1);
    }
    // A dock keeps the last state it was told, so the status has to send one more update that
    // hides the badge as it goes.
    QTRY_COMPARE(listener.updates.last().value(QStringLiteral("count-visible")).toBool(), false);
}

// The cases make widgets, which need a QApplication; the guiless variant would not do.
QTEST_MAIN(TestDesktopStatus)
#include "tst_desktopstatus.moc"

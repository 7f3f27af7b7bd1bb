// SPDX-License-Identifier: MIT
#include "app/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Checks how the first launch claims a local socket and how later launches hand their file paths
// to it. The message format is tested alone; the socket tests then cover permissions, bad clients,
// leftover and silent sockets, and the choice of the default folder. Where two launches must meet,
// the test binary starts itself again with --hand-over, and main turns the role that launch got
// into an exit code. The test process must keep its event loop running meanwhile, since the first
// instance lives in it.
constexpr int kWaitMs = 10000;
// The group and other permission bits; a mode that gives zero under this mask is open to the owner
// alone.
constexpr mode_t kPrivateMask = S_IRWXG | S_IRWXO;
// Includes setuid, setgid and sticky beside the nine permission bits, so comparing with 0700
// demands exactly that mode.
constexpr mode_t kModeBits = 07777;
// Some other account, for folders that are not ours.
constexpr uid_t kOtherUser = 65534;

// Sets an environment variable (a null value unsets it) for one test, then puts it back.
class EnvironmentOverride final
{
public:
    // The old state is read before the body changes it. An empty but non-null value sets the
    // variable to nothing, which is not the same as unsetting it.
    EnvironmentOverride(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Runs on early returns too, so a failed check or a skip cannot leak the changed variable into
    // the next test.
    ~EnvironmentOverride()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    Q_DISABLE_COPY_MOVE(EnvironmentOverride)

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char *m_name;
    // Tells a variable that was empty from one that was not set, so each is put back as it was.
    bool m_wasSet;
    QByteArray m_old;
};

// lstat does not follow links, so a link is reported as a link and not as the folder behind it. On
// failure the mode is 0, which passes neither S_ISDIR nor S_ISSOCK.
struct stat statOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

// QDir leaves out sockets without System and dot files without Hidden; with both, unexpected
// leftovers show up in the exact comparisons.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Every test uses a socket of its own in a temporary folder.
class TestSingleInstance final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void messagesRoundTrip();
    void malformedMessagesAreRejected_data();
    void malformedMessagesAreRejected();

    void secondLaunchHandsItsPathsToTheFirst();
    void socketIsPrivateToTheUser();
    void garbageConnectionIsIgnored();
    void staleSocketIsTakenOver();
    void silentInstanceIsReported();
    void defaultSocketIsInAFolderOfOurOwn_data();
    void defaultSocketIsInAFolderOfOurOwn();
    void noPrivateFolderMeansRunningAlone();

private:
    QString serverName() const;

    QTemporaryDir m_dir;
};

void TestSingleInstance::init()
{
    QVERIFY(m_dir.isValid());
}

// Gives the same path throughout one test and a different one in the next. The cut at 40
// characters helps the path fit the short sun_path field. The longest name now,
// secondLaunchHandsItsPathsToTheFirst, has 35, so nothing is cut; longer names must differ within
// their first 40.
QString TestSingleInstance::serverName() const
{
    return m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()).left(40));
}

void TestSingleInstance::messagesRoundTrip()
{
    // The line feed inside a path matters most: the format is made of lines, so encode has to
    // escape it.
    const QStringList paths = {QStringLiteral("/home/u/Videos/a talk.mp4"), QStringLiteral("/tmp/ünï \"q\"\n.wav"),
                               QStringLiteral("/x")};
    QCOMPARE(SingleInstance::decode(SingleInstance::encode(paths)), paths);
    // No paths is a valid message and decodes to an empty list, not to a refusal.
    QCOMPARE(SingleInstance::decode(SingleInstance::encode({})), QStringList());
}

void TestSingleInstance::malformedMessagesAreRejected_data()
{
    QTest::addColumn<QByteArray>("message");
    const QByteArray good = SingleInstance::encode({QStringLiteral("/a.mp4")});
    // The first line with its line feed. The rows below put a faulty second line behind it, so the
    // header cannot be the reason for the refusal.
    const QByteArray magic = good.left(good.indexOf('\n') + 1);

    QTest::newRow("wrong magic") << QByteArray("quorvel-open/2\n[\"/a.mp4\"]\n");
    QTest::newRow("no magic") << QByteArray("[\"/a.mp4\"]\n");
    // Only the final line feed is gone, as when a message is cut off in transit.
    QTest::newRow("unterminated") << good.chopped(1);
    QTest::newRow("trailing data") << good + "x";
    QTest::newRow("third line") << good + "[]\n";
    QTest::newRow("invalid utf-8") << magic + "[\"/a\xff\xfe.mp4\"]\n";
    QTest::newRow("relative path") << magic + "[\"Videos/a.mp4\"]\n";
    QTest::newRow("empty path") << magic + "[\"\"]\n";
    // The bytes sent hold the JSON escape, not a NUL; the NUL appears only once the JSON is
    // parsed, so the check has to come after that.
    QTest::newRow("nul in path") << magic + "[\"/a\\u0000b\"]\n";
    QTest::newRow("not strings") << magic + "[\"/a\", 3]\n";
    QTest::newRow("object") << magic + "{\"open\": [\"/a\"]}\n";
    QTest::newRow("not json") << magic + "/a.mp4\n";
    // Valid in every other way, so only its size of just over 2 MiB can get it refused.
    QTest::newRow("oversized") << magic + "[\"/" + QByteArray(2 * 1024 * 1024, 'a') + "\"]\n";
    QTest::newRow("first line only") << magic;
    // The same, in a buffer that goes on after the message: nothing beyond its end may be read.
    static const char firstLineThenMore[] = "quorvel-open/1\n[\"/a.mp4\"]";
    // fromRawData makes a view without copying, so the array really follows in memory. A decoder
    // that reads past size() would find it and accept the message.
    QTest::newRow("first line only, bytes behind it")
        << QByteArray::fromRawData(firstLineThenMore, qsizetype(magic.size()));
}

void TestSingleInstance::malformedMessagesAreRejected()
{
    QFETCH(QByteArray, message);
    QVERIFY(!SingleInstance::decode(message).has_value());
}

void TestSingleInstance::secondLaunchHandsItsPathsToTheFirst()
{
    SingleInstance first(serverName());
    QCOMPARE(first.start({}), SingleInstance::Role::Primary);
    QVERIFY(first.isListening());
    // Declared after start, so it records only what arrives from other launches.
    QSignalSpy received(&first, &SingleInstance::filesReceived);

    // A real second process: it must give up its files and end, reporting success.
    const QStringList paths = {QStringLiteral("/media/one.mp4"), QStringLiteral("/media/two ö.mkv")};
    QProcess second;
    second.setProgram(QCoreApplication::applicationFilePath());
    second.setArguments(QStringList{QStringLiteral("--hand-over"), serverName()} + paths);
    second.start();
    QVERIFY(second.waitForStarted(kWaitMs));
    // Polling keeps this process's event loop running, which lets the first instance read and
    // answer. A blocking waitForFinished would leave the second launch without a reply.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, kWaitMs);
    // Checked first because the exit code means nothing after a crash.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // Both paths come in one signal, in the order given.
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toStringList(), paths);
}

void TestSingleInstance::socketIsPrivateToTheUser()
{
    SingleInstance first(serverName());
    QCOMPARE(first.start({}), SingleInstance::Role::Primary);
    struct stat info = {};
    QCOMPARE(::lstat(QFile::encodeName(serverName()).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_uid, ::getuid());
    QCOMPARE(info.st_mode & kPrivateMask, mode_t(0));
}

void TestSingleInstance::garbageConnectionIsIgnored()
{
    SingleInstance first(serverName());
    QCOMPARE(first.start({}), SingleInstance::Role::Primary);
    QSignalSpy received(&first, &SingleInstance::filesReceived);

    QLocalSocket garbage;
    garbage.connectToServer(serverName());
    QVERIFY(garbage.waitForConnected(kWaitMs));
    garbage.write("GET / HTTP/1.0\r\n\r\n");
    // The text lacks the expected first line, so the instance has to hang up by itself, with no
    // reply and no signal.
    QTRY_COMPARE_WITH_TIMEOUT(garbage.state(), QLocalSocket::UnconnectedState, kWaitMs);
    QVERIFY(garbage.readAll().isEmpty());
    QCOMPARE(received.size(), 0);

    // The instance still serves a proper launch afterwards.
    QSignalSpy secondReceived(&first, &SingleInstance::filesReceived);
    QProcess launch;
    launch.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hand-over"), serverName(), QStringLiteral("/ok.mp3")});
    QTRY_COMPARE_WITH_TIMEOUT(launch.state(), QProcess::NotRunning, kWaitMs);
    QCOMPARE(launch.exitCode(), 0);
    QCOMPARE(secondReceived.size(), 1);
    QCOMPARE(secondReceived.first().first().toStringList(), QStringList{QStringLiteral("/ok.mp3")});
}

void TestSingleInstance::staleSocketIsTakenOver()
{
    // What a crashed instance leaves: a bound socket file that nobody listens on.
    const QByteArray path = QFile::encodeName(serverName());
    // Plain system calls are used because closing a QLocalServer would remove the socket file this
    // test needs.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Strictly smaller leaves room for the terminating zero, which the zeroed structure already
    // holds.
    QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    // close does not delete the file that bind made. Without it the test would only cover an
    // ordinary first start.
    QVERIFY(QFileInfo::exists(serverName()));

    SingleInstance instance(serverName());
    QCOMPARE(instance.start({QStringLiteral("/a.mp4")}), SingleInstance::Role::Primary);
    QVERIFY(instance.isListening());
    QSignalSpy received(&instance, &SingleInstance::filesReceived);

    QProcess launch;
    launch.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hand-over"), serverName(), QStringLiteral("/b.mp4")});
    QTRY_COMPARE_WITH_TIMEOUT(launch.state(), QProcess::NotRunning, kWaitMs);
    QCOMPARE(launch.exitCode(), 0);
    // The spy began after start, so the one signal counted belongs to the second launch, not to
    // the instance's own /a.mp4.
    QCOMPARE(received.size(), 1);
}

void TestSingleInstance::silentInstanceIsReported()
{
    // Something listens but never answers: the launch must not claim the files were taken.
    QLocalServer silent;
    silent.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY(silent.listen(serverName()));

    QProcess launch;
    launch.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hand-over"), serverName(), QStringLiteral("/b.mp4")});
    // The launch has to give up waiting by itself, and within this limit.
    QTRY_COMPARE_WITH_TIMEOUT(launch.state(), QProcess::NotRunning, kWaitMs);
    // main returns 2 for Unanswered; 0 would claim that the files had been delivered.
    QCOMPARE(launch.exitCode(), 2);
}

void TestSingleInstance::defaultSocketIsInAFolderOfOurOwn_data()
{
    QTest::addColumn<QString>("runtime");
    // A null string stands for unset and the empty one in the next row for set to nothing. The
    // other rows hold keywords that the test body turns into a folder state.
    QTest::newRow("runtime folder unset") << QString();
    QTest::newRow("runtime folder empty") << QStringLiteral("");
    QTest::newRow("runtime folder open to all") << QStringLiteral("open");
    QTest::newRow("runtime folder of another user") << QStringLiteral("foreign");
    QTest::newRow("runtime folder a link") << QStringLiteral("link");
    QTest::newRow("runtime folder private") << QStringLiteral("private");
}

void TestSingleInstance::defaultSocketIsInAFolderOfOurOwn()
{
    QFETCH(QString, runtime);
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    const QString temp = root.filePath(QStringLiteral("tmp"));
    const QString runtimeFolder = root.filePath(QStringLiteral("runtime"));
    QVERIFY(root.mkpath(QStringLiteral("tmp")));
    QVERIFY(root.mkpath(QStringLiteral("runtime")));
    // Sets 0700 whatever the umask is, so each bad row spoils one property of an otherwise
    // acceptable folder.
    QCOMPARE(::chmod(QFile::encodeName(runtimeFolder).constData(), S_IRWXU), 0);

    QString runtimeValue = runtimeFolder;
    if (runtime.isNull() || runtime.isEmpty()) {
        runtimeValue = runtime;
    } else if (runtime == QLatin1String("open")) {
        QCOMPARE(::chmod(QFile::encodeName(runtimeFolder).constData(), 0777), 0);
    } else if (runtime == QLatin1String("foreign")) {
        if (::getuid() != 0)
            QSKIP("making a folder of another user needs root");
        QCOMPARE(::chown(QFile::encodeName(runtimeFolder).constData(), kOtherUser, kOtherUser), 0);
    } else if (runtime == QLatin1String("link")) {
        // The link leads to the good private folder, so being a link is the only reason to refuse
        // it.
        runtimeValue = root.filePath(QStringLiteral("runtime-link"));
        QVERIFY(QFile::link(runtimeFolder, runtimeValue));
    }
    // Null is passed on as a null QByteArray, which makes the override unset the variable.
    const EnvironmentOverride runtimeDir("XDG_RUNTIME_DIR",
                                         runtimeValue.isNull() ? QByteArray() : QFile::encodeName(runtimeValue));
    // The fallback folder is made under TMPDIR, so this keeps it inside the test's own folder.
    // Both variables must be set before the name is asked for.
    const EnvironmentOverride tempDir("TMPDIR", QFile::encodeName(temp));

    // Asking for the name also creates the fallback folder: it is examined below before any
    // instance starts.
    const QString name = SingleInstance::defaultServerName();
    const QString folder = QFileInfo(name).path();
    // Only the private runtime folder is used directly. The other rows fall back to a folder named
    // after the user id, such as tmp/quorvel-instance-1000 for user 1000.
    if (runtime == QLatin1String("private"))
        QCOMPARE(folder, runtimeFolder);
    else
        QCOMPARE(folder, temp + QStringLiteral("/quorvel-instance-") + QString::number(::getuid()));
    const struct stat info = statOf(folder);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, ::getuid());
    QCOMPARE(info.st_mode & kModeBits, mode_t(0700));

    // The socket and its lock stay in that folder.
    SingleInstance instance(name);
    QCOMPARE(instance.start({}), SingleInstance::Role::Primary);
    QVERIFY(instance.isListening());
    QVERIFY(S_ISSOCK(statOf(name).st_mode));
    // The socket must be the only entry, so any other file that start leaves behind fails here.
    QCOMPARE(entries(folder), QStringList{QFileInfo(name).fileName()});
    if (runtime == QLatin1String("private")) {
        QCOMPARE(entries(temp), QStringList());
    } else {
        QCOMPARE(entries(temp), QStringList{QFileInfo(folder).fileName()});
        // A refused runtime folder must stay untouched.
        QCOMPARE(entries(runtimeFolder), QStringList());
    }
}

void TestSingleInstance::noPrivateFolderMeansRunningAlone()
{
    // Another user made the folder first, open to all: nothing of ours goes in it.
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    const QString temp = root.filePath(QStringLiteral("tmp"));
    QVERIFY(root.mkpath(QStringLiteral("tmp")));
    const QString planted = temp + QStringLiteral("/quorvel-instance-") + QString::number(::getuid());
    QVERIFY(QDir().mkdir(planted));
    // Here the folder belongs to the current user, so its open mode alone must get it refused.
    // chmod is needed because the umask limits what mkdir grants.
    QCOMPARE(::chmod(QFile::encodeName(planted).constData(), 0777), 0);
    const EnvironmentOverride runtimeDir("XDG_RUNTIME_DIR", QByteArray());
    const EnvironmentOverride tempDir("TMPDIR", QFile::encodeName(temp));

    QCOMPARE(SingleInstance::defaultServerName(), QString());
    SingleInstance instance(SingleInstance::defaultServerName());
    // Must come before start. It also makes the test fail if the warning is not printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no private folder")));
    // Primary without listening: the launch keeps its files and runs, but no later launch can
    // reach it.
    QCOMPARE(instance.start({QStringLiteral("/a.mp4")}), SingleInstance::Role::Primary);
    QVERIFY(!instance.isListening());
    QCOMPARE(entries(planted), QStringList());
    QCOMPARE(entries(temp), QStringList{QFileInfo(planted).fileName()});
}

// With --hand-over NAME PATH…, the test binary plays a second launch of the application.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Three arguments are the program, the switch and the socket name; paths may follow, and
    // mid(3) is empty when there are none.
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--hand-over")) {
        SingleInstance launch(arguments.at(2));
        switch (launch.start(arguments.mid(3))) {
        case SingleInstance::Role::HandedOver:
            return 0;
        case SingleInstance::Role::Primary:
            // Nobody answered on the socket and this process became the instance itself, which the
            // tests count as a failed hand-over.
            return 1;
        case SingleInstance::Role::Unanswered:
            return 2;
        }
    }
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"

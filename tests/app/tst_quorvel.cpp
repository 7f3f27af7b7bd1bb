// The real quorvel program: it starts and keeps running, and a second launch hands its files
// to the running one and exits.

#include "testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kStartMs = 20'000;
constexpr int kHandOverMs = 10'000;
constexpr mode_t kPrivateMode = 0700;

} // namespace

class TestQuorvel final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void aSecondLaunchHandsItsFilesOver();

private:
    QProcessEnvironment environment() const;

    QTemporaryDir m_home;
    QString m_runtime;
    QProcess m_first;
};

void TestQuorvel::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_runtime = m_home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(m_runtime));
    QCOMPARE(::chmod(QFile::encodeName(m_runtime).constData(), kPrivateMode), 0);
}

void TestQuorvel::cleanup()
{
    m_first.kill();
    m_first.waitForFinished(kStartMs);
}

QProcessEnvironment TestQuorvel::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A login shell that answers at once with a PATH holding none of the tools.
    environment.insert(QStringLiteral("SHELL"), TestPaths::standIn(QStringLiteral("shell-login")));
    environment.insert(QStringLiteral("QUORVEL_LOGIN_PATH"), m_home.filePath(QStringLiteral("no-tools")));
    return environment;
}

void TestQuorvel::aSecondLaunchHandsItsFilesOver()
{
    const QString program = qEnvironmentVariable("QUORVEL_BINARY");
    QVERIFY2(QFile::exists(program), "QUORVEL_BINARY names the built quorvel");

    m_first.setProcessEnvironment(environment());
    m_first.setProcessChannelMode(QProcess::ForwardedChannels);
    m_first.start(program, QStringList{m_home.filePath(QStringLiteral("first.mov"))});
    QVERIFY(m_first.waitForStarted(kStartMs));
    // It is the instance once its socket is there.
    const QString socket = QDir(m_runtime).filePath(QStringLiteral("quorvel-%1").arg(::getuid()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), kStartMs);

    QProcess second;
    second.setProcessEnvironment(environment());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    second.start(program, QStringList{QStringLiteral("relative name.mp4"), m_home.filePath(QStringLiteral("third.wav"))});
    QVERIFY(second.waitForFinished(kHandOverMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    qInfo("the second launch took %lld ms", static_cast<long long>(clock.elapsed()));

    // The first one is still there, with its window, after taking the files.
    QTest::qWait(500);
    QCOMPARE(m_first.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestQuorvel)
#include "tst_quorvel.moc"

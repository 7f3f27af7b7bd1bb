// SPDX-License-Identifier: MIT
#include "setupsandbox.h"

#include "testfiles.h"

#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// Builds a throwaway system around each test and takes it down again. setUpSandbox() makes the
// folders first, then changes the process environment, and last copies that environment for child
// processes. The add functions link or write programs into the bin folder, so they need
// setUpSandbox() to have run. Changes to the process environment go through setEnvironment(),
// which records the old value that tearDownSandbox() puts back.
constexpr mode_t kModeBits = 07777;

} // namespace

void SetupSandbox::setUpSandbox()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QDir root(m_dir->path());
    for (const char *name : {"home", "bin", "runtime", "tmp"})
        QVERIFY(root.mkpath(QString::fromLatin1(name)));
    m_home = root.filePath(QStringLiteral("home"));
    m_bin = root.filePath(QStringLiteral("bin"));
    m_runtime = root.filePath(QStringLiteral("runtime"));
    m_temp = root.filePath(QStringLiteral("tmp"));
    m_record = root.filePath(QStringLiteral("record"));
    // mkpath() leaves the permissions to the umask, while a runtime folder has to be its owner's
    // alone, so they are set outright.
    QCOMPARE(::chmod(QFile::encodeName(m_runtime).constData(), S_IRWXU), 0);

    setEnvironment("HOME", QFile::encodeName(m_home));
    setEnvironment("XDG_CONFIG_HOME", QFile::encodeName(m_home + QStringLiteral("/.config")));
    setEnvironment("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
    setEnvironment("TMPDIR", QFile::encodeName(m_temp));
    // A default QByteArray is null, which setEnvironment() takes as "unset"; an empty literal
    // would set the variable to an empty value.
    setEnvironment("TERMINAL", QByteArray());
    setEnvironment("SHELL", QByteArrayLiteral("/bin/sh"));

    // A snapshot, taken after the changes above so that children get the private home too. Later
    // calls of setEnvironment() do not alter it.
    m_childEnvironment = QProcessEnvironment::systemEnvironment();
    m_childEnvironment.insert(QStringLiteral("PATH"), m_bin + QStringLiteral(":/usr/bin:/bin"));
    m_childEnvironment.insert(QStringLiteral("SETUP_BREW_RECORD"), m_record);
    m_childEnvironment.insert(QStringLiteral("SETUP_BREW_BIN"), m_bin);
    m_childEnvironment.insert(QStringLiteral("STANDIN_RECORD"), m_record);
    m_childEnvironment.insert(QStringLiteral("STANDIN_BIN"), m_bin);
    setOsRelease(QByteArrayLiteral("NAME=\"Some Linux\"\nID=somelinux\n"));
}

void SetupSandbox::setOsRelease(const QByteArray &text)
{
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("os-release"));
    // A failed QVERIFY returns from this function only: the variable then keeps its former value
    // and the caller runs on.
    QVERIFY(TestFiles::writeFile(path, text));
    setEnvironment("QUORVEL_OS_RELEASE", QFile::encodeName(path));
}

void SetupSandbox::addDebianTools(bool withPipx)
{
    QStringList names{QStringLiteral("pkexec"), QStringLiteral("apt-get")};
    if (withPipx)
        names.append(QStringLiteral("pipx"));
    for (const QString &name : names)
        QVERIFY(QFile::link(TestPaths::standIn(name), m_bin + QLatin1Char('/') + name));
    setOsRelease(QByteArrayLiteral("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"));
}

void SetupSandbox::tearDownSandbox()
{
    // Backwards, because a variable may be saved more than once. After addDebianTools(),
    // QUORVEL_OS_RELEASE has two entries, the value from before the test and the sandbox's path;
    // the older one must be applied last to win.
    for (auto saved = m_savedEnvironment.crbegin(); saved != m_savedEnvironment.crend(); ++saved) {
        if (saved->second)
            qputenv(saved->first.constData(), *saved->second);
        else
            qunsetenv(saved->first.constData());
    }
    m_savedEnvironment.clear();
    m_dir.reset();
}

void SetupSandbox::setEnvironment(const QByteArray &name, const QByteArray &value)
{
    const bool wasSet = qEnvironmentVariableIsSet(name.constData());
    // nullopt marks a variable that did not exist, so that it is removed again and not left behind
    // empty.
    m_savedEnvironment.append({name, wasSet ? std::optional(qgetenv(name.constData())) : std::nullopt});
    if (value.isNull())
        qunsetenv(name.constData());
    else
        qputenv(name.constData(), value);
}

void SetupSandbox::addBrew(const QByteArrayList &knobs)
{
    QVERIFY(QFile::link(TestPaths::standIn(QStringLiteral("setup-brew")), m_bin + QStringLiteral("/brew")));
    for (const QByteArray &knob : knobs) {
        // Splits at the first equals sign, so a value may hold more of them: "A=b=c" sets A to
        // "b=c".
        const qsizetype equals = knob.indexOf('=');
        m_childEnvironment.insert(QString::fromLatin1(knob.left(equals)), QString::fromLatin1(knob.mid(equals + 1)));
    }
}

void SetupSandbox::addTools(const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(makeExecutable(m_bin + QLatin1Char('/') + name));
}

QString SetupSandbox::profileWithStandIns() const
{
    // Both arguments go in with one arg() call, so a "%2" inside the first path would not be
    // replaced. The shell expands $PATH when it reads the profile.
    return QStringLiteral("PATH=\"%1:$PATH\"\nexport PATH\nexport SETUP_BREW_RECORD=\"%2\"\n").arg(m_bin, m_record);
}

bool SetupSandbox::makeExecutable(const QString &path, const QByteArray &text)
{
    return TestFiles::writeExecutable(path, text);
}

QString SetupSandbox::readText(const QString &path)
{
    return QString::fromUtf8(TestFiles::readAll(path));
}

mode_t SetupSandbox::modeOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // Drops the file type: a regular file's 0100700 becomes 0700.
    return info.st_mode & kModeBits;
}

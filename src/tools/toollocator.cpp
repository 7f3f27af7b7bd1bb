// SPDX-License-Identifier: MIT
#include "tools/toollocator.h"

#include "tools/bundledengine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QStringDecoder>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kLoginShellDeadlineMs = 4000;
constexpr int kLoginShellPollMs = 50;
// How long a terminated login shell may take to go before it is killed.
constexpr int kLoginShellTerminateGraceMs = 200;
constexpr size_t kReadChunk = 4096;

const QString kPathMarker = QStringLiteral("__PATH__");
const QString kDefaultShell = QStringLiteral("/bin/zsh");
const QString kDefaultLanguage = QStringLiteral("en_US.UTF-8");

// The install folders searched after the login shell's and the program's own PATH, in
// priority order.
QStringList wellKnownFolders(const QString &home)
{
    return {
        QStringLiteral("/opt/homebrew/bin"),
        QStringLiteral("/opt/homebrew/sbin"),
        QStringLiteral("/usr/local/bin"),
        home + QStringLiteral("/.local/bin"),
        home + QStringLiteral("/.pyenv/shims"),
        home + QStringLiteral("/miniconda3/bin"),
        home + QStringLiteral("/anaconda3/bin"),
        home + QStringLiteral("/miniforge3/bin"),
        QStringLiteral("/usr/bin"),
        QStringLiteral("/bin"),
        QStringLiteral("/usr/sbin"),
        QStringLiteral("/sbin"),
    };
}

// Per-version user installs of Python tools, newest-looking name first by plain text order
// (so 3.9 comes before 3.12). The entries are not checked for being folders.
QStringList pythonUserFolders(const QString &home)
{
    const QString pythonRoot = home + QStringLiteral("/Library/Python");
    const QDir root(pythonRoot);
    if (!root.exists())
        return {};
    QStringList names = root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                       QDir::NoSort);
    std::sort(names.begin(), names.end());
    QStringList folders;
    folders.reserve(names.size());
    for (auto name = names.crbegin(); name != names.crend(); ++name)
        folders.append(pythonRoot + QLatin1Char('/') + *name + QStringLiteral("/bin"));
    return folders;
}

// Where Homebrew on Linux installs itself and the tools, as the setup sheet's command does.
QStringList linuxbrewFolders([[maybe_unused]] const QString &home)
{
#ifndef Q_OS_MACOS
    return {QStringLiteral("/home/linuxbrew/.linuxbrew/bin"), home + QStringLiteral("/.linuxbrew/bin")};
#else
    return {};
#endif
}

QStringList withoutEmptiesAndRepeats(const QStringList &folders)
{
    QStringList kept;
    kept.reserve(folders.size());
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && !kept.contains(folder))
            kept.append(folder);
    }
    return kept;
}

QProcessEnvironment childEnvironment(const QProcessEnvironment &appEnvironment, const QStringList &searchPath)
{
    QProcessEnvironment environment = appEnvironment;
    environment.insert(QStringLiteral("PATH"), searchPath.join(QLatin1Char(':')));
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    if (!environment.contains(QStringLiteral("LANG")))
        environment.insert(QStringLiteral("LANG"), kDefaultLanguage);
    environment.insert(QStringLiteral("HOMEBREW_NO_ENV_HINTS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOMEBREW_NO_INSTALL_CLEANUP"), QStringLiteral("1"));
    return environment;
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

// Runs `shell -l -c command` and returns what it printed, or nothing when it could not be
// started or was still running at the deadline (it is then terminated, and killed if it
// lingers). posix_spawn rather than QProcess: this runs on a worker thread while the window is
// being built, and a fork there would make every page the main thread writes a copy-on-write
// fault until the shell has exec'd.
std::optional<QByteArray> runLoginShell(const QByteArray &shell, const QByteArray &command,
                                        const QProcessEnvironment &environment)
{
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        return std::nullopt;

    std::vector<QByteArray> environmentBytes;
    for (const QString &entry : environment.toStringList())
        environmentBytes.push_back(entry.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &entry : environmentBytes)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    QByteArray shellArgument = shell;
    QByteArray login = "-l";
    QByteArray run = "-c";
    QByteArray script = command;
    char *argv[] = {shellArgument.data(), login.data(), run.data(), script.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, shell.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return std::nullopt;
    }
    ::fcntl(output[0], F_SETFL, ::fcntl(output[0], F_GETFL) | O_NONBLOCK);

    QByteArray printed;
    bool endOfOutput = false;
    const auto drain = [&] {
        char chunk[kReadChunk];
        for (;;) {
            const ssize_t got = ::read(output[0], chunk, sizeof chunk);
            if (got > 0)
                printed.append(chunk, got);
            if (got == 0)
                endOfOutput = true;
            if (got <= 0)
                return;
        }
    };
    // Polls every 50 ms until the shell has ended or the deadline has passed; what it prints
    // meanwhile is read, so a talkative profile never fills the pipe and stalls the shell.
    const auto waitFor = [&](const QDeadlineTimer &until) {
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (until.hasExpired())
                return false;
            pollfd readable{output[0], POLLIN, 0};
            ::poll(&readable, endOfOutput ? 0 : 1, kLoginShellPollMs);
            drain();
        }
        return true;
    };

    const bool ended = waitFor(QDeadlineTimer(kLoginShellDeadlineMs));
    if (!ended) {
        ::kill(pid, SIGTERM);
        if (!waitFor(QDeadlineTimer(kLoginShellTerminateGraceMs))) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ::close(output[0]);
        return std::nullopt;
    }
    // What is in the pipe now; a background job of the profile may keep it open for good.
    drain();
    ::close(output[0]);
    return printed;
}
} // namespace

namespace {

std::atomic<bool> &sharedIsBuilt()
{
    static std::atomic<bool> built = false;
    return built;
}

// Who waits on the main thread for the shared locator. Main thread only.
struct Waiter
{
    QPointer<QObject> context;
    std::function<void()> callback;
};

QList<Waiter> &waiters()
{
    static QList<Waiter> list;
    return list;
}

void callWaiters()
{
    const QList<Waiter> ready = std::exchange(waiters(), {});
    for (const Waiter &waiter : ready) {
        if (waiter.context)
            waiter.callback();
    }
}

} // namespace

const ToolLocator &ToolLocator::shared()
{
    static const ToolLocator instance = build(QProcessEnvironment::systemEnvironment(), QDir::homePath());
    sharedIsBuilt().store(true);
    return instance;
}

bool ToolLocator::isSharedReady()
{
    return sharedIsBuilt().load();
}

void ToolLocator::prepareShared()
{
    static std::once_flag started;
    std::call_once(started, [] {
        QThreadPool::globalInstance()->start([] {
            shared();
            if (QCoreApplication *application = QCoreApplication::instance())
                QMetaObject::invokeMethod(application, &callWaiters, Qt::QueuedConnection);
        });
    });
}

void ToolLocator::whenSharedReady(QObject *context, std::function<void()> callback)
{
    if (isSharedReady()) {
        callback();
        return;
    }
    waiters().append({context, std::move(callback)});
    prepareShared();
}

ToolLocator ToolLocator::build(const QProcessEnvironment &appEnvironment, const QString &home)
{
    QStringList folders = loginShellPath(appEnvironment);
    // A PATH set for this run only (an export in a terminal, a virtualenv, a script) is not the
    // login shell's, yet its tools are meant to be found.
    folders += appEnvironment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders += wellKnownFolders(home);
    folders += pythonUserFolders(home);
    folders += linuxbrewFolders(home);
    QStringList searchPath = withoutEmptiesAndRepeats(folders);
    QProcessEnvironment environment = childEnvironment(appEnvironment, searchPath);
    return ToolLocator(std::move(searchPath), std::move(environment), BundledEngine::folder().value_or(QString()));
}

ToolLocator::ToolLocator(QStringList searchPath, QProcessEnvironment environment, QString bundledFolder)
    : m_searchPath(std::move(searchPath))
    , m_environment(std::move(environment))
    , m_bundledFolder(std::move(bundledFolder))
{
}

namespace {

std::optional<QString> findIn(const QString &folder, const QString &name)
{
    const QString candidate = folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    if (isExecutableFile(candidate))
        return candidate;
    return std::nullopt;
}

} // namespace

std::optional<QString> ToolLocator::find(const QString &name) const
{
    if (!m_bundledFolder.isEmpty()) {
        if (std::optional<QString> bundled = findIn(m_bundledFolder, name))
            return bundled;
    }
    for (const QString &folder : m_searchPath) {
        if (std::optional<QString> found = findIn(folder, name))
            return found;
    }
    return std::nullopt;
}

bool ToolLocator::isBundled(const QString &name) const
{
    return !m_bundledFolder.isEmpty() && findIn(m_bundledFolder, name).has_value();
}

const QStringList &ToolLocator::searchPath() const
{
    return m_searchPath;
}

const QProcessEnvironment &ToolLocator::environment() const
{
    return m_environment;
}

QStringList ToolLocator::loginShellPath(const QProcessEnvironment &appEnvironment)
{
    const QString shell = appEnvironment.contains(QStringLiteral("SHELL"))
                              ? appEnvironment.value(QStringLiteral("SHELL"))
                              : kDefaultShell;
    // The one shell command Quorvel runs; it holds no outside text.
    const QByteArray command = "printf '__PATH__%s__PATH__' \"$PATH\"";
    const std::optional<QByteArray> output = runLoginShell(QFile::encodeName(shell), command, appEnvironment);
    if (!output)
        return {};

    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(*output);
    if (decoder.hasError())
        return {};
    const qsizetype first = text.indexOf(kPathMarker);
    if (first < 0)
        return {};
    const qsizetype start = first + kPathMarker.size();
    const qsizetype second = text.indexOf(kPathMarker, start);
    if (second < 0)
        return {};
    return text.sliced(start, second - start).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

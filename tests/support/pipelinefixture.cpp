// SPDX-License-Identifier: MIT
#include "pipelinefixture.h"

#include "base/cancellationerror.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace PipelineFixture {

namespace {

// Gives tests a home of their own, a folder of tools, generated media, a local web server and a
// way to run coroutines to their end. The media helpers run ffmpeg and ffprobe as child processes
// and block until these are done or time runs out. start() and runToEnd() both bring their task to
// Detail::captureVoid, which stores success or the exception in an Outcome; describe() and
// isCancellation() can then tell what such an exception was.
constexpr int kToolWaitMs = 60'000;
constexpr int kServerStartMs = 20'000;

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"), arguments);
    // A program that cannot be started makes waitForFinished return false as well. After a
    // timeout, the QProcess destructor kills the child.
    return ffmpeg.waitForFinished(kToolWaitMs) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

} // namespace

void isolateHomeAndSettings(const QString &folder, const QString &applicationName)
{
    qputenv("HOME", QFile::encodeName(folder));
    const QString config = QDir(folder).filePath(QStringLiteral(".config"));
    QDir().mkpath(config);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // setPath affects only QSettings objects made afterwards, so this has to run before the code
    // under test opens its settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvelTests"));
    QCoreApplication::setApplicationName(applicationName);
}

bool makeToolFolder(const QString &folder, bool withYtdlp, bool withWhisper)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    // QFile::link does not replace an existing file, so a second call for the same folder returns
    // false.
    bool ok = QFile::link(QStringLiteral("/usr/bin/ffmpeg"), dir.filePath(QStringLiteral("ffmpeg")))
              && QFile::link(QStringLiteral("/usr/bin/ffprobe"), dir.filePath(QStringLiteral("ffprobe")));
    if (withYtdlp)
        ok = ok && QFile::link(QStringLiteral("/usr/bin/yt-dlp"), dir.filePath(QStringLiteral("yt-dlp")));
    if (withWhisper)
        ok = ok && QFile::link(TestPaths::standIn(QStringLiteral("whisper")), dir.filePath(QStringLiteral("whisper")));
    return ok;
}

ToolLocator locatorFor(const QString &toolFolder, const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    // PATH goes in last so that it wins over a PATH in extra. The tool folder leads, so its links
    // are found ahead of the system's programs.
    environment.insert(QStringLiteral("PATH"), toolFolder + QStringLiteral(":/usr/bin:/bin"));
    return ToolLocator(QStringList{toolFolder}, environment);
}

bool makeAudio(const QString &path, double seconds)
{
    // The tone comes from ffmpeg's own sine source, so no input file is needed; -y overwrites an
    // existing file without asking.
    const QStringList arguments = {
        QStringLiteral("-nostdin"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        QStringLiteral("-y"),
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
        path,
    };
    return runFfmpeg(arguments) && QFile::exists(path);
}

bool makePlaylistPage(const QString &folder, const QString &page, const QString &title, const QStringList &media,
                      double seconds)
{
    const QDir site(folder);
    if (!QDir().mkpath(folder))
        return false;
    QByteArray html = "<html><head><title>" + title.toUtf8() + "</title></head><body>\n";
    for (const QString &name : media) {
        if (!makeAudio(site.filePath(name), seconds))
            return false;
        // The link is percent-encoded while the file keeps its plain name: "a b.wav" is linked as
        // a%20b.wav, which a web server decodes again.
        html += "<audio src=\"" + QUrl::toPercentEncoding(name) + "\"></audio>\n";
    }
    html += "</body></html>\n";
    QFile file(site.filePath(page));
    return file.open(QIODevice::WriteOnly) && file.write(html) == html.size();
}

bool makeVideo(const QString &path, double seconds, bool withAudio)
{
    QStringList arguments = {
        QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
        QStringLiteral("error"),    QStringLiteral("-y"),
        QStringLiteral("-f"),       QStringLiteral("lavfi"),
        QStringLiteral("-i"),       QStringLiteral("color=c=blue:size=64x64:rate=10:duration=%1").arg(seconds),
    };
    if (withAudio) {
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=300:duration=%1").arg(seconds);
    }
    // ffmpeg reads its options by position: the inputs come first, and the codec options apply to
    // the output file that follows them.
    arguments << QStringLiteral("-c:v") << QStringLiteral("mpeg4");
    if (withAudio)
        arguments << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-shortest");
    // Naming the container lets path have any extension.
    arguments << QStringLiteral("-f") << QStringLiteral("mp4") << path;
    return runFfmpeg(arguments) && QFile::exists(path);
}

double probeDuration(const QString &path)
{
    QProcess ffprobe;
    const QStringList arguments = {
        QStringLiteral("-v"),
        QStringLiteral("error"),
        QStringLiteral("-show_entries"),
        QStringLiteral("format=duration"),
        QStringLiteral("-of"),
        QStringLiteral("default=noprint_wrappers=1:nokey=1"),
        path,
    };
    ffprobe.start(QStringLiteral("/usr/bin/ffprobe"), arguments);
    if (!ffprobe.waitForFinished(kToolWaitMs))
        return -1;
    bool ok = false;
    const double value = QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? value : -1;
}

bool holdLock(QProcess &holder, const QString &path)
{
    // The child prints "held" after flock has returned, so reading that line proves that the lock
    // is taken. The lock lasts until the child ends, after 60 s or when holder is killed or
    // destroyed. The file must exist already, since it is opened for reading.
    holder.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import fcntl, os, sys, time\n"
                                 "fcntl.flock(os.open(sys.argv[1], os.O_RDONLY), fcntl.LOCK_EX)\n"
                                 "print('held', flush=True)\n"
                                 "time.sleep(60)\n"),
                  path});
    while (!holder.canReadLine()) {
        if (!holder.waitForReadyRead(kLongWaitMs))
            return false;
    }
    return holder.readLine() == QByteArrayLiteral("held\n");
}

QStringList processesMentioning(const QString &text)
{
    QStringList found;
    const QByteArray needle = QFile::encodeName(text);
    const QDir proc(QStringLiteral("/proc"));
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        // Process folders in /proc have numeric names. The test itself is left out, as its own
        // arguments may hold the text.
        if (!numeric || entry == self)
            continue;
        QFile cmdline(proc.filePath(entry + QStringLiteral("/cmdline")));
        // A process can end between the listing and this open; it is then passed over.
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QByteArray content = cmdline.readAll();
        if (content.contains(needle)) {
            // Null bytes separate the arguments in cmdline. They become spaces after the search,
            // so a text with a space matches within one argument, not across two.
            content.replace('\0', ' ');
            found << entry + u' ' + QString::fromUtf8(content);
        }
    }
    return found;
}

WebServer::WebServer(const QString &folder)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Port 0 lets the system pick a free port, which is then read from the output; -u keeps Python
    // from holding that line back in its buffer.
    const QStringList arguments = {
        QStringLiteral("-u"),     QStringLiteral("-m"),        QStringLiteral("http.server"), QStringLiteral("0"),
        QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), folder,
    };
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    const QRegularExpression portPattern(QStringLiteral(R"(port (\d+))"));
    QByteArray seen;
    while (m_port == 0 && m_process.waitForReadyRead(kServerStartMs)) {
        seen += m_process.readAll();
        const QRegularExpressionMatch match = portPattern.match(QString::fromUtf8(seen));
        if (match.hasMatch())
            m_port = match.captured(1).toInt();
    }
}

WebServer::~WebServer()
{
    m_process.kill();
    m_process.waitForFinished(kServerStartMs);
}

bool WebServer::isRunning() const
{
    return m_port != 0;
}

QString WebServer::url(const QString &fileName) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(fileName);
}

QString describe(const std::exception_ptr &error)
{
    if (!error)
        return {};
    try {
        // Rethrowing is how the type behind an exception_ptr can be told apart.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("(not a std::exception)");
    }
}

bool isCancellation(const std::exception_ptr &error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return true;
    } catch (...) {
        return false;
    }
}

namespace Detail {

// Keeps plain pointers, so outcome, and loop when given, must outlive the task.
QCoro::Task<> captureVoid(QCoro::Task<> task, Outcome<Nothing> *outcome, QEventLoop *loop)
{
    try {
        co_await std::move(task);
        outcome->value = Nothing{};
    } catch (...) {
        outcome->error = std::current_exception();
    }
    // Set after value or error, and before the loop is told to quit, so whoever sees it true can
    // read the result.
    outcome->finished = true;
    if (loop)
        loop->quit();
}

void waitUntilFinished(const bool &finished, QEventLoop &loop, int timeoutMs)
{
    // A task that never had to wait is done by now. Its quit() came before exec() and had no
    // effect, so entering the loop would last until the timeout.
    if (finished)
        return;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Both the timer and the task end the loop; finished, a reference to the live flag, tells
    // which it was.
    if (finished)
        return;
    std::fputs("A coroutine under test did not finish in time\n", stderr);
    // Returning would destroy the outcome and loop on the caller's stack while the coroutine still
    // points to them.
    std::abort();
}

} // namespace Detail

Outcome<Nothing> runToEnd(QCoro::Task<> task, int timeoutMs)
{
    Outcome<Nothing> outcome;
    QEventLoop loop;
    // The coroutine runs at once up to its first suspension and goes on after the returned Task is
    // dropped.
    Detail::captureVoid(std::move(task), &outcome, &loop);
    Detail::waitUntilFinished(outcome.finished, loop, timeoutMs);
    return outcome;
}

namespace {

// Holds the outcome for as long as the task runs, however early the caller lets it go.
QCoro::Task<> captureShared(QCoro::Task<> task, std::shared_ptr<Outcome<Nothing>> outcome)
{
    // Awaiting keeps this frame, and the shared pointer in it, alive until captureVoid has written
    // its result.
    co_await Detail::captureVoid(std::move(task), outcome.get(), nullptr);
}

} // namespace

std::shared_ptr<Outcome<Nothing>> start(QCoro::Task<> task)
{
    // No time limit applies here: the caller gets the outcome at the first suspension and watches
    // finished while the event loop runs.
    auto outcome = std::make_shared<Outcome<Nothing>>();
    captureShared(std::move(task), outcome);
    return outcome;
}

} // namespace PipelineFixture

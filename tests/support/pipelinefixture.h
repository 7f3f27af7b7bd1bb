// SPDX-License-Identifier: MIT
#pragma once

#include "tools/toollocator.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <exception>
#include <memory>
#include <optional>

// Shared by the pipeline and model tests and the benchmarks: a private home and settings
// store, a folder of tools to search, media files made by ffmpeg, a local web server, and a
// way to run a coroutine to its end from a plain test function.
namespace PipelineFixture {

// Generous: the suite runs in parallel on small machines.
constexpr int kLongWaitMs = 60'000;

// Points HOME and the settings store at `folder`, so no test sees the user's own.
void isolateHomeAndSettings(const QString &folder, const QString &applicationName);

// Makes `folder` hold links to the real ffmpeg, ffprobe and (unless left out) yt-dlp, and the
// stand-in whisper.
bool makeToolFolder(const QString &folder, bool withYtdlp = true, bool withWhisper = true);

// A locator that searches only `toolFolder`; the children see the test's environment with
// `extra` on top, and a PATH that starts with the tool folder.
ToolLocator locatorFor(const QString &toolFolder, const QProcessEnvironment &extra = {});

// Runs ffmpeg to make a test input from lavfi sources, in the format the name asks for (.wav,
// .mp3, …); true when the file is there.
bool makeAudio(const QString &path, double seconds);
bool makeVideo(const QString &path, double seconds, bool withAudio);
// A page `page` in `folder` that yt-dlp's generic extractor reads as a playlist titled
// `title`: one <audio> per name in `media`, each made with makeAudio(). True when all are there.
bool makePlaylistPage(const QString &folder, const QString &page, const QString &title, const QStringList &media,
                      double seconds);

// The length of a media file by ffprobe, or a negative number.
double probeDuration(const QString &path);

// Starts `holder` as another program that takes an exclusive flock on `path` (a folder or file)
// and keeps it until killed, as a running Quorvel holds its staging folder; true once it holds
// the lock, false when it ended first or said nothing in time.
bool holdLock(QProcess &holder, const QString &path);

// Processes still running whose command line mentions `text` (a test's own temp folder).
QStringList processesMentioning(const QString &text);

// A python3 http.server on 127.0.0.1 and a free port, serving `folder`.
class WebServer final
{
public:
    explicit WebServer(const QString &folder);
    ~WebServer();
    WebServer(const WebServer &) = delete;
    WebServer &operator=(const WebServer &) = delete;

    bool isRunning() const;
    QString url(const QString &fileName) const;

private:
    QProcess m_process;
    int m_port = 0;
};

// The end of a coroutine: its value, or what it threw.
template<typename T>
struct Outcome
{
    bool finished = false;
    std::optional<T> value;
    std::exception_ptr error;
};

struct Nothing
{
};

// The error's UTF-8 description, "" without one.
QString describe(const std::exception_ptr &error);
bool isCancellation(const std::exception_ptr &error);

namespace Detail {

template<typename T>
QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T> *outcome, QEventLoop *loop)
{
    try {
        outcome->value = co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finished = true;
    loop->quit();
}

// `loop` may be null: nothing waits in a loop of its own.
QCoro::Task<> captureVoid(QCoro::Task<> task, Outcome<Nothing> *outcome, QEventLoop *loop);

// Runs `loop` until `finished` is set or `timeoutMs` has passed; a coroutine that outlived its
// wait would write into a dead stack frame, so that aborts the test program.
void waitUntilFinished(const bool &finished, QEventLoop &loop, int timeoutMs);

} // namespace Detail

// Runs the task to its end in a local event loop.
template<typename T>
Outcome<T> runToEnd(QCoro::Task<T> task, int timeoutMs = kLongWaitMs)
{
    Outcome<T> outcome;
    QEventLoop loop;
    Detail::capture(std::move(task), &outcome, &loop);
    Detail::waitUntilFinished(outcome.finished, loop, timeoutMs);
    return outcome;
}

Outcome<Nothing> runToEnd(QCoro::Task<> task, int timeoutMs = kLongWaitMs);

// Starts the task and returns at once; the outcome fills in when it ends (wait with QTRY_*).
std::shared_ptr<Outcome<Nothing>> start(QCoro::Task<> task);

} // namespace PipelineFixture

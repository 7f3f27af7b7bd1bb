// SPDX-License-Identifier: MIT
#pragma once

#include "job/job.h"
#include "tools/tool.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdio>
#include <memory>

class AppModel;
class ToolLocator;

// Drives the model for quorvel-cli: queues the inputs, follows each job the model lists on
// standard output (redrawn in place on a terminal, a line per stage change otherwise), reports
// failures on standard error and says when every job has ended. A folder's files join as its
// scan lists them; a playlist's entries take its place. Main thread only.
class CliRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CliRunner)

public:
    static constexpr int kExitDone = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitMissingTools = 3;
    // A run stopped by signal n exits with this plus n (130 after Ctrl+C).
    static constexpr int kExitSignalBase = 128;

    enum class Output {
        // A terminal: one line per job, redrawn in place.
        Terminal,
        // A pipe or file: one line per stage change, then the files written.
        Lines,
    };

    // `model` must outlive the runner. `out` and `err` are written as UTF-8 text; once one of
    // them is a pipe nobody reads (EPIPE), the run stops as after SIGPIPE and that stream is
    // written no more.
    CliRunner(AppModel *model, Output output, bool streamLog, std::FILE *out, std::FILE *err,
              QObject *parent = nullptr);
    ~CliRunner() override;

    // The tools the inputs need with the engine `engineId` (yt-dlp only when one is a link),
    // in EngineTools::inUse(engineId) order.
    static QList<Tool> requiredTools(const QStringList &inputs, const QString &engineId);
    // The required tools `locator` cannot find.
    static QList<Tool> missingTools(const QStringList &inputs, const QString &engineId, const ToolLocator &locator);
    // The message for missing tools: their names, then, when an engine's program is among them
    // and whisper.cpp came with Quorvel, the --engine option that uses it instead; the command
    // the setup sheet shows for them on this machine and the sheet's notes (a newer yt-dlp,
    // Homebrew, tools with no route), and the folders that were searched; in the installed
    // language, the names, commands and folders as they are.
    static QString missingToolsMessage(const QList<Tool> &missing, const ToolLocator &locator);
    // Whether an input is a link (it has a scheme other than file:) rather than a path.
    static bool isLink(const QString &input);

    // Queues the inputs, in order: paths relative to `currentDirectory` (a folder stands for
    // the media files in it), links as given. A folder without media is reported on standard
    // error and makes the run fail, as a failed job does.
    void start(const QStringList &inputs, const QString &currentDirectory);
    // Cancels every job as the window's Cancel does; finished() follows once all have ended,
    // with kExitSignalBase + `signalNumber`. Later calls only keep the first signal.
    void interrupt(int signalNumber);

signals:
    // Every job has ended; `exitCode` is kExitDone, kExitFailed or the interrupted status.
    void finished(int exitCode);

private:
    struct Followed;

    // Follows the jobs the model listed at first … first + count - 1.
    void followInserted(qsizetype first, qsizetype count);
    void forgetRemoved(qsizetype first, qsizetype count);
    std::shared_ptr<Followed> follow(const std::shared_ptr<Job> &job);
    void noticed(const QString &text);
    void jobChanged(Followed &followed, Job::Changes what);
    void printLog(Followed &followed);
    void redraw(const QString &line);
    void endRedrawnLine();
    void write(std::FILE *stream, const QString &text);
    void outputClosed(std::FILE *stream);
    void checkFinished();

    AppModel *m_model;
    Output m_output;
    bool m_streamLog;
    std::FILE *m_out;
    std::FILE *m_err;
    QList<std::shared_ptr<Followed>> m_followed;
    // The line shown last on the terminal, still open (no line feed yet).
    QString m_shownLine;
    // Streams whose reader is gone.
    QList<std::FILE *> m_closed;
    int m_signal = 0;
    // An input that gave no job failed (a folder without media).
    bool m_inputFailed = false;
    bool m_finished = false;
};

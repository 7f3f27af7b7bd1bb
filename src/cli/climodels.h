// SPDX-License-Identifier: MIT
#pragma once

#include "cli/clioptions.h"
#include "cli/clirunner.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdio>

class ModelDownloads;

// quorvel-cli's model verbs: --models lists (aligned columns on a terminal, one tab-separated
// line per model otherwise: engine, model, state, bytes, path), --download-model fetches a
// whisper.cpp file as a job would (the line redrawn on a terminal), --delete-model removes a
// model from its engine's place. Messages go to standard error. Main thread only.
class CliModels final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CliModels)

public:
    // `options.modelVerb` is not None. `out` and `err` are written as UTF-8 text.
    CliModels(const CliOptions &options, CliRunner::Output output, std::FILE *out, std::FILE *err,
              QObject *parent = nullptr);
    ~CliModels() override;

    // Does the verb; finished() follows, from the event loop or later.
    void start();
    // Stops a download (the part stays for the next try); finished() follows with
    // CliRunner::kExitSignalBase + `signalNumber`. Nothing for the other verbs, which end soon.
    void interrupt(int signalNumber);

signals:
    // CliRunner::kExitDone, kExitFailed (the message written), or the interrupted status.
    void finished(int exitCode);

private:
    static QCoro::Task<> list(QPointer<CliModels> self);
    void download();
    void remove();
    // The engine the download and delete verbs act on: --engine's, else the settings'.
    QString engineId() const;
    void downloadProgressed();
    void downloadEnded(const QString &path, bool cancelled, const QString &error);
    void fail(const QString &message);
    void write(std::FILE *stream, const QString &text);
    void end(int exitCode);

    const CliOptions m_options;
    const CliRunner::Output m_output;
    std::FILE *m_out;
    std::FILE *m_err;
    ModelDownloads *m_downloads = nullptr;
    // The line shown last on the terminal, still open (no line feed yet).
    QString m_shownLine;
    int m_signal = 0;
    bool m_ended = false;
};

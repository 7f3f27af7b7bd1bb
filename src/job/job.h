// SPDX-License-Identifier: MIT
#pragma once

#include "job/joboptions.h"
#include "job/outputfile.h"
#include "job/source.h"
#include "job/stage.h"
#include "job/transcriptloop.h"
#include "job/transcriptsegment.h"
#include "process/taskhandle.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

// One transcription request and everything learnt while processing it. Lives on the main
// thread; every assignment of an observable field stores the value, then emits changed()
// naming the field, so that a view re-reads only what it shows of that.
class Job final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Job)

public:
    // What a change changed.
    enum class Change {
        Title = 0x001,
        Stage = 0x002, // the stage, be it only its figures (a model download's bytes)
        Progress = 0x004,
        Transcript = 0x008,
        Log = 0x010,
        Language = 0x020,
        Files = 0x040,  // the output folder, the MP3 or the output files
        Timing = 0x080, // the media's length or the time the work took
        Loop = 0x100,
        StageKind = 0x200, // with Stage: the stage's kind, a step to another stage
    };
    Q_DECLARE_FLAGS(Changes, Change)
    Q_FLAG(Changes)

    // The log is cut back to its last kLogKeptCharacters once it grows past kLogCapCharacters
    // (user-perceived characters, i.e. extended grapheme clusters).
    static constexpr qsizetype kLogCapCharacters = 300'000;
    static constexpr qsizetype kLogKeptCharacters = 200'000;
    // Characters can be any length (one letter with a million combining marks is one), so the
    // log's memory has a cap of its own: past kLogCapUnits UTF-16 units it keeps its last
    // kLogKeptUnits, cut at a character boundary where the text has one. Ordinary text, at
    // most a dozen units a character, always meets the character cap first.
    static constexpr qsizetype kLogUnitsPerCharacterAllowed = 16;
    static constexpr qsizetype kLogCapUnits = kLogUnitsPerCharacterAllowed * kLogCapCharacters;
    static constexpr qsizetype kLogKeptUnits = kLogUnitsPerCharacterAllowed * kLogKeptCharacters;

    explicit Job(const Source &source, QObject *parent = nullptr);
    ~Job() override;

    QUuid id() const;
    const Source &source() const;

    QString title() const;
    void setTitle(const QString &title);

    Stage stage() const;
    void setStage(const Stage &stage);

    std::optional<double> progress() const;
    void setProgress(std::optional<double> progress);

    // The transcript, one entry per segment in the order the engine gave them.
    const QList<TranscriptSegment> &segments() const;
    // Replaces the whole transcript.
    void setSegments(const QList<TranscriptSegment> &segments);
    // Extends the transcript by one segment: one change, no copy of what is already there.
    void appendSegment(const TranscriptSegment &segment);
    // Gives each segment the words at its index, in one change that is no replacement (the text
    // stays as it is). Does nothing unless there is one list per segment.
    void setWords(const QList<QList<TranscriptWord>> &words);
    // Counts whole replacements of the transcript, so a view that appends what is new
    // knows when it has to start over.
    quint64 transcriptResets() const;

    const QString &log() const;
    // Appends the line and a line feed; cuts the log when it passes either cap.
    void appendLog(QStringView line);
    // The log's length in grapheme clusters.
    qsizetype logCharacters() const;
    // UTF-16 units cut from the front of the log so far, so a view that appends what is new
    // can drop the same front from what it shows.
    qint64 logTrimmed() const;

    std::optional<QString> detectedLanguage() const;
    void setDetectedLanguage(const std::optional<QString> &language);

    std::optional<QUrl> outputDir() const;
    void setOutputDir(const std::optional<QUrl> &url);
    std::optional<QUrl> mp3() const;
    void setMp3(const std::optional<QUrl> &url);
    // The files made from the transcript, in the order they were recorded.
    const QList<OutputFile> &outputs() const;
    // Records a file; one already recorded in the same format is replaced in its place.
    void addOutput(const OutputFile &output);
    // The file of `format` (an id of OutputFormats), if one was recorded.
    std::optional<QUrl> output(QStringView format) const;

    // The media's length in seconds, once ffprobe has told it.
    std::optional<double> mediaSeconds() const;
    void setMediaSeconds(std::optional<double> seconds);
    // How long processing took from start to done, in seconds; only for a done job.
    std::optional<double> workSeconds() const;
    void setWorkSeconds(std::optional<double> seconds);

    // Not observable: how the job is transcribed and where its files go, fixed when it starts,
    // before its first stage (whose change the views follow); nothing before.
    const std::optional<JobOptions> &options() const;
    void setOptions(const std::optional<JobOptions> &options);

    // Not observable: whether the link is first asked for playlist entries (a link the user
    // gave), or stands for one video already (an entry of a playlist).
    bool looksForPlaylist() const;
    void setLooksForPlaylist(bool looks);

    // A repetition loop found in the finished transcript; nothing for a transcript without one,
    // and until the transcript has been scanned.
    const std::optional<TranscriptLoop> &loop() const;
    void setLoop(const std::optional<TranscriptLoop> &loop);

    // Not observable: the model file this failed job found incomplete or damaged, for the window
    // to offer fetching it again; set before the job turns failed.
    const std::optional<QString> &damagedModel() const;
    void setDamagedModel(const std::optional<QString> &path);

    // Not observable: the handle of the task that processes this job.
    const std::optional<TaskHandle> &task() const;
    void setTask(const std::optional<TaskHandle> &task);

signals:
    void changed(Job::Changes what);

private:
    // Keeps the last kLogKeptCharacters of the log.
    void cutLog();
    // Keeps about the last kLogKeptUnits of the log.
    void cutLogUnits();

    const QUuid m_id;
    const Source m_source;
    QString m_title;
    Stage m_stage;
    std::optional<double> m_progress;
    QList<TranscriptSegment> m_segments;
    quint64 m_transcriptResets = 0;
    // The log's text in stretches that begin and end on cluster boundaries, each with its
    // length and cluster count, so a cut finds its place without counting the whole log. A list
    // rather than a deque: it takes no memory until the first line, and a folder makes
    // thousands of jobs that have none yet; dropping its first element costs no copy.
    struct LogStretch
    {
        qsizetype units;
        qsizetype clusters;
    };

    QString m_log;
    QList<LogStretch> m_logStretches;
    qsizetype m_logCharacters = 0;
    qint64 m_logTrimmed = 0;
    std::optional<QString> m_detectedLanguage;
    std::optional<QUrl> m_outputDir;
    std::optional<QUrl> m_mp3;
    QList<OutputFile> m_outputs;
    std::optional<double> m_mediaSeconds;
    std::optional<double> m_workSeconds;
    std::optional<JobOptions> m_options;
    bool m_looksForPlaylist = false;
    std::optional<TranscriptLoop> m_loop;
    std::optional<QString> m_damagedModel;
    std::optional<TaskHandle> m_task;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Job::Changes)

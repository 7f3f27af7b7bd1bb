// SPDX-License-Identifier: MIT
#pragma once

#include "job/job.h"
#include "job/stage.h"

#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AppModel;
class Engine;
class ElidedLabel;
class FindBar;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabBar;
class TextPane;

// The right pane for the selected job: title, stage line, Cancel or Retry, progress, the
// output files, the warning of a loop in the transcript and the transcript or log. A job's changes are coalesced to one
// update per frame, and the text area only ever appends what is new unless the text was replaced.
// The text's zoom is kept in the settings.
class JobDetail final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JobDetail)

public:
    explicit JobDetail(AppModel *model, QWidget *parent = nullptr);
    ~JobDetail() override;

    // Shows another job (or none), as if the pane were built anew for it.
    void setJob(const std::shared_ptr<Job> &job);
    std::shared_ptr<Job> job() const;
    // The transcript or log area, and the find bar over it.
    TextPane *textPane() const;
    FindBar *findBar() const;

    // "45%" for 0.456; empty when there is no value or it is not a usable fraction.
    static QString percentText(std::optional<double> progress);
    // The text area's placeholder for a job without transcript text; while it transcribes, it
    // names the engine that runs (the job's own), or none when that is not known.
    static QString placeholder(const Stage &stage, const std::optional<Engine> &engine);
    // Puts the text of the UTF-8 file at `url` on the clipboard; a file that cannot be read
    // as UTF-8 text leaves the clipboard as it was.
    static void copyText(const QUrl &url);

private:
    enum class Shown { Nothing, Transcript, Log };

    void scheduleUpdate(Job::Changes what);
    void refresh();
    void updateHeader(const Job &job);
    void updateFiles(const Job &job);
    void updateText(const Job &job);
    // Shows `text`, appending only what is new. `generation` changes when the text was
    // replaced whole; `trimmed` counts the units cut from its front so far.
    void showText(Shown shown, const QString &text, quint64 generation, qint64 trimmed);
    // Shows the transcript's text, appending the lines of the segments that are new. `generation`
    // changes when the transcript was replaced whole.
    void showTranscript(const QList<TranscriptSegment> &segments, quint64 generation);
    // Sets the text area's font and name for `shown`.
    void showAs(Shown shown);
    // Shows `button` for the file at `url`, hides it without one.
    static void showFileButton(QPushButton *button, const std::optional<QUrl> &url);
    void updateLoopWarning(const Job &job);
    // Switches to the transcript and selects the first line the job's loop repeats.
    void showLoop();
    // The tab the model keeps for the state `job` is in.
    int tabFor(const Job &job) const;
    // What a job waiting for tools shows in its wait row; empty for any other job.
    QString waitAdvice(const Job &job) const;
    QPushButton *makeFileButton(const QString &text, const QString &symbol);
    // Sets a name only when it differs: a screen reader announces every change.
    static void setAccessibleNameIfChanged(QWidget *widget, const QString &name);

    AppModel *m_model;
    std::shared_ptr<Job> m_job;
    QTimer m_updateTimer;

    ElidedLabel *m_title;
    ElidedLabel *m_stageLabel;
    QLabel *m_languageLabel;
    QLabel *m_percentLabel;
    // A done job's audio length, the time it took and the real-time factor.
    QLabel *m_summaryLabel;
    QPushButton *m_actionButton;
    QWidget *m_waitRow;
    QLabel *m_waitLabel;
    QPushButton *m_openTools;
    QProgressBar *m_progress;
    QWidget *m_fileRow;
    QPushButton *m_showInFolder;
    // The button of each output format, by the format's id.
    std::vector<std::pair<QString, QPushButton *>> m_outputButtons;
    // Made after the output buttons, so that they are read in the order they show.
    QPushButton *m_mp3 = nullptr;
    QPushButton *m_copyText = nullptr;
    QPushButton *m_copySrt = nullptr;
    QWidget *m_loopRow;
    QLabel *m_loopWarning;
    QPushButton *m_showLoop;
    QTabBar *m_tabs;
    TextPane *m_text;
    FindBar *m_findBar;

    // What the text area holds: which text, how much of it (UTF-16 units of the log, segments of
    // the transcript), and from which generation
    // (the log's cuts or the transcript's resets), so growth can be appended.
    Shown m_shown = Shown::Nothing;
    qsizetype m_shownLength = 0;
    quint64 m_shownGeneration = 0;
    qint64 m_shownTrimmed = 0;

    // What the job's changes since the last update named.
    Job::Changes m_pending;
    bool m_updatingTabs = false;
};

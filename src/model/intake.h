// SPDX-License-Identifier: MIT
#pragma once

#include "job/runoptions.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <deque>
#include <memory>
#include <optional>

class FolderScan;
class Job;
class Source;

// Turns what the user gives (typed or pasted text, dropped or opened files, folders, links)
// into new jobs, strictly in the order given, in batches: everything that is at hand comes out
// as one batch, a folder's files in batches as its listing finds them. Main thread only.
class Intake final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Intake)

public:
    explicit Intake(QObject *parent = nullptr);
    ~Intake() override;

    // A typed or pasted text: a path or file URL becomes a file job (or the jobs of a
    // folder), a link (LinkText::link) a link job. A text with several links (LinkText) adds
    // one job per link, in order. A text that is neither (words, a host without a dot) adds
    // nothing, emits notice() saying so and returns false; true otherwise (blank text adds
    // nothing and says nothing).
    bool add(const QString &text);
    // One file job per URL, in order; a folder adds one job per media file inside it
    // (FolderScan), listed off the main thread and added in batches in its place in the order.
    // A folder without media adds nothing and emits notice(); one with entries it could not
    // read (FolderScan::Unread) adds the rest and emits notice() saying how many. Quorvel's
    // output folder and job folders are left out.
    void add(const QList<QUrl> &files);
    // What a drop carries: local files and folders as add(files) takes them, any other URL as
    // a link, in order, with one batch for everything but the folders.
    void addDropped(const QList<QUrl> &urls);
    // Folders still being listed, or files waiting behind one; addingFinished() tells when
    // that ends.
    bool isAdding() const;
    // This run's choices: its output folder is left out of the folders listed from now on.
    void setRunOptions(const RunOptions &options);
    // With a limit, a folder's files are held until it has been listed; one with more media
    // files than `files` then waits for answerFolder(), after emitting folderHeld(), and so
    // does everything given after it. None (the default, as quorvel-cli wants: the user named
    // the folder) adds every folder's files as they are found.
    void setAskAbove(std::optional<qsizetype> files);
    // The answer for the folder folderHeld() named: its files are added (true), in batches over
    // the next turns of the event loop, or dropped (false); then what was given after it
    // follows. Does nothing when no folder waits for an answer.
    void answerFolder(bool add);

signals:
    // New jobs, in order, to be listed after the ones before.
    void batch(const QList<std::shared_ptr<Job>> &jobs);
    // Batches are on their way (true) or, after the last, none is (false): a good moment
    // for costly work on new jobs is after it.
    void busyChanged(bool busy);
    // A folder began (true) or ended (false) being listed: its batches come within moments.
    void listingChanged(bool listing);
    // A short message for the window to show for a few seconds.
    void notice(const QString &text);
    // The last folder being listed has ended: everything given is out.
    void addingFinished();
    // A listed folder holds more media files than the limit (setAskAbove): `count` of them.
    void folderHeld(const QString &folder, qsizetype count);

private:
    // Jobs ready to go out, or a folder to list; taken strictly in order.
    struct Entry
    {
        QList<std::shared_ptr<Job>> jobs;
        QString folder;
    };

    static void collect(QList<Entry> &entries, const QUrl &file);
    static void collect(QList<Entry> &entries, const std::shared_ptr<Job> &job);
    static QList<Entry> entriesOfText(const QString &text);
    static QList<Entry> entriesOf(const QString &item);
    void take(QList<Entry> entries);
    void pump();
    void pumpBusy();
    void scanFound(const QList<Source> &files);
    void scanFinished(qsizetype count, qsizetype unreadFiles, qsizetype unreadFolders);
    // Emits batches of the held files for up to FolderScan::kTurnMs; the rest follow on the next
    // turns, and after the last the folder is done.
    void releaseHeld();
    void folderDone();

    // A listed folder whose files are held (setAskAbove), with what its listing found.
    struct Listed
    {
        QString folder;
        qsizetype count = 0;
        qsizetype unreadFiles = 0;
        qsizetype unreadFolders = 0;
    };

    std::deque<Entry> m_entries;
    QPointer<FolderScan> m_scan;
    RunOptions m_runOptions;
    std::optional<qsizetype> m_askAbove;
    QList<std::shared_ptr<Job>> m_held;
    // The folder at the front once listed, until its files are out (or dropped).
    std::optional<Listed> m_listed;
    bool m_asking = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "job/source.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>
#include <stop_token>
#include <thread>

// Lists the media files inside a folder on a worker thread and hands them to the main thread
// in order, in batches: recursively, in natural order by path ("part 2" before "part 10"),
// leaving out hidden files and folders, files that are not media (MediaFiles), links to
// folders (so a link cannot lead the scan round in a loop), and Quorvel's own output: the
// output folder and any job folder ("talk/talk.mp3" beside its transcript "talk/talk.txt",
// ".srt" or ".vtt"; "talk 2/talk.mp3" too). What it cannot read it counts as unread.
class FolderScan final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FolderScan)

public:
    // Files per batch, at most; a batch also goes out when the scan has been busy a while.
    static constexpr qsizetype kBatchFiles = 2000;
    // The first batch is smaller: the window lists the first files, and starts making their
    // jobs, while the walk goes on.
    static constexpr qsizetype kFirstBatchFiles = 250;
    static constexpr int kBatchIntervalMs = 30;
    // About the longest one turn of the event loop spends on batches that wait: half a frame,
    // so the window still paints smoothly while a large folder comes in.
    static constexpr int kTurnMs = 8;

    // What a walk left out because it could not read it: media files whose names are not
    // UTF-8 or whose paths are longer than the system takes (PATH_MAX), and folders it could
    // not open (no permission, such a name or path) with whatever they hold.
    struct Unread
    {
        qsizetype files = 0;
        qsizetype folders = 0;
    };

    explicit FolderScan(QObject *parent = nullptr);
    // Stops the worker and waits for it; no signal follows.
    ~FolderScan() override;

    // Starts listing `folder` (an absolute path), leaving out `outputRoot` (Quorvel's output
    // folder, when given) wherever it is met, `folder` itself included. Call once. An unreadable
    // folder lists nothing and counts as one unread folder.
    void start(const QString &folder, const QString &outputRoot = {});

    // The whole walk, delivered on the calling thread: `deliver` gets the media files as file
    // sources, in order, in batches of at most kBatchFiles. The folders are read on a pool of
    // threads that the walks share; a folder still being read when a stopped walk returns is
    // read for nothing and dropped. Stops early when `stop` is requested.
    // Returns what it could not read.
    static Unread walk(const QString &folder, std::stop_token stop, const std::function<void(QList<Source>)> &deliver,
                       const QString &outputRoot = {});
    // "12 files could not be read in “talk”", "1 file and 2 folders could not …", in the
    // installed language when shown; empty when `unread` counts nothing. `folder` is the path
    // that was listed.
    static QString unreadMessage(const Unread &unread, const QString &folder);

signals:
    // The next media files as file sources, in order, on the main thread. Batches that wait go
    // out a few per turn of the event loop, for kTurnMs at most, so timers and painting get
    // their turn between.
    void found(const QList<Source> &files);
    // The walk has ended; `count` files were found in all, and the counts of Unread were left
    // out unread.
    void finished(qsizetype count, qsizetype unreadFiles, qsizetype unreadFolders);

private:
    void arrived(QList<Source> files);
    void ended(qsizetype count, Unread unread);
    void deliverNext();

    QList<QList<Source>> m_pending;
    std::optional<qsizetype> m_count;
    Unread m_unread;
    QTimer m_pace;
    // Last: joined first, before anything it posts to is gone.
    std::jthread m_worker;
};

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
// leaving out hidden files and folders, files that are not media (MediaFiles) and links to
// folders (so a link cannot lead the scan round in a loop).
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

    explicit FolderScan(QObject *parent = nullptr);
    // Stops the worker and waits for it; no signal follows.
    ~FolderScan() override;

    // Starts listing `folder` (an absolute path). Call once. An unreadable folder lists nothing.
    void start(const QString &folder);

    // The whole walk, delivered on the calling thread: `deliver` gets the media files as file
    // sources, in order, in batches of at most kBatchFiles. The folders are read on a pool of
    // threads of its own, all done when this returns. Stops early when `stop` is requested.
    static void walk(const QString &folder, std::stop_token stop, const std::function<void(QList<Source>)> &deliver);

signals:
    // The next media files as file sources, in order, on the main thread. Batches that wait go
    // out a few per turn of the event loop, for kTurnMs at most, so timers and painting get
    // their turn between.
    void found(const QList<Source> &files);
    // The walk has ended; `count` files were found in all.
    void finished(qsizetype count);

private:
    void arrived(QList<Source> files);
    void ended(qsizetype count);
    void deliverNext();

    QList<QList<Source>> m_pending;
    std::optional<qsizetype> m_count;
    QTimer m_pace;
    // Last: joined first, before anything it posts to is gone.
    std::jthread m_worker;
};

#include "model/folderscan.h"

#include "model/mediafiles.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMetaObject>
#include <QThreadPool>

#include <algorithm>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

struct Entry
{
    QString name;
    bool folder;
    QCollatorSortKey key;
};

// The user's locale; under the C locale Qt compares plain code points, which knows neither
// numbers nor letter case, so a neutral one stands in.
QLocale collationLocale()
{
    const QLocale system;
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

enum class Kind { Skipped, File, Folder };

// What an entry of an open folder is to the walk: a folder to go into, a file (a link to a
// file counts, whatever the file is) or neither (a link to a folder, which could lead back up
// the tree; a broken link; a pipe, socket or device).
Kind kindOf(int folder, const dirent &entry)
{
    unsigned char type = entry.d_type;
    struct stat info;
    if (type == DT_UNKNOWN) {
        if (fstatat(folder, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return Kind::Skipped;
        type = S_ISLNK(info.st_mode)   ? DT_LNK
               : S_ISDIR(info.st_mode) ? DT_DIR
               : S_ISREG(info.st_mode) ? DT_REG
                                       : DT_UNKNOWN;
    }
    switch (type) {
    case DT_DIR:
        return Kind::Folder;
    case DT_REG:
        return Kind::File;
    case DT_LNK:
        if (fstatat(folder, entry.d_name, &info, 0) != 0)
            return Kind::Skipped;
        return S_ISDIR(info.st_mode) ? Kind::Skipped : Kind::File;
    default:
        return Kind::Skipped;
    }
}

// A natural-order collator for the calling thread: made once per thread, since a collator
// is not to be shared between threads and is slow to make.
QCollator &threadCollator()
{
    thread_local QCollator collator = [] {
        QCollator made(collationLocale());
        made.setNumericMode(true);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return collator;
}

// One folder's media files and folders, in the collator's order, files and folders together.
struct Listing
{
    struct Item
    {
        // A folder to go into; empty for a file.
        QString folder;
        std::optional<Source> file;
    };
    std::vector<Item> items;
};

Listing readFolder(const QString &folder)
{
    std::vector<Entry> entries;
    // Read with readdir rather than QDirIterator: the entry types come with the names, and
    // QDirIterator's own work per entry took as long as the reading.
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {};
    QCollator &collator = threadCollator();
    while (const dirent *entry = readdir(dir)) {
        // Hidden entries, "." and ".." among them, start with a dot.
        if (entry->d_name[0] == '.')
            continue;
        const Kind kind = kindOf(dirfd(dir), *entry);
        if (kind == Kind::Skipped)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        // A name that is not valid UTF-8 cannot be named again by its decoded text; such
        // files are left out, as QDirIterator left them out.
        if (name.contains(QChar::ReplacementCharacter) && QFile::encodeName(name) != entry->d_name)
            continue;
        if (kind == Kind::Folder || MediaFiles::isMedia(name))
            entries.push_back({name, kind == Kind::Folder, collator.sortKey(name)});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int order = a.key.compare(b.key);
        // Names the collator finds equal ("a" and "A") keep one fixed order.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    Listing listing;
    listing.items.reserve(entries.size());
    for (const Entry &entry : entries) {
        const QString path = prefix + entry.name;
        if (entry.folder)
            listing.items.push_back({path, std::nullopt});
        else
            listing.items.push_back({{}, Source::file(QUrl::fromLocalFile(path))});
    }
    return listing;
}

// Walks a tree depth first and hands its files on in order, while a pool of threads reads the
// folders ahead of it: reading and sorting is most of the work, and folders read apart.
class Walker
{
public:
    Walker(std::stop_token stop, const std::function<void(QList<Source>)> &deliver)
        : m_stop(std::move(stop))
        , m_deliver(deliver)
    {
        m_clock.start();
    }

    ~Walker()
    {
        // Folders read ahead for a walk that stopped early are not wanted.
        m_pool.clear();
        m_pool.waitForDone();
    }

    void walk(const QString &root)
    {
        visit(readFolder(root));
        flush();
    }

private:
    std::future<Listing> readAhead(const QString &folder, int depth)
    {
        auto task = std::make_shared<std::packaged_task<Listing()>>(
            [folder, stop = m_stop] { return stop.stop_requested() ? Listing() : readFolder(folder); });
        std::future<Listing> listing = task->get_future();
        // Deeper folders first, so the pool reads in about the order the walk goes.
        m_pool.start([task] { (*task)(); }, depth);
        return listing;
    }

    void visit(const Listing &listing, int depth = 0)
    {
        std::vector<std::future<Listing>> ahead;
        for (const Listing::Item &item : listing.items) {
            if (!item.folder.isEmpty())
                ahead.push_back(readAhead(item.folder, depth + 1));
        }
        auto next = ahead.begin();
        for (const Listing::Item &item : listing.items) {
            if (m_stop.stop_requested())
                return;
            if (!item.folder.isEmpty()) {
                visit(next++->get(), depth + 1);
                continue;
            }
            m_batch.append(*item.file);
            const qsizetype full = m_delivered ? FolderScan::kBatchFiles : FolderScan::kFirstBatchFiles;
            if (m_batch.size() >= full || m_clock.elapsed() >= FolderScan::kBatchIntervalMs)
                flush();
        }
    }

    void flush()
    {
        m_clock.restart();
        if (m_batch.isEmpty())
            return;
        m_delivered = true;
        m_deliver(std::exchange(m_batch, {}));
    }

    std::stop_token m_stop;
    const std::function<void(QList<Source>)> &m_deliver;
    QList<Source> m_batch;
    bool m_delivered = false;
    QElapsedTimer m_clock;
    // Last: its threads are done before the rest goes.
    QThreadPool m_pool;
};

} // namespace

FolderScan::FolderScan(QObject *parent)
    : QObject(parent)
{
    m_pace.setInterval(0);
    connect(&m_pace, &QTimer::timeout, this, &FolderScan::deliverNext);
}

FolderScan::~FolderScan()
{
    // Joined before the QObject goes: the worker posts to this object until it ends.
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
}

void FolderScan::start(const QString &folder)
{
    m_worker = std::jthread([this, folder](std::stop_token stop) {
        qsizetype count = 0;
        walk(folder, stop, [this, &count](QList<Source> files) {
            count += files.size();
            QMetaObject::invokeMethod(
                this, [this, files = std::move(files)]() mutable { arrived(std::move(files)); }, Qt::QueuedConnection);
        });
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, count] { ended(count); }, Qt::QueuedConnection);
    });
}

void FolderScan::arrived(QList<Source> files)
{
    // Batches posted in a burst would all be handled before any timer or paint; they go out
    // from a timer instead, for a bounded time per turn.
    m_pending.append(std::move(files));
    if (!m_pace.isActive())
        m_pace.start();
}

void FolderScan::ended(qsizetype count)
{
    m_count = count;
    if (!m_pace.isActive())
        m_pace.start();
}

void FolderScan::deliverNext()
{
    if (!m_pending.isEmpty()) {
        // Batches that piled up go out together while the turn is short: each turn ends in a
        // repaint, and fewer of them bring a large folder in sooner.
        QElapsedTimer turn;
        turn.start();
        do
            emit found(m_pending.takeFirst());
        while (!m_pending.isEmpty() && turn.elapsed() < kTurnMs);
        return;
    }
    m_pace.stop();
    if (m_count)
        emit finished(*m_count);
}

void FolderScan::walk(const QString &folder, std::stop_token stop, const std::function<void(QList<Source>)> &deliver)
{
    Walker walker(std::move(stop), deliver);
    walker.walk(QDir::cleanPath(folder));
}

// SPDX-License-Identifier: MIT
#include "model/folderscan.h"

#include "base/filesystem.h"
#include "model/mediafiles.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMetaObject>
#include <QThreadPool>

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstring>
#include <future>
#include <limits>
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

// One folder's media files and folders, in the collator's order, files and folders together,
// and what of it could not be read.
struct Listing
{
    struct Item
    {
        // A folder to go into; empty for a file.
        QString folder;
        std::optional<Source> file;
    };
    std::vector<Item> items;
    FolderScan::Unread unread;
};

// A folder as the file system knows it, whatever path leads to it.
struct Identity
{
    dev_t device;
    ino_t inode;
};

// The output folder to leave out: known by its identity when it exists as the walk starts, else
// by its path, as the first job may make it while the walk goes on.
struct OutputRoot
{
    QString path;
    std::optional<Identity> identity;

    explicit OutputRoot(const QString &root)
        : path(root.isEmpty() ? QString() : QDir::cleanPath(root))
    {
        struct stat info;
        if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode))
            identity = Identity{info.st_dev, info.st_ino};
    }

    // Whether the open folder `dir`, read at `folder`, is this one.
    bool is(DIR *dir, const QString &folder) const
    {
        if (!identity)
            return !path.isEmpty() && folder == path;
        struct stat self;
        return fstat(dirfd(dir), &self) == 0 && self.st_dev == identity->device && self.st_ino == identity->inode;
    }
};

// Tells a job folder from what a folder holds: a job's folder is named after its MP3 ("talk"
// or, when that was taken, "talk 2") and holds that MP3 with a transcript beside it.
class JobFolderTest
{
public:
    explicit JobFolderTest(const QString &folderName)
    {
        m_bases[0].name = folderName;
        static const QRegularExpression numbered(QStringLiteral("^(.+) [0-9]+$"));
        const QRegularExpressionMatch match = numbered.match(folderName);
        if (match.hasMatch())
            m_bases[1].name = match.captured(1);
    }

    void see(const QString &entry)
    {
        for (Base &base : m_bases) {
            if (base.name.isEmpty() || !entry.startsWith(base.name) || entry.size() != base.name.size() + kSuffixLength)
                continue;
            const QStringView suffix = QStringView(entry).sliced(base.name.size());
            if (suffix == u".mp3")
                base.mp3 = true;
            else if (suffix == u".txt" || suffix == u".srt" || suffix == u".vtt")
                base.transcript = true;
        }
    }

    bool isJobFolder() const
    {
        return std::any_of(std::begin(m_bases), std::end(m_bases),
                           [](const Base &base) { return base.mp3 && base.transcript; });
    }

private:
    // ".mp3", ".txt", ".srt", ".vtt"
    static constexpr qsizetype kSuffixLength = 4;
    struct Base
    {
        QString name;
        bool mp3 = false;
        bool transcript = false;
    };
    Base m_bases[2];
};

Listing readFolder(const QString &folder, const OutputRoot &outputRoot)
{
    Listing listing;
    std::vector<Entry> entries;
    const QByteArray encodedFolder = QFile::encodeName(folder);
    // Read with readdir rather than QDirIterator: the entry types come with the names, and
    // QDirIterator's own work per entry took as long as the reading.
    DIR *dir = opendir(encodedFolder.constData());
    if (!dir) {
        listing.unread.folders = 1;
        return listing;
    }
    if (outputRoot.is(dir, folder)) {
        closedir(dir);
        return listing;
    }
    JobFolderTest jobFolder(FileSystem::lastComponent(folder));
    // The folder's path, its slash and the name must fit in PATH_MAX with the closing zero.
    const std::size_t roomForName = PATH_MAX - std::size_t(encodedFolder.size()) - 2;
    QCollator &collator = threadCollator();
    while (const dirent *entry = readdir(dir)) {
        // Hidden entries, "." and ".." among them, start with a dot.
        if (entry->d_name[0] == '.')
            continue;
        const Kind kind = kindOf(dirfd(dir), *entry);
        if (kind == Kind::Skipped)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const bool media = kind == Kind::File && MediaFiles::isMedia(name);
        // A name that is not valid UTF-8 cannot be named again by its decoded text, and a path
        // too long cannot be opened: such entries are counted, not listed.
        const bool unreadable = (name.contains(QChar::ReplacementCharacter) && QFile::encodeName(name) != entry->d_name)
                                || (media && std::strlen(entry->d_name) > roomForName);
        if (unreadable) {
            if (kind == Kind::Folder)
                ++listing.unread.folders;
            else if (media)
                ++listing.unread.files;
            continue;
        }
        if (kind == Kind::File)
            jobFolder.see(name);
        if (kind == Kind::Folder || media)
            entries.push_back({name, kind == Kind::Folder, collator.sortKey(name)});
    }
    closedir(dir);
    // Quorvel's own MP3 is not another input.
    if (jobFolder.isJobFolder())
        return {};
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int order = a.key.compare(b.key);
        // Names the collator finds equal ("a" and "A") keep one fixed order.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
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

// The threads that read folders ahead, shared by all walks and kept between them: joining a
// pool of its own at the end of each walk took about a millisecond. A task owns all it uses,
// and one left over from a walk that stopped early reads nothing.
QThreadPool &readers()
{
    static QThreadPool pool;
    return pool;
}

// Walks a tree depth first and hands its files on in order, while a pool of threads reads the
// folders ahead of it: reading and sorting is most of the work, and folders read apart.
class Walker
{
public:
    Walker(std::stop_token stop, const std::function<void(QList<Source>)> &deliver, const QString &outputRoot)
        : m_stop(std::move(stop))
        , m_deliver(deliver)
        , m_outputRoot(outputRoot)
    {
        m_clock.start();
    }

    FolderScan::Unread walk(const QString &root)
    {
        visit(readFolder(root, m_outputRoot));
        flush();
        return m_unread;
    }

private:
    std::future<Listing> readAhead(const QString &folder, int depth)
    {
        auto task = std::make_shared<std::packaged_task<Listing()>>([folder, stop = m_stop, outputRoot = m_outputRoot] {
            return stop.stop_requested() ? Listing() : readFolder(folder, outputRoot);
        });
        std::future<Listing> listing = task->get_future();
        // Deeper folders first, so the pool reads in about the order the walk goes.
        readers().start([task] { (*task)(); }, depth);
        return listing;
    }

    void visit(const Listing &listing, int depth = 0)
    {
        m_unread.files += listing.unread.files;
        m_unread.folders += listing.unread.folders;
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
    const OutputRoot m_outputRoot;
    FolderScan::Unread m_unread;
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

void FolderScan::start(const QString &folder, const QString &outputRoot)
{
    m_worker = std::jthread([this, folder, outputRoot](std::stop_token stop) {
        qsizetype count = 0;
        const auto deliver = [this, &count](QList<Source> files) {
            count += files.size();
            QMetaObject::invokeMethod(
                this, [this, files = std::move(files)]() mutable { arrived(std::move(files)); }, Qt::QueuedConnection);
        };
        const Unread unread = walk(folder, stop, deliver, outputRoot);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, count, unread] { ended(count, unread); }, Qt::QueuedConnection);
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

void FolderScan::ended(qsizetype count, Unread unread)
{
    m_count = count;
    m_unread = unread;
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
        emit finished(*m_count, m_unread.files, m_unread.folders);
}

FolderScan::Unread FolderScan::walk(const QString &folder, std::stop_token stop,
                                    const std::function<void(QList<Source>)> &deliver, const QString &outputRoot)
{
    Walker walker(std::move(stop), deliver, outputRoot);
    return walker.walk(QDir::cleanPath(folder));
}

QString FolderScan::unreadMessage(const Unread &unread, const QString &folder)
{
    const QString name = FileSystem::lastComponent(folder);
    const int files = int(std::min<qsizetype>(unread.files, std::numeric_limits<int>::max()));
    const int folders = int(std::min<qsizetype>(unread.folders, std::numeric_limits<int>::max()));
    if (files > 0 && folders > 0) {
        //: %1 is "3 files", %2 "2 folders", %3 the folder's name.
        return tr("%1 and %2 could not be read in \u201c%3\u201d")
            .arg(tr("%Ln file(s)", nullptr, files), tr("%Ln folder(s)", nullptr, folders), name);
    }
    if (files > 0)
        //: %1 is the folder's name.
        return tr("%Ln file(s) could not be read in \u201c%1\u201d", nullptr, files).arg(name);
    if (folders > 0)
        //: %1 is the folder's name.
        return tr("%Ln folder(s) could not be read in \u201c%1\u201d", nullptr, folders).arg(name);
    return {};
}

#include "model/folderscan.h"

#include "model/mediafiles.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMetaObject>

#include <algorithm>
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
        type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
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

// Walks one folder in the collator's order, files and folders together, depth first.
class Walker
{
public:
    Walker(std::stop_token stop, const std::function<void(QStringList)> &deliver)
        : m_stop(std::move(stop))
        , m_deliver(deliver)
        , m_collator(collationLocale())
    {
        m_collator.setNumericMode(true);
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
        m_clock.start();
    }

    void visit(const QString &folder)
    {
        if (m_stop.stop_requested())
            return;
        std::vector<Entry> entries;
        // Read with readdir rather than QDirIterator: the entry types come with the names, and
        // QDirIterator's own work per entry took as long as the reading.
        DIR *dir = opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return;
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
                entries.push_back({name, kind == Kind::Folder, m_collator.sortKey(name)});
        }
        closedir(dir);
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            const int order = a.key.compare(b.key);
            // Names the collator finds equal ("a" and "A") keep one fixed order.
            return order != 0 ? order < 0 : a.name < b.name;
        });
        const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
        for (const Entry &entry : entries) {
            if (m_stop.stop_requested())
                return;
            if (entry.folder) {
                visit(prefix + entry.name);
            } else {
                m_batch.append(prefix + entry.name);
                const qsizetype full = m_delivered ? FolderScan::kBatchFiles : FolderScan::kFirstBatchFiles;
                if (m_batch.size() >= full || m_clock.elapsed() >= FolderScan::kBatchIntervalMs)
                    flush();
            }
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

private:
    std::stop_token m_stop;
    const std::function<void(QStringList)> &m_deliver;
    QCollator m_collator;
    QStringList m_batch;
    bool m_delivered = false;
    QElapsedTimer m_clock;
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
        walk(folder, stop, [this, &count](const QStringList &paths) {
            count += paths.size();
            // Made here, titles included, rather than on the main thread, which has the jobs to make.
            QList<Source> files;
            files.reserve(paths.size());
            for (const QString &path : paths)
                files.append(Source::file(QUrl::fromLocalFile(path)));
            QMetaObject::invokeMethod(
                this, [this, files = std::move(files)]() mutable { arrived(std::move(files)); },
                Qt::QueuedConnection);
        });
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(this, [this, count] { ended(count); }, Qt::QueuedConnection);
    });
}

void FolderScan::arrived(QList<Source> files)
{
    // Batches posted in a burst would all be handled before any timer or paint; they go out
    // one per turn instead.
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
        emit found(m_pending.takeFirst());
        return;
    }
    m_pace.stop();
    if (m_count)
        emit finished(*m_count);
}

void FolderScan::walk(const QString &folder, std::stop_token stop, const std::function<void(QStringList)> &deliver)
{
    Walker walker(std::move(stop), deliver);
    walker.visit(QDir::cleanPath(folder));
    walker.flush();
}

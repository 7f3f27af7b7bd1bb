#include "model/folderscan.h"

#include "model/mediafiles.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>

#include <algorithm>
#include <vector>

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
        // Hidden entries are left out by not asking for QDir::Hidden; broken links by not
        // asking for QDir::System.
        QDirIterator it(folder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            const QString name = info.fileName();
            // A link to a folder is never followed: it could lead back up the tree.
            if (info.isDir()) {
                if (!info.isSymLink())
                    entries.push_back({name, true, m_collator.sortKey(name)});
            } else if (MediaFiles::isMedia(name)) {
                entries.push_back({name, false, m_collator.sortKey(name)});
            }
        }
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
                if (m_batch.size() >= FolderScan::kBatchFiles || m_clock.elapsed() >= FolderScan::kBatchIntervalMs)
                    flush();
            }
        }
    }

    void flush()
    {
        m_clock.restart();
        if (m_batch.isEmpty())
            return;
        m_deliver(std::exchange(m_batch, {}));
    }

private:
    std::stop_token m_stop;
    const std::function<void(QStringList)> &m_deliver;
    QCollator m_collator;
    QStringList m_batch;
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
        walk(folder, stop, [this, &count](QStringList paths) {
            count += paths.size();
            QMetaObject::invokeMethod(
                this, [this, paths = std::move(paths)]() mutable { arrived(std::move(paths)); },
                Qt::QueuedConnection);
        });
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(this, [this, count] { ended(count); }, Qt::QueuedConnection);
    });
}

void FolderScan::arrived(QStringList paths)
{
    // Batches posted in a burst would all be handled before any timer or paint; they go out
    // one per turn instead.
    m_pending.append(std::move(paths));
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

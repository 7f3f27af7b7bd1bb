// SPDX-License-Identifier: MIT
#include "model/intake.h"

#include "base/filesystem.h"
#include "job/job.h"
#include "model/folderscan.h"
#include "model/linktext.h"
#include "settings/settings.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <utility>

Intake::Intake(QObject *parent)
    : QObject(parent)
{
}

Intake::~Intake() = default;

bool Intake::add(const QString &text)
{
    QList<Entry> entries = entriesOfText(text);
    const QString item = text.trimmed();
    if (entries.isEmpty() && !item.isEmpty()) {
        // Said under the field, where the text was typed: nothing was added for it.
        //: %1 is the text the user typed or pasted.
        emit notice(tr("\u201c%1\u201d is not a link or a file").arg(item));
        return false;
    }
    take(std::move(entries));
    return true;
}

QList<Intake::Entry> Intake::entriesOfText(const QString &text)
{
    const QStringList items = LinkText::items(text);
    if (items.isEmpty())
        return entriesOf(text);
    QList<Entry> entries;
    for (const QString &item : items)
        entries.append(entriesOf(item));
    return entries;
}

QList<Intake::Entry> Intake::entriesOf(const QString &urlString)
{
    QList<Entry> entries;
    const QString text = urlString.trimmed();
    if (text.isEmpty())
        return entries;

    if (text.startsWith(u'/') || text.startsWith(u"file://") || text.startsWith(u'~')) {
        QString path = text;
        if (text.startsWith(u"file://")) {
            const QUrl url(text);
            if (url.isValid())
                path = url.path(QUrl::FullyDecoded);
        } else {
            path = FileSystem::expandTilde(text);
        }
        collect(entries, QUrl::fromLocalFile(path));
        return entries;
    }

    const std::optional<QString> link = LinkText::link(text);
    if (!link)
        return entries;
    auto job = std::make_shared<Job>(Source::url(*link));
    job->setLooksForPlaylist(true);
    collect(entries, job);
    return entries;
}

void Intake::add(const QList<QUrl> &files)
{
    QList<Entry> entries;
    for (const QUrl &file : files)
        collect(entries, file);
    take(std::move(entries));
}

void Intake::addDropped(const QList<QUrl> &urls)
{
    QList<Entry> entries;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            collect(entries, url);
        else
            entries.append(entriesOfText(url.toString(QUrl::FullyEncoded)));
    }
    // Neighbouring jobs go out together, whichever item they came from.
    QList<Entry> merged;
    for (Entry &entry : entries) {
        if (!entry.folder.isEmpty() || merged.isEmpty() || !merged.last().folder.isEmpty())
            merged.append(std::move(entry));
        else
            merged.last().jobs.append(entry.jobs);
    }
    take(std::move(merged));
}

void Intake::collect(QList<Entry> &entries, const QUrl &file)
{
    // A real folder is listed; anything else (a file, a path to nothing) is a file job whose
    // problems the pipeline reports.
    if (file.isLocalFile()) {
        const QFileInfo info(file.toLocalFile());
        if (info.isDir()) {
            entries.append(Entry{{}, info.absoluteFilePath()});
            return;
        }
    }
    collect(entries, std::make_shared<Job>(Source::file(file)));
}

void Intake::collect(QList<Entry> &entries, const std::shared_ptr<Job> &job)
{
    if (entries.isEmpty() || !entries.last().folder.isEmpty())
        entries.append(Entry{});
    entries.last().jobs.append(job);
}

void Intake::take(QList<Entry> entries)
{
    for (Entry &entry : entries)
        m_entries.push_back(std::move(entry));
    pump();
}

bool Intake::isAdding() const
{
    return !m_entries.empty();
}

void Intake::setRunOptions(const RunOptions &options)
{
    m_runOptions = options;
}

void Intake::pump()
{
    emit busyChanged(true);
    pumpBusy();
    emit busyChanged(!m_entries.empty());
}

void Intake::setAskAbove(std::optional<qsizetype> files)
{
    m_askAbove = files;
}

void Intake::pumpBusy()
{
    // A listed folder's files go out first, or the user says they do not.
    if (m_listed)
        return;
    while (!m_entries.empty()) {
        Entry &front = m_entries.front();
        if (!front.folder.isEmpty()) {
            if (!m_scan) {
                m_scan = new FolderScan(this);
                connect(m_scan, &FolderScan::found, this, &Intake::scanFound);
                connect(m_scan, &FolderScan::finished, this, &Intake::scanFinished);
                // Quorvel's own output is no input: a folder that holds it does not bring it back.
                m_scan->start(front.folder, Settings::outputFolder(m_runOptions.outputDirectory));
                emit listingChanged(true);
            }
            return;
        }
        const QList<std::shared_ptr<Job>> jobs = std::move(front.jobs);
        m_entries.pop_front();
        if (!jobs.isEmpty())
            emit batch(jobs);
    }
}

void Intake::scanFound(const QList<Source> &files)
{
    QList<std::shared_ptr<Job>> jobs;
    jobs.reserve(files.size());
    for (const Source &file : files)
        jobs.append(std::make_shared<Job>(file));
    // Made as they are found even when held, while the listing goes on elsewhere.
    if (m_askAbove)
        m_held.append(jobs);
    else if (!jobs.isEmpty())
        emit batch(jobs);
}

void Intake::scanFinished(qsizetype count, qsizetype unreadFiles, qsizetype unreadFolders)
{
    m_listed = Listed{m_entries.front().folder, count, unreadFiles, unreadFolders};
    // Not deleted here: this runs inside the scan's own signal.
    m_scan->deleteLater();
    m_scan = nullptr;
    emit listingChanged(false);
    if (m_askAbove && m_held.size() > *m_askAbove) {
        m_asking = true;
        emit folderHeld(m_listed->folder, m_held.size());
        return;
    }
    releaseHeld();
}

void Intake::answerFolder(bool add)
{
    if (!std::exchange(m_asking, false))
        return;
    if (!add)
        m_held.clear();
    releaseHeld();
}

void Intake::releaseHeld()
{
    if (m_held.isEmpty()) {
        folderDone();
        return;
    }
    // Batches go out for a bounded time per turn, as the listing itself delivers them: the
    // window stays responsive, and a folder comes in within a few turns rather than one a batch.
    QElapsedTimer turn;
    turn.start();
    qsizetype released = 0;
    do {
        const qsizetype size = std::min(m_held.size() - released, FolderScan::kBatchFiles);
        emit batch(m_held.sliced(released, size));
        released += size;
    } while (released < m_held.size() && turn.elapsed() < FolderScan::kTurnMs);
    m_held.remove(0, released);
    QTimer::singleShot(0, this, &Intake::releaseHeld);
}

void Intake::folderDone()
{
    const Listed listed = *std::exchange(m_listed, std::nullopt);
    m_entries.pop_front();
    // What could not be read is said in its place: it may be why nothing was found.
    if (const QString unread = FolderScan::unreadMessage({listed.unreadFiles, listed.unreadFolders}, listed.folder);
        !unread.isEmpty())
        emit notice(unread);
    else if (listed.count == 0)
        //: %1 is the folder's name.
        emit notice(tr("No video or audio files in \u201c%1\u201d").arg(FileSystem::lastComponent(listed.folder)));
    pump();
    if (!isAdding())
        emit addingFinished();
}

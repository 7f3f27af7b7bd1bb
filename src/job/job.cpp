// SPDX-License-Identifier: MIT
#include "job/job.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>

namespace {

// Grapheme clusters in `text`. Plain ASCII without CR is one cluster per character, which
// covers nearly every tool line without running the boundary finder.
qsizetype countClusters(QStringView text)
{
    bool simple = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || c == u'\r') {
            simple = false;
            break;
        }
    }
    if (simple)
        return text.size();

    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// Lines are gathered into stretches of about this many UTF-16 units: few enough records to
// keep, short enough that a cut only counts clusters inside one of them.
constexpr qsizetype kLogStretchUnits = 4096;

// The position after the first `count` grapheme clusters of `text`.
qsizetype skipClusters(QStringView text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype position = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            break;
        position = next;
    }
    return position;
}

// A random (version 4) id. QUuid::createUuid() draws on the system generator, which here
// costs about a microsecond per id: most of the time it takes to add a large folder's jobs.
// Ids only tell this run's jobs apart, so the seeded global generator is random enough.
QUuid newId()
{
    std::array<quint64, 2> bits;
    QRandomGenerator::global()->fillRange(bits.data(), bits.size());
    QUuid id = QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char *>(bits.data()), sizeof bits));
    constexpr quint16 kVersionMask = 0x0fff;
    constexpr quint16 kVersion4 = 0x4000;
    constexpr uchar kVariantMask = 0x3f;
    constexpr uchar kVariantRfc4122 = 0x80;
    id.data3 = (id.data3 & kVersionMask) | kVersion4;
    id.data4[0] = (id.data4[0] & kVariantMask) | kVariantRfc4122;
    return id;
}

} // namespace

Job::Job(const Source &source, QObject *parent)
    : QObject(parent)
    , m_id(newId())
    , m_source(source)
    , m_title(source.title())
{
}

Job::~Job() = default;

QUuid Job::id() const
{
    return m_id;
}

const Source &Job::source() const
{
    return m_source;
}

QString Job::title() const
{
    return m_title;
}

void Job::setTitle(const QString &title)
{
    m_title = title;
    emit changed(Change::Title);
}

Stage Job::stage() const
{
    return m_stage;
}

void Job::setStage(const Stage &stage)
{
    const bool step = stage.kind() != m_stage.kind();
    m_stage = stage;
    emit changed(step ? Change::Stage | Change::StageKind : Changes(Change::Stage));
}

std::optional<double> Job::progress() const
{
    return m_progress;
}

void Job::setProgress(std::optional<double> progress)
{
    m_progress = progress;
    emit changed(Change::Progress);
}

const QList<TranscriptSegment> &Job::segments() const
{
    return m_segments;
}

void Job::setSegments(const QList<TranscriptSegment> &segments)
{
    m_segments = segments;
    ++m_transcriptResets;
    emit changed(Change::Transcript);
}

void Job::appendSegment(const TranscriptSegment &segment)
{
    m_segments.append(segment);
    emit changed(Change::Transcript);
}

void Job::setWords(const QList<QList<TranscriptWord>> &words)
{
    if (words.size() != m_segments.size())
        return;
    for (qsizetype i = 0; i < words.size(); ++i)
        m_segments[i].words = words[i];
    emit changed(Change::Transcript);
}

quint64 Job::transcriptResets() const
{
    return m_transcriptResets;
}

const QString &Job::log() const
{
    return m_log;
}

void Job::appendLog(QStringView line)
{
    const qsizetype start = m_log.size();
    m_log.append(line);
    m_log.append(u'\n');
    // The log always ends in a line feed, which ends a cluster, so the count of the
    // appended text adds up with the count of what was there.
    const LogStretch appended{m_log.size() - start, countClusters(QStringView(m_log).sliced(start))};
    m_logCharacters += appended.clusters;
    if (!m_logStretches.empty() && m_logStretches.back().units < kLogStretchUnits) {
        m_logStretches.back().units += appended.units;
        m_logStretches.back().clusters += appended.clusters;
    } else {
        m_logStretches.push_back(appended);
    }
    emit changed(Change::Log);

    if (m_logCharacters > kLogCapCharacters)
        cutLog();
    if (m_log.size() > kLogCapUnits)
        cutLogUnits();
}

void Job::cutLog()
{
    // Whole stretches go first; inside the stretch where the cut falls, clusters are
    // counted from its start, which is a boundary.
    qsizetype drop = m_logCharacters - kLogKeptCharacters;
    qsizetype position = 0;
    while (drop > 0 && m_logStretches.front().clusters <= drop) {
        drop -= m_logStretches.front().clusters;
        position += m_logStretches.front().units;
        m_logStretches.pop_front();
    }
    if (drop > 0) {
        LogStretch &partial = m_logStretches.front();
        const qsizetype units = skipClusters(QStringView(m_log).sliced(position, partial.units), drop);
        partial.units -= units;
        partial.clusters -= drop;
        position += units;
    }
    m_log.remove(0, position);
    m_logCharacters = kLogKeptCharacters;
    m_logTrimmed += position;
    emit changed(Change::Log);
}

void Job::cutLogUnits()
{
    const qsizetype target = m_log.size() - kLogKeptUnits;
    qsizetype position = 0;
    while (position + m_logStretches.front().units <= target) {
        position += m_logStretches.front().units;
        m_logCharacters -= m_logStretches.front().clusters;
        m_logStretches.pop_front();
    }
    if (position < target) {
        // Inside a stretch, which may be one endless character: the cut goes where the units
        // say (never between the halves of a surrogate pair) and what is left of the stretch is
        // counted again, since the cut may have split a character.
        LogStretch &partial = m_logStretches.front();
        qsizetype cut = target;
        if (m_log.at(cut).isLowSurrogate())
            ++cut;
        const qsizetype restUnits = position + partial.units - cut;
        const qsizetype restClusters = countClusters(QStringView(m_log).sliced(cut, restUnits));
        m_logCharacters += restClusters - partial.clusters;
        partial = LogStretch{restUnits, restClusters};
        position = cut;
    }
    m_log.remove(0, position);
    m_logTrimmed += position;
    emit changed(Change::Log);
}

qsizetype Job::logCharacters() const
{
    return m_logCharacters;
}

qint64 Job::logTrimmed() const
{
    return m_logTrimmed;
}

std::optional<QString> Job::detectedLanguage() const
{
    return m_detectedLanguage;
}

void Job::setDetectedLanguage(const std::optional<QString> &language)
{
    m_detectedLanguage = language;
    emit changed(Change::Language);
}

std::optional<QUrl> Job::outputDir() const
{
    return m_outputDir;
}

void Job::setOutputDir(const std::optional<QUrl> &url)
{
    m_outputDir = url;
    emit changed(Change::Files);
}

std::optional<QUrl> Job::mp3() const
{
    return m_mp3;
}

void Job::setMp3(const std::optional<QUrl> &url)
{
    m_mp3 = url;
    emit changed(Change::Files);
}

const QList<OutputFile> &Job::outputs() const
{
    return m_outputs;
}

void Job::addOutput(const OutputFile &output)
{
    const auto same = std::find_if(m_outputs.begin(), m_outputs.end(),
                                   [&output](const OutputFile &file) { return file.format == output.format; });
    if (same != m_outputs.end())
        *same = output;
    else
        m_outputs.append(output);
    emit changed(Change::Files);
}

std::optional<QUrl> Job::output(QStringView format) const
{
    for (const OutputFile &file : m_outputs) {
        if (file.format == format)
            return file.file;
    }
    return std::nullopt;
}

std::optional<double> Job::mediaSeconds() const
{
    return m_mediaSeconds;
}

void Job::setMediaSeconds(std::optional<double> seconds)
{
    m_mediaSeconds = seconds;
    emit changed(Change::Timing);
}

std::optional<double> Job::workSeconds() const
{
    return m_workSeconds;
}

void Job::setWorkSeconds(std::optional<double> seconds)
{
    m_workSeconds = seconds;
    emit changed(Change::Timing);
}

const std::optional<JobOptions> &Job::options() const
{
    return m_options;
}

void Job::setOptions(const std::optional<JobOptions> &options)
{
    m_options = options;
}

bool Job::looksForPlaylist() const
{
    return m_looksForPlaylist;
}

void Job::setLooksForPlaylist(bool looks)
{
    m_looksForPlaylist = looks;
}

const std::optional<TranscriptLoop> &Job::loop() const
{
    return m_loop;
}

void Job::setLoop(const std::optional<TranscriptLoop> &loop)
{
    m_loop = loop;
    emit changed(Change::Loop);
}

const std::optional<QString> &Job::damagedModel() const
{
    return m_damagedModel;
}

void Job::setDamagedModel(const std::optional<QString> &path)
{
    m_damagedModel = path;
}

const std::optional<TaskHandle> &Job::task() const
{
    return m_task;
}

void Job::setTask(const std::optional<TaskHandle> &task)
{
    m_task = task;
}

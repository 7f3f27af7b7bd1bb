/*
 * Holds the state of one job and tells listeners about changes to it. The setters for title,
 * stage, progress, language and output files store the value and emit changed() without comparing
 * it with the old one, so setting an equal value notifies again. Transcript and log can also grow
 * in place, and each keeps a counter that rises when text already handed out is replaced or cut.
 * The log is measured in grapheme clusters and trimmed from the front once it passes its cap.
 */
#include "model/job.h"

#include <QTextBoundaryFinder>

namespace {

// Grapheme clusters in `text`. Plain ASCII without CR is one cluster per character, which
// covers nearly every tool line without running the boundary finder.
qsizetype countClusters(QStringView text)
{
    bool simple = true;
    for (const QChar c : text) {
        // CR leaves the fast path because CR LF is a single cluster: "a\r\n" has three characters
        // but two clusters.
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

// The position where the last `keep` grapheme clusters of `text` begin.
qsizetype startOfLastClusters(const QString &text, qsizetype keep)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype position = text.size();
    // Each step back passes one cluster, so "abcd" with `keep` 2 goes from 4 to 3 to 2 and returns
    // 2. A text with fewer clusters than `keep` ends at 0, so nothing would be cut.
    for (qsizetype i = 0; i < keep; ++i) {
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous == -1)
            break;
        position = previous;
    }
    return position;
}

} // namespace

Job::Job(const Source &source, QObject *parent)
    : QObject(parent)
    , m_id(QUuid::createUuid())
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
    emit changed();
}

Stage Job::stage() const
{
    return m_stage;
}

void Job::setStage(const Stage &stage)
{
    m_stage = stage;
    emit changed();
}

std::optional<double> Job::progress() const
{
    return m_progress;
}

void Job::setProgress(std::optional<double> progress)
{
    m_progress = progress;
    emit changed();
}

const QString &Job::transcript() const
{
    return m_transcript;
}

void Job::setTranscript(const QString &transcript)
{
    m_transcript = transcript;
    // Rises on replacement but not in appendTranscript(), so a reader that remembers the count can
    // tell whether the text it already has is still the beginning.
    ++m_transcriptResets;
    emit changed();
}

void Job::appendTranscript(QStringView text)
{
    m_transcript.append(text);
    emit changed();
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
    // Marks where the new text begins, so only the added line is counted, not the whole log again.
    const qsizetype start = m_log.size();
    m_log.append(line);
    m_log.append(u'\n');
    // The log always ends in a line feed, which ends a cluster, so the count of the
    // appended text adds up with the count of what was there.
    m_logCharacters += countClusters(QStringView(m_log).sliced(start));
    // Goes out before the cap is applied: listeners see the new line at the end of the uncut log,
    // which may briefly exceed the cap.
    emit changed();

    if (m_logCharacters > kLogCapCharacters) {
        // The cut falls on a cluster boundary, so no combined character is split.
        m_log.remove(0, startOfLastClusters(m_log, kLogKeptCharacters));
        m_logCharacters = countClusters(m_log);
        // Raised before the second signal, so a listener can see that positions it kept in the log
        // no longer hold.
        ++m_logCuts;
        emit changed();
    }
}

qsizetype Job::logCharacters() const
{
    return m_logCharacters;
}

quint64 Job::logCuts() const
{
    return m_logCuts;
}

std::optional<QString> Job::detectedLanguage() const
{
    return m_detectedLanguage;
}

void Job::setDetectedLanguage(const std::optional<QString> &language)
{
    m_detectedLanguage = language;
    emit changed();
}

std::optional<QUrl> Job::outputDir() const
{
    return m_outputDir;
}

void Job::setOutputDir(const std::optional<QUrl> &url)
{
    m_outputDir = url;
    emit changed();
}

std::optional<QUrl> Job::mp3() const
{
    return m_mp3;
}

void Job::setMp3(const std::optional<QUrl> &url)
{
    m_mp3 = url;
    emit changed();
}

std::optional<QUrl> Job::txt() const
{
    return m_txt;
}

void Job::setTxt(const std::optional<QUrl> &url)
{
    m_txt = url;
    emit changed();
}

std::optional<QUrl> Job::srt() const
{
    return m_srt;
}

void Job::setSrt(const std::optional<QUrl> &url)
{
    m_srt = url;
    emit changed();
}

std::optional<QUrl> Job::vtt() const
{
    return m_vtt;
}

void Job::setVtt(const std::optional<QUrl> &url)
{
    m_vtt = url;
    emit changed();
}

const std::optional<TaskHandle> &Job::task() const
{
    return m_task;
}

void Job::setTask(const std::optional<TaskHandle> &task)
{
    // Emits no changed(), unlike the other setters: listeners do not hear of a new task handle.
    m_task = task;
}

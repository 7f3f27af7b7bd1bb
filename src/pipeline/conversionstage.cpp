#include "pipeline/conversionstage.h"

#include "base/filesystem.h"
#include "job/job.h"
#include "pipeline/mp3length.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/stagetool.h"
#include "pipeline/timevalues.h"
#include "process/processrunner.h"
#include "tools/toollocator.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <iterator>

namespace {

constexpr QStringView kPositionKey = u"out_time_us=";
constexpr double kMicrosecondsPerSecond = 1'000'000.0;

// The system's words for a full disk or an exhausted quota (ENOSPC, EDQUOT), as ffmpeg quotes them.
constexpr QStringView kDiskFullReasons[] = {u"No space left on device", u"Disk quota exceeded"};
// How ffmpeg reports that writing its output failed. With only the trailer failing it still
// exits 0 (ffmpeg 5.1), so these lines are the one sign of a cut or empty MP3.
constexpr QStringView kWriteErrorStarts[] = {
    u"av_interleaved_write_frame()",           u"Error writing trailer", u"Error closing file",
    u"Error submitting a packet to the muxer", u"Error muxing a packet",
};
// An MP3 counts as cut short when it is shorter than what ffmpeg encoded by more than both of
// these: the encoder's delay and padding and the rounding to whole frames come to a few tens of
// milliseconds, and the length of our MP3s is read from their header to a frame; a
// shortfall of a second and a percent is a lost tail, not rounding.
constexpr double kShortfallSeconds = 1.0;
constexpr double kShortfallFraction = 0.01;

// What the line handler keeps while ffmpeg runs. Only the last message line is ever used,
// so that is all that is kept.
struct ConversionState
{
    std::optional<double> duration;
    std::optional<QString> lastLine;
    // The output position of ffmpeg's latest progress report: how much audio it encoded.
    std::optional<double> encodedSeconds;
    std::optional<QString> writeError;
    bool diskFull = false;
};

bool startsWithAny(const QString &line, const auto &starts)
{
    return std::any_of(std::begin(starts), std::end(starts),
                       [&line](QStringView start) { return line.startsWith(start); });
}

bool containsAny(const QString &line, const auto &parts)
{
    return std::any_of(std::begin(parts), std::end(parts), [&line](QStringView part) { return line.contains(part); });
}

void handleLine(Job &job, ConversionState &state, const QString &line)
{
    if (line.startsWith(kPositionKey)) {
        if (const std::optional<double> micros = TimeValues::readDecimal(
                QStringView(line).sliced(kPositionKey.size()))) {
            state.encodedSeconds = *micros / kMicrosecondsPerSecond;
            if (state.duration && *state.duration > 0)
                job.setProgress(std::min(*state.encodedSeconds / *state.duration, 1.0));
        }
        return;
    }
    // Looked for before the "=" rule, so a path with "=" in it cannot hide a failed write.
    if (containsAny(line, kDiskFullReasons))
        state.diskFull = true;
    if (!state.writeError && startsWithAny(line, kWriteErrorStarts))
        state.writeError = line;
    // Every other "key=value" progress report is noise.
    if (line.contains(u'='))
        return;
    job.appendLog(line);
    state.lastLine = line;
}

// Why the input cannot be converted, checked before any folder is made or tool started: a
// pipe would block ffprobe and ffmpeg forever, and a folder is not one media file.
std::optional<QString> unusableInput(const QString &path)
{
    switch (FileSystem::kindOf(path)) {
    case FileSystem::EntryKind::File:
        return std::nullopt;
    case FileSystem::EntryKind::Nothing:
        // The name reached us decoded, with its bytes lost: there is no opening it, but it is there.
        if (FileSystem::nameWasUnreadable(path))
            return QStringLiteral("The name of %1 cannot be read: it is not valid UTF-8").arg(path);
        // ffmpeg reads through links, so a link to nothing is no input.
        return QStringLiteral("File not found: ") + path;
    case FileSystem::EntryKind::Folder:
        return QStringLiteral("%1 is a folder").arg(path);
    case FileSystem::EntryKind::Pipe:
        return QStringLiteral("%1 is a named pipe, not a media file").arg(path);
    case FileSystem::EntryKind::Device:
        return QStringLiteral("%1 is a device, not a media file").arg(path);
    case FileSystem::EntryKind::Socket:
        return QStringLiteral("%1 is a socket, not a media file").arg(path);
    case FileSystem::EntryKind::Other:
        break;
    }
    return QStringLiteral("%1 is not a regular file").arg(path);
}

QString seconds(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" s");
}

} // namespace

QCoro::Task<QUrl> ConversionStage::convert(QUrl input, QUrl into, std::shared_ptr<Job> job, const ToolLocator *locator,
                                           std::stop_token stop, std::optional<double> *mp3Seconds)
{
    const std::optional<QString> ffmpeg = locator->find(QStringLiteral("ffmpeg"));
    if (!ffmpeg)
        throw PipelineError(QStringLiteral("ffmpeg is not installed"));

    const QString inputPath = input.toLocalFile();
    if (const std::optional<QString> problem = unusableInput(inputPath))
        throw PipelineError(*problem);

    job->setStage(Stage::converting());
    job->setProgress(0.0);

    const QString inputName = FileSystem::lastComponent(inputPath);
    const QString base = FileSystem::baseName(inputName);
    // The driver has created the output root.
    const QString folder = FileSystem::createFreeFolder(into.toLocalFile(), base);
    // A failed or cancelled conversion takes back the folder it made, as long as nothing is in it.
    auto removeIfLeftEmpty = qScopeGuard([folder] { FileSystem::removeIfEmpty(folder); });
    const QString mp3Path = QDir(folder).filePath(base + QStringLiteral(".mp3"));
    const QUrl mp3 = QUrl::fromLocalFile(mp3Path);

    auto state = std::make_shared<ConversionState>();
    state->duration = co_await mediaDuration(input, locator, stop);
    if (state->duration && !job->mediaSeconds())
        job->setMediaSeconds(state->duration);

    job->appendLog(QStringLiteral("$ ffmpeg -i ") + inputName + QStringLiteral(" \u2192 ") + mp3.fileName());

    const QStringList arguments = {
        QStringLiteral("-hide_banner"),
        QStringLiteral("-nostdin"),
        QStringLiteral("-y"),
        QStringLiteral("-i"),
        inputPath,
        QStringLiteral("-vn"),
        QStringLiteral("-c:a"),
        QStringLiteral("libmp3lame"),
        QStringLiteral("-q:a"),
        QStringLiteral("2"),
        QStringLiteral("-progress"),
        QStringLiteral("pipe:1"),
        QStringLiteral("-nostats"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        mp3Path,
    };
    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onLine = [jobPointer, state](const QString &line) {
        handleLine(*jobPointer, *state, line);
    };
    const int status = co_await StageTool::run(*ffmpeg, arguments, locator, onLine, stop);

    if (state->diskFull)
        throw PipelineError(QStringLiteral("Not enough space in ") + folder);
    if (status != 0 || !FileSystem::exists(mp3Path)) {
        throw PipelineError(state->lastLine.value_or(
            QStringLiteral("ffmpeg failed (exit code %1). Does the file contain audio?").arg(status)));
    }
    if (state->writeError)
        throw PipelineError(*state->writeError);
    if (QFileInfo(mp3Path).size() == 0)
        throw PipelineError(QStringLiteral("ffmpeg left an empty MP3 in ") + folder);

    // What ffmpeg says it encoded is the measure: a video's audio may end before its picture.
    if (const std::optional<double> expected = state->encodedSeconds ? state->encodedSeconds : state->duration) {
        // The MP3's own header gives the length without starting ffprobe; ffprobe is asked
        // only when the header holds no count.
        std::optional<double> written = Mp3Length::read(mp3Path);
        if (!written) {
            const std::optional<double> probed = co_await mediaDuration(mp3, locator, stop);
            written = probed;
        }
        if (mp3Seconds)
            *mp3Seconds = written;
        const double allowed = std::max(kShortfallSeconds, *expected * kShortfallFraction);
        if (written && *expected - *written > allowed) {
            throw PipelineError(QStringLiteral("The MP3 in %1 holds only %2 of the %3 of audio: it was cut short")
                                    .arg(folder, seconds(*written), seconds(*expected)));
        }
    }

    removeIfLeftEmpty.dismiss();
    job->appendLog(QStringLiteral("Saved ") + mp3Path);
    // A copy, not the local: GCC 12 releases a co_returned const local twice.
    co_return QUrl(mp3);
}

QCoro::Task<std::optional<double>> ConversionStage::mediaDuration(QUrl file, const ToolLocator *locator,
                                                                  std::stop_token stop)
{
    const std::optional<QString> ffprobe = locator->find(QStringLiteral("ffprobe"));
    if (!ffprobe)
        co_return std::nullopt;

    const QStringList arguments = {
        QStringLiteral("-v"),
        QStringLiteral("error"),
        QStringLiteral("-show_entries"),
        QStringLiteral("format=duration"),
        QStringLiteral("-of"),
        QStringLiteral("default=noprint_wrappers=1:nokey=1"),
        file.toLocalFile(),
    };
    QString text;
    try {
        text = co_await ProcessRunner::output(*ffprobe, arguments, locator->environment(), stop);
    } catch (...) {
        co_return std::nullopt;
    }
    co_return TimeValues::readDecimal(QStringView(text).trimmed());
}

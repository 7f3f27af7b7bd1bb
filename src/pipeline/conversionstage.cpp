// SPDX-License-Identifier: MIT
#include "pipeline/conversionstage.h"

#include "base/filesystem.h"
#include "base/usertext.h"
#include "job/job.h"
#include "pipeline/mp3length.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/stagetool.h"
#include "pipeline/timevalues.h"
#include "process/processrunner.h"
#include "tools/toollocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
// Time stamps that count the samples through the encoder, from 0: ffmpeg's reported position is
// then the audio it encoded, whatever offset the input's audio starts at or gaps it holds.
constexpr QStringView kCountSamples = u"asetpts=N/SR/TB";
// ffmpeg writes to a hidden name beside the MP3 and the MP3 gets its name only once all is well,
// so that a conversion stopped or killed halfway leaves nothing that looks finished.
constexpr QChar kPartialPrefix = u'.';
constexpr QStringView kPartialSuffix = u".part";

// What the line handlers keep while ffmpeg runs. Only the last message line is ever used,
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

// A line of the progress reports ffmpeg writes on stdout; every key but the position is noise.
void handleProgress(Job &job, ConversionState &state, const QString &line)
{
    if (!line.startsWith(kPositionKey))
        return;
    if (const std::optional<double> micros = TimeValues::readDecimal(QStringView(line).sliced(kPositionKey.size()))) {
        state.encodedSeconds = *micros / kMicrosecondsPerSecond;
        if (state.duration && *state.duration > 0)
            job.setProgress(std::clamp(*state.encodedSeconds / *state.duration, 0.0, 1.0));
    }
}

// A line of ffmpeg's messages on stderr.
void handleMessage(Job &job, ConversionState &state, const QString &line)
{
    if (containsAny(line, kDiskFullReasons))
        state.diskFull = true;
    if (!state.writeError && startsWithAny(line, kWriteErrorStarts))
        state.writeError = line;
    job.appendLog(line);
    state.lastLine = line;
}

// Why the input cannot be converted, checked before any folder is made or tool started: a
// pipe would block ffprobe and ffmpeg forever, and a folder is not one media file.
std::optional<UserText> unusableInput(const QString &path)
{
    switch (FileSystem::kindOf(path)) {
    case FileSystem::EntryKind::File:
        return std::nullopt;
    case FileSystem::EntryKind::Nothing:
        // The name reached us decoded, with its bytes lost: there is no opening it, but it is there.
        if (FileSystem::nameWasUnreadable(path))
            return UserText::translate("ConversionStage", "The name of %1 cannot be read: it is not valid UTF-8")
                .arg(path);
        // ffmpeg reads through links, so a link to nothing is no input.
        return UserText::translate("ConversionStage", "File not found: %1").arg(path);
    case FileSystem::EntryKind::Folder:
        return UserText::translate("ConversionStage", "%1 is a folder").arg(path);
    case FileSystem::EntryKind::Pipe:
        return UserText::translate("ConversionStage", "%1 is a named pipe, not a media file").arg(path);
    case FileSystem::EntryKind::Device:
        return UserText::translate("ConversionStage", "%1 is a device, not a media file").arg(path);
    case FileSystem::EntryKind::Socket:
        return UserText::translate("ConversionStage", "%1 is a socket, not a media file").arg(path);
    case FileSystem::EntryKind::Other:
        break;
    }
    return UserText::translate("ConversionStage", "%1 is not a regular file").arg(path);
}

UserText seconds(double value)
{
    //: A length of audio; %1 is a number of seconds with one decimal
    return UserText::translate("ConversionStage", "%1 s").arg(QString::number(value, 'f', 1));
}

} // namespace

QCoro::Task<QUrl> ConversionStage::convert(QUrl input, QUrl into, std::shared_ptr<Job> job, const ToolLocator *locator,
                                           std::stop_token stop, std::optional<double> *mp3Seconds)
{
    const std::optional<QString> ffmpeg = locator->find(QStringLiteral("ffmpeg"));
    if (!ffmpeg)
        throw PipelineError(UserText::translate("ConversionStage", "ffmpeg is not installed"));

    const QString inputPath = input.toLocalFile();
    if (const std::optional<UserText> problem = unusableInput(inputPath))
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

    const QString partialPath = QDir(folder).filePath(kPartialPrefix + mp3.fileName() + kPartialSuffix.toString());
    auto removePartial = qScopeGuard([partialPath] { QFile::remove(partialPath); });

    auto state = std::make_shared<ConversionState>();
    // The length prober has usually measured the file already.
    state->duration = job->mediaSeconds();
    if (!state->duration) {
        const std::optional<double> probed = co_await mediaDuration(input, locator, stop);
        state->duration = probed;
        if (state->duration)
            job->setMediaSeconds(state->duration);
    }

    job->appendLog(QStringLiteral("$ ffmpeg -i ") + inputName + QStringLiteral(" \u2192 ") + mp3.fileName());

    const QStringList arguments = {
        QStringLiteral("-hide_banner"),
        QStringLiteral("-nostdin"),
        QStringLiteral("-y"),
        QStringLiteral("-i"),
        inputPath,
        QStringLiteral("-vn"),
        QStringLiteral("-af"),
        kCountSamples.toString(),
        QStringLiteral("-c:a"),
        QStringLiteral("libmp3lame"),
        QStringLiteral("-q:a"),
        QStringLiteral("2"),
        QStringLiteral("-progress"),
        QStringLiteral("pipe:1"),
        QStringLiteral("-nostats"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        // The hidden name does not end in .mp3, so the format is named.
        QStringLiteral("-f"),
        QStringLiteral("mp3"),
        partialPath,
    };
    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onOutput = [jobPointer, state](const QString &line) {
        handleProgress(*jobPointer, *state, line);
    };
    ProcessRunner::LineHandler onError = [jobPointer, state](const QString &line) {
        handleMessage(*jobPointer, *state, line);
    };
    // A file that grows while it is read (a recording, a download) is converted as far as it went.
    const std::optional<qint64> sizeBefore = FileSystem::sizeOf(inputPath);
    const int status = co_await StageTool::run(*ffmpeg, arguments, locator, onOutput, onError, stop);
    const std::optional<qint64> sizeAfter = FileSystem::sizeOf(inputPath);

    if (state->diskFull)
        throw PipelineError(UserText::translate("ConversionStage", "Not enough space in %1").arg(folder));
    if (sizeBefore && sizeAfter && *sizeAfter > *sizeBefore)
        throw PipelineError(UserText::translate("ConversionStage", "The file was still being written"));
    if (status != 0 || !FileSystem::exists(partialPath)) {
        if (state->lastLine)
            throw PipelineError(UserText::verbatim(*state->lastLine));
        throw PipelineError(
            UserText::translate("ConversionStage", "ffmpeg failed (exit code %1). Does the file contain audio?")
                .arg(QString::number(status)));
    }
    if (state->writeError)
        throw PipelineError(UserText::verbatim(*state->writeError));
    if (QFileInfo(partialPath).size() == 0)
        throw PipelineError(UserText::translate("ConversionStage", "ffmpeg left an empty MP3 in %1").arg(folder));

    // What ffmpeg says it encoded is the measure: a video's audio may end before its picture.
    if (const std::optional<double> expected = state->encodedSeconds ? state->encodedSeconds : state->duration) {
        // The MP3's own header gives the length without starting ffprobe; ffprobe is asked
        // only when the header holds no count.
        std::optional<double> written = Mp3Length::read(partialPath);
        if (!written) {
            const std::optional<double> probed = co_await mediaDuration(QUrl::fromLocalFile(partialPath), locator,
                                                                        stop);
            written = probed;
        }
        if (mp3Seconds)
            *mp3Seconds = written;
        const double allowed = std::max(kShortfallSeconds, *expected * kShortfallFraction);
        if (written && *expected - *written > allowed) {
            //: %1 is a folder, %2 the MP3's length and %3 the length that was converted ("12.0 s")
            throw PipelineError(UserText::translate("ConversionStage",
                                                    "The MP3 in %1 holds only %2 of the %3 of audio: it was cut short")
                                    .arg(folder)
                                    .arg(seconds(*written))
                                    .arg(seconds(*expected)));
        }
    }

    if (const std::optional<QString> reason = FileSystem::rename(partialPath, mp3Path))
        throw PipelineError(
            UserText::translate("ConversionStage", "Could not name the MP3 %1: %2").arg(mp3Path).arg(*reason));
    removePartial.dismiss();
    removeIfLeftEmpty.dismiss();
    // The audio may start late or hold gaps, so the position need not have reached the length.
    if (state->duration)
        job->setProgress(1.0);
    //: The log's line once a file is written; %1 is its path
    job->appendLog(QCoreApplication::translate("ConversionStage", "Saved %1").arg(mp3Path));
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
    // Only stdout holds the answer: a warning on stderr (libgcrypt's "Warning: using insecure
    // memory!" in a container) is not part of it.
    QString text;
    try {
        text = co_await ProcessRunner::output(*ffprobe, arguments, locator->environment(), stop);
    } catch (...) {
        co_return std::nullopt;
    }
    co_return TimeValues::readDecimal(QStringView(text).trimmed());
}

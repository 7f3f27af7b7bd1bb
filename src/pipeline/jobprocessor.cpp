// SPDX-License-Identifier: MIT
#include "pipeline/jobprocessor.h"

#include "base/cancellationerror.h"
#include "base/filesystem.h"
#include "base/filesystemerror.h"
#include "base/usererror.h"
#include "base/usertext.h"
#include "engines/engineregistry.h"
#include "job/job.h"
#include "pipeline/conversionstage.h"
#include "pipeline/downloadstage.h"
#include "pipeline/loopscan.h"
#include "pipeline/transcriptionstage.h"

#include <QFileInfo>

#include <exception>
#include <optional>

QCoro::Task<> JobProcessor::process(std::shared_ptr<Job> job, JobOptions options, const ToolLocator *locator,
                                    std::stop_token stop, PlaylistFound onPlaylist)
{
    job->setOptions(options);
    std::optional<UserText> failure;
    try {
        // An engine id no engine has fails the job before anything runs.
        const Engine engine = EngineRegistry::require(options.engine);
        // A path typed by hand may still start with "~"; the folder is meant to be in the home
        // folder, not a folder named "~". A job whose folder cannot be made starts no tool.
        const QString rootPath = FileSystem::expandTilde(options.outputDirectory);
        // Left as it is, "~nosuchuser/x" would become a folder of that name in the working folder.
        if (const std::optional<QString> user = FileSystem::unknownTildeUser(rootPath))
            throw FileSystemError(rootPath,
                                  //: Why a folder "~name/…" cannot be made; %1 is the user name after the "~"
                                  UserText::translate("JobProcessor", "there is no user \u201c%1\u201d").arg(*user));
        FileSystem::createFolders(rootPath);
        const QUrl root = QUrl::fromLocalFile(rootPath);

        if (job->source().isUrl() && job->looksForPlaylist() && onPlaylist) {
            const QList<PlaylistStage::Entry> entries = co_await PlaylistStage::entries(job->source().link(), job,
                                                                                        locator, stop);
            if (entries.size() > 1 && onPlaylist(job, entries))
                co_return;
        }

        // Two plain statements: GCC 12 miscompiles co_await inside a conditional expression.
        QUrl mp3;
        // The MP3's length, when a stage has measured it, so that no stage asks ffprobe twice.
        std::optional<double> mp3Seconds;
        if (job->source().isFile())
            mp3 = co_await ConversionStage::convert(job->source().fileUrl(), root, job, locator, stop, &mp3Seconds);
        else
            mp3 = co_await DownloadStage::download(job->source().link(), root, job, locator, stop);
        job->setMp3(mp3);
        job->setOutputDir(QUrl::fromLocalFile(QFileInfo(mp3.toLocalFile()).absolutePath()));
        // A link's length is known once its audio is here.
        if (!job->mediaSeconds()) {
            mp3Seconds = co_await ConversionStage::mediaDuration(mp3, locator, stop);
            job->setMediaSeconds(mp3Seconds);
        }

        if (stop.stop_requested())
            throw CancellationError();

        co_await TranscriptionStage::transcribe(mp3, job, engine, options.model, options.language, options.translate,
                                                options.skipSilence, options.subtitles, locator, stop, mp3Seconds,
                                                options.alsoSave);

        // A transcript in which the engine looped is still a finished one: the job is done, and
        // says where it looped. The job turns done with its loop already on it.
        const std::optional<TranscriptLoop> loop = co_await LoopScan::scan(job->segments());
        if (loop) {
            job->setLoop(loop);
            job->appendLog(loop->warning());
        }

        job->setProgress(1.0);
        job->setStage(Stage::done());
        co_return;
    } catch (const CancellationError &) {
        // Handled below: no log line for a cancellation the pipeline raised itself.
    } catch (const UserError &error) {
        failure = error.userText();
    } catch (const std::exception &error) {
        // Not one of ours: its words are shown as they are.
        failure = UserText::verbatim(QString::fromUtf8(error.what()));
    } catch (...) {
        failure = UserText::translate("JobProcessor", "Unknown error");
    }

    if (!failure) {
        job->setStage(Stage::cancelled());
        job->setProgress(std::nullopt);
        co_return;
    }
    job->setStage(stop.stop_requested() ? Stage::cancelled() : Stage::failed(*failure));
    job->setProgress(std::nullopt);
    //: The log's line for a job that failed; %1 is why
    job->appendLog(UserText::translate("JobProcessor", "ERROR: %1").arg(*failure).text());
}

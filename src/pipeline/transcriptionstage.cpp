#include "pipeline/transcriptionstage.h"

#include "base/filesystem.h"
#include "engines/enginethreads.h"
#include "job/job.h"
#include "pipeline/conversionstage.h"
#include "pipeline/modelcheck.h"
#include "pipeline/modelfetch.h"
#include "pipeline/modelstore.h"
#include "pipeline/modelverdicts.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/stagetool.h"
#include "pipeline/timevalues.h"
#include "pipeline/transcriptcheck.h"
#include "pipeline/whispercppmodels.h"
#include "process/processrunner.h"
#include "tools/toollocator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// What a transcript line adds around the segment's time and text: "[", "]  " and "\n".
constexpr qsizetype kEntryDecoration = 5;

// What the line handler keeps while the engine runs.
struct TranscriptionState
{
    explicit TranscriptionState(Engine runningEngine)
        : engine(runningEngine)
    {
    }

    Engine engine;
    QRegularExpression segment{QStringLiteral(R"(^\[([\d:.]+) --> ([\d:.]+)\]\s*(.*)$)")};
    // Known only for the engines whose segments drive the progress.
    std::optional<double> duration;
    std::optional<QString> lastErrorLine;
    // What a crash message quotes: the last lines the program printed on stderr.
    QStringList lastErrorOutput;
    int segmentsWithText = 0;
};

void handleLine(Job &job, TranscriptionState &state, const QString &line)
{
    if (line.startsWith(u'[')) {
        const QRegularExpressionMatch match = state.segment.match(line);
        if (match.hasMatch()) {
            QString entry;
            const QStringView text = match.capturedView(3);
            const QString start = TimeValues::shortTime(match.capturedView(1));
            entry.reserve(start.size() + text.size() + kEntryDecoration);
            entry.append(u'[').append(start).append(u"]  ").append(text).append(u'\n');
            job.appendTranscript(entry);
            if (!text.trimmed().isEmpty())
                ++state.segmentsWithText;
            if (state.duration && *state.duration > 0) {
                if (const std::optional<double> end = TimeValues::seconds(match.capturedView(2)))
                    job.setProgress(std::min(*end / *state.duration, 1.0));
            }
            return;
        }
    }

    job.appendLog(line);
    const Engine::Reading reading = state.engine.read(line);
    switch (reading.kind) {
    case Engine::Reading::Kind::Plain:
        break;
    case Engine::Reading::Kind::Language:
        job.setDetectedLanguage(reading.language);
        break;
    case Engine::Reading::Kind::Progress:
        job.setProgress(reading.fraction);
        break;
    case Engine::Reading::Kind::ProgressUnknown:
        job.setProgress(std::nullopt);
        break;
    case Engine::Reading::Kind::Error:
        state.lastErrorLine = line;
        break;
    }
}

// A file the engine wrote in this run: there now, and either new or rewritten since the run began,
// so a TXT that already lay beside the MP3 never passes for this run's transcript.
bool writtenSince(const QString &path, const std::optional<qint64> &before)
{
    const std::optional<qint64> after = FileSystem::modificationStamp(path);
    return after && (!before || *after != *before);
}

// The model file at `path` once ModelCheck passes it. A damaged one in Quorvel's own folder is
// fetched again at once when the job's options say so (quorvel-cli); else the job fails naming
// it, for the window to offer the fetch.
QCoro::Task<QString> checkedModel(std::shared_ptr<Job> job, ModelFile file, QString path, std::stop_token stop)
{
    std::optional<ModelCheck::Fault> fault = co_await ModelCheck::check(path, file);
    if (!fault)
        co_return path;
    const QString message = ModelCheck::message(file, *fault);
    if (path != ModelStore::path(ModelStore::folder(), file))
        throw PipelineError(QStringLiteral("The model file %1 is not usable: %2").arg(path, fault->detail));
    if (!job->options() || !job->options()->refetchDamagedModel) {
        job->setDamagedModel(path);
        throw PipelineError(message);
    }
    job->appendLog(message);
    if (!QFile::remove(path))
        throw PipelineError(QStringLiteral("The model file %1 is damaged and cannot be removed").arg(path));
    ModelVerdicts::forget(path);
    QString fetched = co_await ModelFetch::ensure(job, file, stop);
    fault = co_await ModelCheck::check(fetched, file);
    if (fault)
        throw PipelineError(
            QStringLiteral("The model file %1 fetched again is not usable: %2").arg(fetched, fault->detail));
    co_return fetched;
}

} // namespace

QCoro::Task<> TranscriptionStage::transcribe(QUrl mp3, std::shared_ptr<Job> job, Engine engine, QString model,
                                             QString language, bool translate, SubtitleOption subtitles,
                                             const ToolLocator *locator, std::stop_token stop,
                                             std::optional<double> mp3Seconds)
{
    const std::optional<QString> program = locator->find(engine.tool().rawValue());
    if (!program)
        throw PipelineError(engine.name() + QStringLiteral(" is not installed"));

    const QString mp3Path = mp3.toLocalFile();
    // whisper.cpp would say only that it has no input.
    if (!QFileInfo(mp3Path).isFile())
        throw PipelineError(QStringLiteral("The audio file %1 is not there any more").arg(mp3Path));
    const QString folder = QFileInfo(mp3Path).absolutePath();
    const QString base = FileSystem::baseName(mp3.fileName());

    // The model the program loads, and the name the log shows for it.
    QString loadedModel = model;
    QString shownModel = model;
    if (engine.needsModelFile()) {
        const std::optional<ModelFile> file = WhisperCppModels::forModel(model);
        if (!file)
            throw PipelineError(engine.name() + QStringLiteral(" has no model called \"%1\"").arg(model));
        // Fetched first, as a stage of its own, when it is not on disk yet.
        const QString onDisk = co_await ModelFetch::ensure(job, *file, stop);
        loadedModel = co_await checkedModel(job, *file, onDisk, stop);
        shownModel = file->fileName;
    }

    job->setStage(Stage::transcribing());
    job->setProgress(0.0);
    job->setTranscript(QString());

    auto state = std::make_shared<TranscriptionState>(engine);
    // The conversion has usually measured the MP3 already; ffprobe takes a tenth of a second.
    // Plain statements: GCC 12 miscompiles co_await inside a conditional expression.
    if (engine.progressFromSegments() && mp3Seconds)
        state->duration = mp3Seconds;
    else if (engine.progressFromSegments())
        state->duration = co_await ConversionStage::mediaDuration(mp3, locator, stop);

    Engine::Request request;
    request.mp3Path = mp3Path;
    request.folder = folder;
    request.base = base;
    request.model = loadedModel;
    request.language = language;
    request.translate = translate;
    request.threads = EngineThreads::count();
    request.subtitles = subtitles;
    const QStringList arguments = engine.arguments(request);
    job->appendLog(engine.invocation(mp3.fileName(), shownModel, request));

    const QDir dir(folder);
    const QString txtPath = dir.filePath(base + QStringLiteral(".txt"));
    const QString srtPath = dir.filePath(base + QStringLiteral(".srt"));
    const QString vttPath = dir.filePath(base + QStringLiteral(".vtt"));
    const std::optional<qint64> txtBefore = FileSystem::modificationStamp(txtPath);
    const std::optional<qint64> srtBefore = FileSystem::modificationStamp(srtPath);
    const std::optional<qint64> vttBefore = FileSystem::modificationStamp(vttPath);

    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onOutput = [jobPointer, state](const QString &line) {
        handleLine(*jobPointer, *state, line);
    };
    ProcessRunner::LineHandler onError = [jobPointer, state](const QString &line) {
        state->lastErrorOutput.append(line);
        if (state->lastErrorOutput.size() > TranscriptCheck::kKeptLines)
            state->lastErrorOutput.removeFirst();
        handleLine(*jobPointer, *state, line);
    };
    const ProcessRunner::Exit exit = co_await StageTool::runForExit(*program, arguments, locator, onOutput, onError,
                                                                    stop);

    // whisper.cpp ends with status 0 when it cannot read the audio: only a TXT written by this
    // run tells success, for every engine.
    const std::optional<QString> runFailure = TranscriptCheck::runFailure(
        engine.name(), exit, writtenSince(txtPath, txtBefore), state->lastErrorLine, state->lastErrorOutput);
    if (runFailure)
        throw PipelineError(*runFailure);
    QStringList written{txtPath};
    if (writtenSince(srtPath, srtBefore))
        written.append(srtPath);
    if (writtenSince(vttPath, vttBefore))
        written.append(vttPath);
    // And with status 0 when the disk fills up under it.
    const std::optional<QString> filesFailure = TranscriptCheck::filesFailure(engine.name(), written,
                                                                              state->segmentsWithText, folder);
    if (filesFailure)
        throw PipelineError(*filesFailure);

    job->setTxt(QUrl::fromLocalFile(txtPath));
    if (writtenSince(srtPath, srtBefore))
        job->setSrt(QUrl::fromLocalFile(srtPath));
    if (writtenSince(vttPath, vttBefore))
        job->setVtt(QUrl::fromLocalFile(vttPath));

    job->appendLog(QStringLiteral("Saved ") + QFileInfo(txtPath).fileName() + QStringLiteral(", ")
                   + QFileInfo(srtPath).fileName() + QStringLiteral(", ") + QFileInfo(vttPath).fileName()
                   + QStringLiteral(" in ") + folder);
}

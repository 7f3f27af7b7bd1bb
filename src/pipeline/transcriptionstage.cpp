// SPDX-License-Identifier: MIT
#include "pipeline/transcriptionstage.h"

#include "base/filesystem.h"
#include "base/usertext.h"
#include "engines/enginethreads.h"
#include "job/job.h"
#include "outputs/outputformats.h"
#include "pipeline/conversionstage.h"
#include "pipeline/modelcheck.h"
#include "pipeline/modelfetch.h"
#include "pipeline/modelstore.h"
#include "pipeline/modelverdicts.h"
#include "pipeline/ownoutputs.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/stagetool.h"
#include "pipeline/timevalues.h"
#include "pipeline/transcriptcheck.h"
#include "pipeline/whispercppmodels.h"
#include "process/processrunner.h"
#include "tools/bundledengine.h"
#include "tools/toollocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// What the line handler keeps while the engine runs.
struct TranscriptionState
{
    explicit TranscriptionState(Engine runningEngine)
        : engine(runningEngine)
    {
    }

    Engine engine;
    // Known only for the engines whose segments drive the progress.
    std::optional<double> duration;
    std::optional<QString> lastErrorLine;
    // What a crash message quotes: the last lines the program printed on stderr.
    QStringList lastErrorOutput;
    int segmentsWithText = 0;
};

// The parts of a segment line as the engines print it, "[00:01.000 --> 00:04.500]  text".
struct SegmentLine
{
    QStringView start;
    QStringView end;
    QStringView text;
};

bool isClockCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u':' || c == u'.';
}

bool isAsciiSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// What ^\[([0-9:.]+) --> ([0-9:.]+)\]\s*(.*)$ takes from the line, read by hand: a flood of
// output goes through here line by line, and a pattern match costs several times more.
std::optional<SegmentLine> segmentLine(QStringView line)
{
    constexpr QStringView kArrow = u" --> ";
    const auto clockEnd = [line](qsizetype from) {
        qsizetype i = from;
        while (i < line.size() && isClockCharacter(line[i]))
            ++i;
        return i;
    };
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype startEnd = clockEnd(1);
    if (startEnd == 1 || !line.sliced(startEnd).startsWith(kArrow))
        return std::nullopt;
    const qsizetype endFrom = startEnd + kArrow.size();
    const qsizetype endEnd = clockEnd(endFrom);
    if (endEnd == endFrom || endEnd == line.size() || line[endEnd] != u']')
        return std::nullopt;
    qsizetype textFrom = endEnd + 1;
    while (textFrom < line.size() && isAsciiSpace(line[textFrom]))
        ++textFrom;
    return SegmentLine{line.sliced(1, startEnd - 1), line.sliced(endFrom, endEnd - endFrom), line.sliced(textFrom)};
}

void handleLine(Job &job, TranscriptionState &state, const QString &line)
{
    if (const std::optional<SegmentLine> segment = segmentLine(line)) {
        if (const std::optional<double> start = TimeValues::seconds(segment->start)) {
            const std::optional<double> end = TimeValues::seconds(segment->end);
            job.appendSegment(TranscriptSegment{*start, end.value_or(*start), segment->text.toString(), {}});
            if (!segment->text.trimmed().isEmpty())
                ++state.segmentsWithText;
            if (end && state.duration && *state.duration > 0)
                job.setProgress(std::min(*end / *state.duration, 1.0));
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

// A file the engine writes, with its time stamp from before the run.
struct EngineFile
{
    const OutputFormat *format;
    QString path;
    std::optional<qint64> before;
};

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
    const UserText message = ModelCheck::message(file, *fault);
    //: %1 is a model file's path, %2 why it cannot be used
    if (path != ModelStore::path(ModelStore::folder(), file))
        throw PipelineError(UserText::translate("TranscriptionStage", "The model file %1 is not usable: %2")
                                .arg(path)
                                .arg(fault->detail));
    if (!job->options() || !job->options()->refetchDamagedModel) {
        job->setDamagedModel(path);
        throw PipelineError(message);
    }
    job->appendLog(message.text());
    if (!QFile::remove(path))
        throw PipelineError(
            UserText::translate("TranscriptionStage", "The model file %1 is damaged and cannot be removed").arg(path));
    ModelVerdicts::forget(path);
    QString fetched = co_await ModelFetch::ensure(job, file, stop);
    fault = co_await ModelCheck::check(fetched, file);
    //: %1 is a model file's path, %2 why it cannot be used
    if (fault)
        throw PipelineError(
            UserText::translate("TranscriptionStage", "The model file %1 fetched again is not usable: %2")
                .arg(fetched)
                .arg(fault->detail));
    co_return fetched;
}

} // namespace

QCoro::Task<> TranscriptionStage::transcribe(QUrl mp3, std::shared_ptr<Job> job, Engine engine, QString model,
                                             QString language, bool translate, bool skipSilence,
                                             SubtitleOption subtitles, const ToolLocator *locator, std::stop_token stop,
                                             std::optional<double> mp3Seconds, QStringList alsoSave)
{
    const std::vector<const OutputFormat *> ownFormats = OwnOutputs::chosen(alsoSave);
    const std::optional<QString> program = locator->find(engine.tool().rawValue());
    if (!program)
        //: %1 is the engine's name ("whisper.cpp")
        throw PipelineError(UserText::translate("TranscriptionStage", "%1 is not installed").arg(engine.name()));

    const QString mp3Path = mp3.toLocalFile();
    // whisper.cpp would say only that it has no input.
    if (!QFileInfo(mp3Path).isFile())
        throw PipelineError(
            UserText::translate("TranscriptionStage", "The audio file %1 is not there any more").arg(mp3Path));
    const QString folder = QFileInfo(mp3Path).absolutePath();
    const QString base = FileSystem::baseName(mp3.fileName());

    // The model the program loads, and the name the log shows for it.
    QString loadedModel = model;
    QString shownModel = model;
    if (engine.needsModelFile()) {
        const std::optional<ModelFile> file = WhisperCppModels::forModel(model);
        if (!file)
            //: %1 is the engine's name, %2 the model asked for
            throw PipelineError(UserText::translate("TranscriptionStage", "%1 has no model called \"%2\"")
                                    .arg(engine.name())
                                    .arg(model));
        // Fetched first, as a stage of its own, when it is not on disk yet.
        const QString onDisk = co_await ModelFetch::ensure(job, *file, stop);
        loadedModel = co_await checkedModel(job, *file, onDisk, stop);
        shownModel = file->fileName;
    }

    job->setStage(Stage::transcribing());
    job->setProgress(0.0);
    job->setSegments({});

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
    request.skipSilence = skipSilence && engine.canSkipSilence();
    if (request.skipSilence && engine.needsVadModel()) {
        request.vadModel = BundledEngine::vadModelBeside(*program).value_or(QString());
        if (request.vadModel.isEmpty())
            //: %1 is the engine program's file name
            job->appendLog(QCoreApplication::translate("TranscriptionStage",
                                                       "No voice-activity model beside %1: silence is transcribed too")
                               .arg(QFileInfo(*program).fileName()));
    }
    request.threads = EngineThreads::count();
    request.subtitles = subtitles;
    request.wordTimes = OwnOutputs::needWordTimes(ownFormats);
    const QStringList arguments = engine.arguments(request);
    job->appendLog(engine.invocation(mp3.fileName(), shownModel, request));

    // The files the engine writes, each with its time stamp from before the run.
    const QDir dir(folder);
    std::vector<EngineFile> engineFiles;
    for (const OutputFormat &format : OutputFormats::all()) {
        if (format.write)
            continue;
        const QString path = dir.filePath(base + u'.' + format.extension);
        engineFiles.push_back(EngineFile{&format, path, FileSystem::modificationStamp(path)});
    }
    const auto text = std::find_if(engineFiles.begin(), engineFiles.end(),
                                   [](const EngineFile &file) { return file.format->id == OutputFormats::kText; });
    Q_ASSERT(text != engineFiles.end());
    // The engine's own JSON, with the word times when they were asked for.
    const QString wordsPath = dir.filePath(base + QStringLiteral(".json"));
    const std::optional<qint64> wordsBefore = FileSystem::modificationStamp(wordsPath);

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
    const std::optional<UserText> runFailure = TranscriptCheck::runFailure(
        engine.name(), exit, writtenSince(text->path, text->before), state->lastErrorLine, state->lastErrorOutput);
    if (runFailure)
        throw PipelineError(*runFailure);
    // In the registry's order, the TXT first.
    std::vector<OutputFile> outputs;
    QStringList written;
    for (const EngineFile &file : engineFiles) {
        if (writtenSince(file.path, file.before)) {
            outputs.push_back(OutputFile{file.format->id, QUrl::fromLocalFile(file.path)});
            written.append(file.path);
        }
    }
    // And with status 0 when the disk fills up under it.
    const std::optional<UserText> filesFailure = TranscriptCheck::filesFailure(engine.name(), written,
                                                                               state->segmentsWithText, folder);
    if (filesFailure)
        throw PipelineError(*filesFailure);

    QStringList saved;
    for (const OutputFile &output : outputs)
        job->addOutput(output);
    for (const EngineFile &file : engineFiles)
        saved.append(QFileInfo(file.path).fileName());
    if (!ownFormats.empty()) {
        std::optional<EngineWords> words;
        QFile wordsFile(wordsPath);
        if (request.wordTimes && writtenSince(wordsPath, wordsBefore) && wordsFile.open(QIODevice::ReadOnly))
            words = engine.readWords(wordsFile.readAll());
        if (words)
            job->setWords(words->segments);
        saved << OwnOutputs::write(*job, ownFormats, folder, base,
                                   OwnOutputs::content(*job, engine.id(), model, language, words));
    }
    //: The log's line once the files are written; %1 lists their names, %2 is their folder
    job->appendLog(QCoreApplication::translate("TranscriptionStage", "Saved %1 in %2")
                       .arg(QLocale().createSeparatedList(saved), folder));
}

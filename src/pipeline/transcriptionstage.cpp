#include "pipeline/transcriptionstage.h"

#include "model/job.h"
#include "model/pipelineerror.h"
#include "pipeline/conversionstage.h"
#include "pipeline/filesystem.h"
#include "pipeline/stagetool.h"
#include "pipeline/subtitlearguments.h"
#include "pipeline/toolline.h"
#include "pipeline/timevalues.h"
#include "process/processrunner.h"
#include "tools/toollocator.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

constexpr QStringView kAutoLanguage = u"auto";
constexpr QStringView kLanguagePrefix = u"Detected language:";
// What a transcript line adds around the segment's time and text: "[", "]  " and "\n".
constexpr qsizetype kEntryDecoration = 5;

// What the line handler keeps while whisper runs.
struct TranscriptionState
{
    QRegularExpression segment{QStringLiteral(R"(^\[([\d:.]+) --> ([\d:.]+)\]\s*(.*)$)")};
    std::optional<double> duration;
    std::optional<QString> lastErrorLine;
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
            if (state.duration && *state.duration > 0) {
                if (const std::optional<double> end = TimeValues::seconds(match.capturedView(2)))
                    job.setProgress(std::min(*end / *state.duration, 1.0));
            }
            return;
        }
    }

    job.appendLog(line);
    if (line.startsWith(kLanguagePrefix)) {
        QString language = line;
        language.remove(kLanguagePrefix.toString());
        job.setDetectedLanguage(ToolLine::trimBlanks(language));
    } else if (line.contains(u"%|")) {
        job.setProgress(std::nullopt);
    } else if (line.contains(u"Error") || line.contains(u"error:")) {
        state.lastErrorLine = line;
    }
}

// A file whisper wrote in this run: there now, and either new or rewritten since the run began,
// so a TXT that already lay beside the MP3 never passes for this run's transcript.
bool writtenSince(const QString &path, const std::optional<qint64> &before)
{
    const std::optional<qint64> after = FileSystem::modificationStamp(path);
    return after && (!before || *after != *before);
}

} // namespace

QCoro::Task<> TranscriptionStage::transcribe(QUrl mp3, std::shared_ptr<Job> job, QString model, QString language,
                                             bool translate, SubtitleOption subtitles, const ToolLocator *locator,
                                             std::stop_token stop)
{
    const std::optional<QString> whisper = locator->find(QStringLiteral("whisper"));
    if (!whisper)
        throw PipelineError(QStringLiteral("Whisper is not installed"));

    job->setStage(Stage::transcribing());
    job->setProgress(0.0);
    job->setTranscript(QString());

    const QString mp3Path = mp3.toLocalFile();
    const QString folder = QFileInfo(mp3Path).absolutePath();
    const QString base = FileSystem::baseName(mp3.fileName());

    auto state = std::make_shared<TranscriptionState>();
    state->duration = co_await ConversionStage::mediaDuration(mp3, locator, stop);

    QStringList arguments = {
        mp3Path,
        QStringLiteral("--model"),
        model,
        QStringLiteral("--output_dir"),
        folder,
        QStringLiteral("--output_format"),
        QStringLiteral("all"),
        QStringLiteral("--verbose"),
        QStringLiteral("True"),
        QStringLiteral("--fp16"),
        QStringLiteral("False"),
    };
    QString invocation = QStringLiteral("$ whisper ") + mp3.fileName() + QStringLiteral(" --model ") + model;
    if (language != kAutoLanguage) {
        arguments << QStringLiteral("--language") << language;
        invocation += QStringLiteral(" --language ") + language;
    }
    if (translate)
        arguments << QStringLiteral("--task") << QStringLiteral("translate");
    const QStringList lineArguments = SubtitleArguments::of(subtitles, SubtitleArguments::Dialect::Whisper);
    arguments << lineArguments;
    if (!lineArguments.isEmpty())
        invocation += u' ' + lineArguments.join(u' ');
    job->appendLog(invocation);

    const QDir dir(folder);
    const QString txtPath = dir.filePath(base + QStringLiteral(".txt"));
    const QString srtPath = dir.filePath(base + QStringLiteral(".srt"));
    const QString vttPath = dir.filePath(base + QStringLiteral(".vtt"));
    const std::optional<qint64> txtBefore = FileSystem::modificationStamp(txtPath);
    const std::optional<qint64> srtBefore = FileSystem::modificationStamp(srtPath);
    const std::optional<qint64> vttBefore = FileSystem::modificationStamp(vttPath);

    Job *jobPointer = job.get();
    ProcessRunner::LineHandler onLine = [jobPointer, state](const QString &line) {
        handleLine(*jobPointer, *state, line);
    };
    const int status = co_await StageTool::run(*whisper, arguments, locator, onLine, stop);

    if (status != 0 || !writtenSince(txtPath, txtBefore)) {
        throw PipelineError(state->lastErrorLine.value_or(
            QStringLiteral("Whisper failed (exit code %1)").arg(status)));
    }

    job->setTxt(QUrl::fromLocalFile(txtPath));
    if (writtenSince(srtPath, srtBefore))
        job->setSrt(QUrl::fromLocalFile(srtPath));
    if (writtenSince(vttPath, vttBefore))
        job->setVtt(QUrl::fromLocalFile(vttPath));

    job->appendLog(QStringLiteral("Saved ") + QFileInfo(txtPath).fileName() + QStringLiteral(", ")
                   + QFileInfo(srtPath).fileName() + QStringLiteral(", ") + QFileInfo(vttPath).fileName()
                   + QStringLiteral(" in ") + folder);
}

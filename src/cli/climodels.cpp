// SPDX-License-Identifier: MIT
#include "cli/climodels.h"

#include "base/displaytext.h"
#include "cli/clireport.h"
#include "engines/engineregistry.h"
#include "model/modeldownloads.h"
#include "pipeline/modelentrytext.h"
#include "pipeline/modelinventory.h"
#include "pipeline/modelstore.h"
#include "pipeline/pipelineerror.h"
#include "pipeline/whispercppmodels.h"
#include "settings/settings.h"

#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Carries out one model verb per object and reports the outcome as an exit code. start() queues
// the verb on the event loop, and list(), download() and remove() finish through end(), which
// emits finished() once at most. A download spans many events: ModelDownloads signals its progress
// and its end, m_shownLine holds the line still open on the terminal, and m_signal holds the
// signal behind a cancelled run. Text goes out through write(), which turns a closed pipe into an
// interrupt().
const QString kClearLine = QStringLiteral("\r\033[K");
const QString kProgram = QStringLiteral("quorvel-cli: ");
const QString kColumnGap = QStringLiteral("  ");
const QString kNoSize = QStringLiteral("-");
constexpr qint64 kBytesPerMegabyte = 1000 * 1000;
constexpr int kWholePercent = 100;

int terminalColumns(std::FILE *stream)
{
    winsize size{};
    // The ioctl fails when the stream is not a terminal. The 0 returned then reaches
    // CliReport::fitted() as a width of -1.
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}

// The columns of one listed model: engine, model, state, size, path. The tab-separated lines are
// for scripts: their state is in English whatever the user's language.
QStringList columns(const QString &engineId, const ModelEntry &entry, CliRunner::Output output)
{
    const bool lines = output == CliRunner::Output::Lines;
    const UserText state = ModelEntryText::stateText(entry);
    // A size of zero or less gives "-" in both outputs, so a script reading this column must
    // accept a dash beside plain byte counts.
    const QString size = entry.bytes <= 0 ? kNoSize
                         : lines          ? QString::number(entry.bytes)
                                          : ModelEntryText::size(entry.bytes);
    return {engineId, entry.modelId, lines ? state.english() : state.text(), size,
            DisplayText::forTerminal(entry.path)};
}

} // namespace

CliModels::CliModels(const CliOptions &options, CliRunner::Output output, std::FILE *out, std::FILE *err,
                     QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_output(output)
    , m_out(out)
    , m_err(err)
{
}

CliModels::~CliModels() = default;

void CliModels::start()
{
    // Queued, so finished() cannot be emitted before start() has returned. With `this` as the
    // context, Qt drops the call if the object is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            switch (m_options.modelVerb) {
            case CliOptions::ModelVerb::List:
                // The returned task is dropped: a QCoro coroutine starts at once and runs on
                // without it.
                list(this);
                return;
            case CliOptions::ModelVerb::Download:
                download();
                return;
            case CliOptions::ModelVerb::Delete:
                remove();
                return;
            case CliOptions::ModelVerb::None:
                end(CliRunner::kExitDone);
                return;
            }
        },
        Qt::QueuedConnection);
}

void CliModels::interrupt(int signalNumber)
{
    // The first signal wins: an interrupt that follows, from the user or from write(), leaves the
    // exit status as it was.
    if (m_signal == 0)
        m_signal = signalNumber;
    // With no running download there is nothing to wait for, so the run ends here. A verb that
    // finishes afterwards calls end() in vain.
    if (!m_downloads || !m_downloads->isRunning(m_options.modelName)) {
        end(CliRunner::kExitSignalBase + m_signal);
        return;
    }
    // This only asks for the stop. The exit code follows in downloadEnded(), once ModelDownloads
    // reports the cancelled end.
    m_downloads->cancel(m_options.modelName);
}

QString CliModels::engineId() const
{
    return m_options.run.engine.value_or(Settings::engine());
}

// Static and given a QPointer because the object can be deleted while the coroutine is suspended,
// when a plain `this` would dangle without notice.
QCoro::Task<> CliModels::list(QPointer<CliModels> self)
{
    const QStringList engines = self->m_options.run.engine ? QStringList{*self->m_options.run.engine}
                                                           : EngineRegistry::ids();
    QList<QStringList> rows;
    for (const QString &engine : engines) {
        // Other programs' files are hashed once (off this thread) and remembered, so a listing
        // says what is usable, not what might be.
        const QList<ModelEntry> entries = co_await ModelInventory::checked(engine);
        // Must come before any use of `self` after the co_await. If the object is gone, nobody is
        // left to receive finished().
        if (!self)
            co_return;
        for (const ModelEntry &entry : entries)
            rows.append(columns(engine, entry, self->m_output));
    }
    if (self->m_output == CliRunner::Output::Lines) {
        for (const QStringList &row : std::as_const(rows))
            self->write(self->m_out, row.join(u'\t') + u'\n');
    } else {
        // The widths need every row, so nothing is printed until all engines are listed. Ids of 4
        // and 8 characters give a column of 8: the shorter id is padded by 4 spaces, then the gap
        // follows.
        QList<qsizetype> widths;
        for (const QStringList &row : std::as_const(rows)) {
            widths.resize(std::max(widths.size(), row.size()));
            for (qsizetype column = 0; column < row.size(); ++column)
                widths[column] = std::max(widths[column], row.at(column).size());
        }
        for (const QStringList &row : std::as_const(rows)) {
            QString line;
            for (qsizetype column = 0; column < row.size(); ++column) {
                const bool last = column + 1 == row.size();
                // The last column, the path, is not padded, so lines carry no trailing blanks.
                line += last ? row.at(column) : row.at(column).leftJustified(widths.at(column)) + kColumnGap;
            }
            self->write(self->m_out, line + u'\n');
        }
    }
    self->end(CliRunner::kExitDone);
}

void CliModels::download()
{
    const QString engine = engineId();
    const std::optional<Engine> found = EngineRegistry::find(engine);
    if (!found) {
        //: %1 is the engine id stored in the settings.
        fail(tr("unknown engine \"%1\" in the settings.").arg(engine));
        return;
    }
    if (found->modelCache() != EngineDescriptor::ModelCache::Quorvel) {
        //: %1 is an engine's name; the option stays as it is.
        fail(tr("%1 downloads its own models the first time one is used; quorvel-cli downloads whisper.cpp's "
                "(--engine whisper-cpp).")
                 .arg(found->name()));
        return;
    }
    const std::optional<ModelEntry> entry = ModelInventory::find(engine, m_options.modelName);
    // A model already there counts as success: the note goes to standard error and the path to
    // standard output, as after a finished download. An entry in another state, such as a partial
    // one, goes on to the download.
    if (entry && entry->state == ModelEntry::State::OnDisk) {
        //: %1 is a model's id, such as "tiny".
        write(m_err, kProgram + tr("the model %1 is already on disk.").arg(m_options.modelName) + u'\n');
        write(m_out, DisplayText::forTerminal(entry->path) + u'\n');
        end(CliRunner::kExitDone);
        return;
    }
    // Owned by this object as its QObject parent. interrupt() takes a null m_downloads to mean
    // that no download was begun, and the signals are connected before start() so that none is
    // missed.
    m_downloads = new ModelDownloads(this);
    connect(m_downloads, &ModelDownloads::progressed, this, &CliModels::downloadProgressed);
    connect(m_downloads, &ModelDownloads::finished, this,
            [this](const QString &, const QString &path, bool cancelled, const QString &error) {
                downloadEnded(path, cancelled, error);
            });
    m_downloads->start(m_options.modelName);
}

void CliModels::downloadProgressed()
{
    if (m_output != CliRunner::Output::Terminal)
        return;
    const qint64 received = m_downloads->received(m_options.modelName);
    const qint64 total = m_downloads->total(m_options.modelName);
    const QString fileName = WhisperCppModels::forModel(m_options.modelName)->fileName;
    //: A model's download while its size is unknown: %1 is the file's name, %2 the megabytes so far.
    QString line = tr("Downloading %1: %2 MB").arg(fileName).arg(received / kBytesPerMegabyte);
    if (total > 0)
        //: A model's download: %1 is the file's name, %2 and %3 the megabytes so far and in all, %4 the percentage.
        line = tr("Downloading %1: %2 MB of %3 MB (%4%)")
                   .arg(fileName)
                   .arg(received / kBytesPerMegabyte)
                   .arg(total / kBytesPerMegabyte)
                   .arg(std::min<qint64>(received * kWholePercent / total, kWholePercent));
    // One column stays free so that the text does not wrap: the carriage return in kClearLine goes
    // back only to the start of the current row. At 233,000,000 of 466,000,000 bytes the line
    // reads 233 MB of 466 MB (50%).
    const QString shown = CliReport::fitted(line, terminalColumns(m_out) - 1);
    // Progress too small to change the visible text writes nothing.
    if (shown == m_shownLine)
        return;
    m_shownLine = shown;
    write(m_out, kClearLine + shown);
}

void CliModels::downloadEnded(const QString &path, bool cancelled, const QString &error)
{
    // Closes the open progress line, so that the message or path starts on a line of its own.
    if (!m_shownLine.isEmpty()) {
        write(m_out, QStringLiteral("\n"));
        m_shownLine.clear();
    }
    if (cancelled) {
        write(m_err, kProgram + tr("the download was stopped; the next one resumes it.") + u'\n');
        // interrupt() stored m_signal before it cancelled, so SIGINT (2) ends with kExitSignalBase
        // + 2.
        end(CliRunner::kExitSignalBase + m_signal);
        return;
    }
    if (!error.isEmpty()) {
        fail(error);
        return;
    }
    write(m_out, DisplayText::forTerminal(path) + u'\n');
    end(CliRunner::kExitDone);
}

void CliModels::remove()
{
    const QString engine = engineId();
    const std::optional<Engine> found = EngineRegistry::find(engine);
    if (!found) {
        fail(tr("unknown engine \"%1\" in the settings.").arg(engine));
        return;
    }
    const std::optional<ModelEntry> entry = ModelInventory::find(engine, m_options.modelName);
    if (!entry) {
        //: %1 is an engine's name, %2 a model's id.
        fail(tr("%1 has no model %2.").arg(found->name(), m_options.modelName));
        return;
    }
    switch (entry->state) {
    case ModelEntry::State::NotDownloaded:
        //: %1 is a model's id, %2 an engine's name.
        fail(tr("the model %1 of %2 is not on disk.").arg(m_options.modelName, found->name()));
        return;
    // Both states mean a file outside this program's own storage, so deletion is refused even
    // while the check is still running.
    case ModelEntry::State::OnDiskElsewhere:
    case ModelEntry::State::Checking:
        //: %1 is a model's id, %2 the file's path.
        fail(tr("the model %1 is another program's file, used where it is; delete it there: %2")
                 .arg(m_options.modelName, entry->path));
        return;
    case ModelEntry::State::OnDisk:
    case ModelEntry::State::Partial:
        break;
    }
    const std::optional<ModelFile> file = WhisperCppModels::forModel(m_options.modelName);
    // A partial file may belong to a transfer in progress, so this is tested before anything is
    // deleted.
    if (entry->downloadable && file && ModelStore::transferRuns(ModelStore::folder(), *file)) {
        //: %1 is a model's id.
        fail(tr("the model %1 is being downloaded; stop that download first.").arg(m_options.modelName));
        return;
    }
    try {
        // `entry` is a copy taken before the deletion, so its size can still be reported
        // afterwards.
        ModelInventory::remove(*entry);
    } catch (const PipelineError &error) {
        fail(error.message());
        return;
    }
    //: %1 is the deleted file's or folder's path, %2 its size ("466 MB").
    write(m_out,
          tr("Deleted %1 (%2)")
                  .arg(DisplayText::forTerminal(ModelInventory::bytesPath(*entry)), ModelEntryText::size(entry->bytes))
              + u'\n');
    end(CliRunner::kExitDone);
}

// Ends the run but not the caller, which must return right after it.
void CliModels::fail(const QString &message)
{
    write(m_err, kProgram + DisplayText::forTerminal(message) + u'\n');
    end(CliRunner::kExitFailed);
}

void CliModels::write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const size_t size = static_cast<size_t>(bytes.size());
    // Cleared so that an EPIPE left by an earlier call is not taken for a failure of this write.
    errno = 0;
    // The flush makes a progress line without a line feed appear at once, and brings a closed pipe
    // to light here rather than at exit. The interrupt is queued so that it does not run in the
    // middle of the caller.
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
    // A reader gone (| head) stops a download as Ctrl+C does; a listing ends anyway.
    if (!written && errno == EPIPE && m_signal == 0)
        QMetaObject::invokeMethod(
            this, [this] { interrupt(SIGPIPE); }, Qt::QueuedConnection);
}

void CliModels::end(int exitCode)
{
    // The first exit code stands. After a listing into a closed pipe, end() has already run when
    // the queued interrupt arrives, so the status stays kExitDone.
    if (m_ended)
        return;
    m_ended = true;
    emit finished(exitCode);
}

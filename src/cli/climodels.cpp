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

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString kClearLine = QStringLiteral("\r\033[K");
const QString kProgram = QStringLiteral("quorvel-cli: ");
const QString kColumnGap = QStringLiteral("  ");
const QString kNoSize = QStringLiteral("-");
constexpr qint64 kBytesPerMegabyte = 1000 * 1000;
constexpr int kWholePercent = 100;

int terminalColumns(std::FILE *stream)
{
    winsize size{};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}

// The columns of one listed model: engine, model, state, size, path.
QStringList columns(const QString &engineId, const ModelEntry &entry, CliRunner::Output output)
{
    const QString size = entry.bytes <= 0                        ? kNoSize
                         : output == CliRunner::Output::Terminal ? ModelEntryText::size(entry.bytes)
                                                                 : QString::number(entry.bytes);
    return {engineId, entry.modelId, ModelEntryText::state(entry), size, DisplayText::forTerminal(entry.path)};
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
    QMetaObject::invokeMethod(
        this,
        [this] {
            switch (m_options.modelVerb) {
            case CliOptions::ModelVerb::List:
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
    if (m_signal == 0)
        m_signal = signalNumber;
    if (!m_downloads || !m_downloads->isRunning(m_options.modelName)) {
        end(CliRunner::kExitSignalBase + m_signal);
        return;
    }
    m_downloads->cancel(m_options.modelName);
}

QString CliModels::engineId() const
{
    return m_options.run.engine.value_or(Settings::engine());
}

QCoro::Task<> CliModels::list(QPointer<CliModels> self)
{
    const QStringList engines = self->m_options.run.engine ? QStringList{*self->m_options.run.engine}
                                                           : EngineRegistry::ids();
    QList<QStringList> rows;
    for (const QString &engine : engines) {
        // Other programs' files are hashed once (off this thread) and remembered, so a listing
        // says what is usable, not what might be.
        const QList<ModelEntry> entries = co_await ModelInventory::checked(engine);
        if (!self)
            co_return;
        for (const ModelEntry &entry : entries)
            rows.append(columns(engine, entry, self->m_output));
    }
    if (self->m_output == CliRunner::Output::Lines) {
        for (const QStringList &row : std::as_const(rows))
            self->write(self->m_out, row.join(u'\t') + u'\n');
    } else {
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
        fail(QStringLiteral("unknown engine \"%1\" in the settings.").arg(engine));
        return;
    }
    if (found->modelCache() != EngineDescriptor::ModelCache::Quorvel) {
        fail(QStringLiteral("%1 downloads its own models the first time one is used; quorvel-cli downloads "
                            "whisper.cpp's (--engine whisper-cpp).")
                 .arg(found->name()));
        return;
    }
    const std::optional<ModelEntry> entry = ModelInventory::find(engine, m_options.modelName);
    if (entry && entry->state == ModelEntry::State::OnDisk) {
        write(m_err, kProgram + QStringLiteral("the model %1 is already on disk.\n").arg(m_options.modelName));
        write(m_out, DisplayText::forTerminal(entry->path) + u'\n');
        end(CliRunner::kExitDone);
        return;
    }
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
    QString line = QStringLiteral("Downloading %1: %2 MB").arg(fileName).arg(received / kBytesPerMegabyte);
    if (total > 0)
        line += QStringLiteral(" of %1 MB (%2%)")
                    .arg(total / kBytesPerMegabyte)
                    .arg(std::min<qint64>(received * kWholePercent / total, kWholePercent));
    const QString shown = CliReport::fitted(line, terminalColumns(m_out) - 1);
    if (shown == m_shownLine)
        return;
    m_shownLine = shown;
    write(m_out, kClearLine + shown);
}

void CliModels::downloadEnded(const QString &path, bool cancelled, const QString &error)
{
    if (!m_shownLine.isEmpty()) {
        write(m_out, QStringLiteral("\n"));
        m_shownLine.clear();
    }
    if (cancelled) {
        write(m_err, kProgram + QStringLiteral("the download was stopped; the next one resumes it.\n"));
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
        fail(QStringLiteral("unknown engine \"%1\" in the settings.").arg(engine));
        return;
    }
    const std::optional<ModelEntry> entry = ModelInventory::find(engine, m_options.modelName);
    if (!entry) {
        fail(QStringLiteral("%1 has no model %2.").arg(found->name(), m_options.modelName));
        return;
    }
    switch (entry->state) {
    case ModelEntry::State::NotDownloaded:
        fail(QStringLiteral("the model %1 of %2 is not on disk.").arg(m_options.modelName, found->name()));
        return;
    case ModelEntry::State::OnDiskElsewhere:
    case ModelEntry::State::Checking:
        fail(QStringLiteral("the model %1 is another program's file, used where it is; delete it there: %2")
                 .arg(m_options.modelName, entry->path));
        return;
    case ModelEntry::State::OnDisk:
    case ModelEntry::State::Partial:
        break;
    }
    const std::optional<ModelFile> file = WhisperCppModels::forModel(m_options.modelName);
    if (entry->downloadable && file && ModelStore::transferRuns(ModelStore::folder(), *file)) {
        fail(QStringLiteral("the model %1 is being downloaded; stop that download first.").arg(m_options.modelName));
        return;
    }
    try {
        ModelInventory::remove(*entry);
    } catch (const PipelineError &error) {
        fail(error.message());
        return;
    }
    write(m_out,
          QStringLiteral("Deleted %1 (%2)\n")
              .arg(DisplayText::forTerminal(ModelInventory::bytesPath(*entry)), ModelEntryText::size(entry->bytes)));
    end(CliRunner::kExitDone);
}

void CliModels::fail(const QString &message)
{
    write(m_err, kProgram + DisplayText::forTerminal(message) + u'\n');
    end(CliRunner::kExitFailed);
}

void CliModels::write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const size_t size = static_cast<size_t>(bytes.size());
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
    // A reader gone (| head) stops a download as Ctrl+C does; a listing ends anyway.
    if (!written && errno == EPIPE && m_signal == 0)
        QMetaObject::invokeMethod(
            this, [this] { interrupt(SIGPIPE); }, Qt::QueuedConnection);
}

void CliModels::end(int exitCode)
{
    if (m_ended)
        return;
    m_ended = true;
    emit finished(exitCode);
}

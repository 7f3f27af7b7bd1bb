// SPDX-License-Identifier: MIT
#include "cli/clirunner.h"

#include "base/displaytext.h"
#include "cli/clireport.h"
#include "engines/engineregistry.h"
#include "engines/enginetools.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "model/listedjobs.h"
#include "tools/installplan.h"
#include "tools/toollocator.h"

#include <QDir>
#include <QLocale>
#include <QMetaObject>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString kClearLine = QStringLiteral("\r\033[K");
// A command or a list of folders goes on a line of its own, indented, under the sentence that
// leads to it.
const QString kIndent = QStringLiteral("    ");

// The terminal's width, or 0 when it is not known.
int terminalColumns(std::FILE *stream)
{
    winsize size{};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}

} // namespace

struct CliRunner::Followed
{
    std::shared_ptr<Job> job;
    QMetaObject::Connection connection;
    // Set once the job's end has been handled; checkFinished() waits for it on every followed job.
    bool reported = false;
    // How far the log has been printed, counted from the log's very beginning.
    qint64 logPrinted = 0;
};

CliRunner::CliRunner(AppModel *model, Output output, bool streamLog, std::FILE *out, std::FILE *err, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_output(output)
    , m_streamLog(streamLog)
    , m_out(out)
    , m_err(err)
{
    const ListedJobs *jobs = &m_model->listedJobs();
    connect(jobs, &ListedJobs::inserted, this, &CliRunner::followInserted);
    connect(jobs, &ListedJobs::removed, this, &CliRunner::forgetRemoved);
    connect(m_model, &AppModel::notice, this, &CliRunner::noticed);
    connect(m_model, &AppModel::addingFinished, this, &CliRunner::checkFinished, Qt::QueuedConnection);
}

CliRunner::~CliRunner() = default;

bool CliRunner::isLink(const QString &input)
{
    return input.contains(u"://") && !input.startsWith(u"file://");
}

QList<Tool> CliRunner::requiredTools(const QStringList &inputs, const QString &engineId)
{
    return EngineTools::neededFor(engineId, std::any_of(inputs.cbegin(), inputs.cend(), &CliRunner::isLink));
}

QList<Tool> CliRunner::missingTools(const QStringList &inputs, const QString &engineId, const ToolLocator &locator)
{
    QList<Tool> missing;
    for (const Tool &tool : requiredTools(inputs, engineId)) {
        if (!locator.find(tool.rawValue()))
            missing.append(tool);
    }
    return missing;
}

QString CliRunner::missingToolsMessage(const QList<Tool> &missing, const ToolLocator &locator)
{
    QStringList names;
    for (const Tool &tool : missing)
        names.append(tool.rawValue());
    const InstallPlan plan = InstallPlan::make(missing, InstallPlan::machine(locator));
    // Counted, so that one missing program reads "Missing tool: whisper. Install it with:".
    const int count = int(names.size());
    //: %1 lists the programs' names: "ffmpeg and yt-dlp"; the count is how many there are.
    QString message = tr("Missing tools: %1.", nullptr, count).arg(QLocale().createSeparatedList(names));
    // The engine that came with Quorvel needs nothing installed: the first way out when the
    // chosen engine's program is what is missing.
    const std::optional<Engine> builtIn = EngineRegistry::builtIn(locator);
    const bool engineMissing = std::any_of(missing.cbegin(), missing.cend(),
                                           [](const Tool &tool) { return EngineRegistry::forTool(tool).has_value(); });
    const bool offerBuiltIn = builtIn && engineMissing;
    if (offerBuiltIn)
        //: %1 is the engine's name, %2 its id for the option, which stays as it is.
        message += u'\n'
                   + tr("%1 comes with Quorvel, with nothing to install: run again with --engine %2.")
                         .arg(builtIn->name(), builtIn->id());
    if (!plan.steps().isEmpty()) {
        if (offerBuiltIn)
            //: Leads to the install command, on the next line. After the offer of the engine that comes with Quorvel.
            message += u'\n' + tr("Or install them with:", nullptr, count);
        else
            //: Leads to the install command, on the next line.
            message += u' ' + tr("Install them with:", nullptr, count);
        message += u'\n' + kIndent + plan.command();
    }
    message += u'\n';
    for (const InstallPlan::Note &note : plan.notes()) {
        message += note.text + u'\n';
        if (!note.command.isEmpty())
            message += kIndent + note.command + u'\n';
    }
    // A tool that is there but not found is then easy to tell from one that is not there.
    message += tr("Looked in the login shell's PATH, then this program's PATH, then the usual install folders:") + u'\n'
               + kIndent + DisplayText::forTerminal(locator.searchPath().join(u':')) + u'\n';
    return message;
}

// Connect to finished() before calling this: when no job is listed and no folder is being read, it
// is emitted from in here.
void CliRunner::start(const QStringList &inputs, const QString &currentDirectory)
{
    const QDir base(currentDirectory);
    // The jobs join through followInserted() as the model lists them.
    for (const QString &input : inputs) {
        if (input.isEmpty())
            continue;
        if (isLink(input))
            m_model->add(input);
        else if (input.startsWith(u"file://"))
            m_model->add(QList<QUrl>{QUrl(input)});
        else
            m_model->add(QList<QUrl>{QUrl::fromLocalFile(QDir::cleanPath(base.absoluteFilePath(input)))});
    }
    // Nothing followed may also mean a folder is still being listed; checkFinished() then returns
    // and addingFinished brings it back.
    if (m_followed.isEmpty())
        checkFinished();
    else if (m_output == Output::Terminal)
        redraw(CliReport::progressLine(*m_followed.first()->job));
}

void CliRunner::followInserted(qsizetype first, qsizetype count)
{
    const QList<std::shared_ptr<Job>> &jobs = m_model->jobs();
    QList<std::shared_ptr<Followed>> followed;
    followed.reserve(count);
    for (qsizetype index = first; index < first + count; ++index)
        followed.append(follow(jobs.at(index)));
    m_followed.insert(first, count, nullptr);
    for (qsizetype i = 0; i < count; ++i)
        m_followed[first + i] = followed.at(i);
}

void CliRunner::forgetRemoved(qsizetype first, qsizetype count)
{
    // A playlist whose entries took its place.
    for (qsizetype index = first; index < first + count; ++index)
        disconnect(m_followed.at(index)->connection);
    m_followed.remove(first, count);
}

std::shared_ptr<CliRunner::Followed> CliRunner::follow(const std::shared_ptr<Job> &job)
{
    auto followed = std::make_shared<Followed>();
    followed->job = job;
    followed->connection = connect(job.get(), &Job::changed, this,
                                   [this, entry = followed.get()](Job::Changes what) { jobChanged(*entry, what); });
    // A folder's files that arrive after Ctrl+C are not started.
    if (m_signal != 0 && !job->stage().isFinished())
        m_model->cancel(job);
    return followed;
}

void CliRunner::noticed(const QString &text)
{
    // It names what the user gave, which may hold anything.
    write(m_err, DisplayText::forTerminal(text) + QLatin1Char('\n'));
    m_inputFailed = true;
    QMetaObject::invokeMethod(this, &CliRunner::checkFinished, Qt::QueuedConnection);
}

void CliRunner::interrupt(int signalNumber)
{
    // The first signal sets the exit code: 2 followed by 15 stays 2.
    if (m_signal == 0)
        m_signal = signalNumber;
    // Queued ones first, so none starts while the running one ends.
    for (auto followed = m_followed.crbegin(); followed != m_followed.crend(); ++followed) {
        if (!(*followed)->job->stage().isFinished())
            m_model->cancel((*followed)->job);
    }
    // Needed when no job is left to change, since no jobChanged() would then lead to the check.
    checkFinished();
}

void CliRunner::jobChanged(Followed &followed, Job::Changes what)
{
    const Job &job = *followed.job;
    if (m_streamLog)
        printLog(followed);

    const Stage::Kind stage = job.stage().kind();
    const bool stageChanged(what & Job::Change::StageKind);

    if (m_output == Output::Terminal && !followed.reported)
        redraw(CliReport::progressLine(job));
    else if (m_output == Output::Lines && stageChanged)
        write(m_out, CliReport::stageLine(job) + QLatin1Char('\n'));

    if (!job.stage().isFinished() || followed.reported)
        return;
    followed.reported = true;
    if (m_output == Output::Terminal)
        endRedrawnLine();
    if (stage == Stage::Kind::Done) {
        for (const QString &line : CliReport::resultLines(job))
            write(m_out, line + QLatin1Char('\n'));
        // The job stays done, but a transcript that loops is worth a look before it is used.
        if (job.loop())
            write(m_err, DisplayText::forTerminal(job.loop()->warning()) + QLatin1Char('\n'));
    } else if (stage == Stage::Kind::Failed) {
        write(m_err, CliReport::failureLine(job) + QLatin1Char('\n'));
    }
    // The job's task ends right after its last change; the queue is idle once it has.
    QMetaObject::invokeMethod(this, &CliRunner::checkFinished, Qt::QueuedConnection);
}

void CliRunner::printLog(Followed &followed)
{
    const Job &job = *followed.job;
    const QString &log = job.log();
    // Turns the overall position into an index in the kept text. With 100 printed and 40 trimmed,
    // it starts at 60; with 130 trimmed, the unprinted 30 are gone and it starts at 0.
    const qint64 start = std::max<qint64>(followed.logPrinted - job.logTrimmed(), 0);
    // Only whole lines are printed. Without a new line feed, `end` is before `start` (or -1) and
    // the rest waits. `end` equal to `start` is an empty line, which is printed.
    const qsizetype end = log.lastIndexOf(QLatin1Char('\n'));
    if (end < start)
        return;
    const QStringList lines = QStringView(log).sliced(start, end - start).toString().split(QLatin1Char('\n'));
    // Continues after the line feed: 40 trimmed and `end` at 75 give 116.
    followed.logPrinted = job.logTrimmed() + end + 1;

    const QString shown = m_shownLine;
    if (!shown.isEmpty())
        write(m_out, kClearLine);
    // Emptied so that redraw() below does not take the erased line for one still on screen and
    // skip it.
    m_shownLine.clear();
    for (const QString &line : lines)
        write(m_out, CliReport::logLine(job, line) + QLatin1Char('\n'));
    if (!shown.isEmpty())
        redraw(shown);
}

void CliRunner::redraw(const QString &line)
{
    // Leaves the last column free: 80 columns give 79. An unknown width gives -1, which fitted()
    // takes as no cut.
    const QString shown = CliReport::fitted(line, terminalColumns(m_out) - 1);
    if (shown == m_shownLine)
        return;
    m_shownLine = shown;
    write(m_out, kClearLine + shown);
}

void CliRunner::endRedrawnLine()
{
    // Moves below the final progress line, which stays visible above the results.
    write(m_out, QStringLiteral("\n"));
    m_shownLine.clear();
}

void CliRunner::write(std::FILE *stream, const QString &text)
{
    if (m_closed.contains(stream))
        return;
    const QByteArray bytes = text.toUtf8();
    const size_t size = static_cast<size_t>(bytes.size());
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
    if (!written && errno == EPIPE)
        outputClosed(stream);
}

void CliRunner::outputClosed(std::FILE *stream)
{
    m_closed.append(stream);
    // From the event loop: this may be a write inside a job's change.
    QMetaObject::invokeMethod(
        this, [this] { interrupt(SIGPIPE); }, Qt::QueuedConnection);
}

void CliRunner::checkFinished()
{
    // A folder still being listed has jobs to come.
    if (m_finished || m_model->isRunning() || m_model->isAdding())
        return;
    const bool allEnded = std::all_of(m_followed.cbegin(), m_followed.cend(),
                                      [](const std::shared_ptr<Followed> &followed) { return followed->reported; });
    if (!allEnded)
        return;
    m_finished = true;
    if (m_signal != 0) {
        emit finished(kExitSignalBase + m_signal);
        return;
    }
    const bool anyFailed = std::any_of(
        m_followed.cbegin(), m_followed.cend(),
        [](const std::shared_ptr<Followed> &followed) { return followed->job->stage().kind() != Stage::Kind::Done; });
    emit finished(anyFailed || m_inputFailed ? kExitFailed : kExitDone);
}

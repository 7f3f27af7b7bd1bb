// SPDX-License-Identifier: MIT
#include "tools/installer.h"

#include "base/usererror.h"
#include "process/processrunner.h"
#include "tools/toollocator.h"

#include <exception>
#include <utility>

namespace {

const QString kPkexec = QStringLiteral("pkexec");
const QString kPipx = QStringLiteral("pipx");
// pkexec's own exit codes: its password dialog was dismissed, or the user may not act.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorized = 127;

} // namespace

Installer::Installer(QObject *parent)
    : Installer(nullptr, parent)
{
}

Installer::Installer(const ToolLocator *locator, QObject *parent)
    : QObject(parent)
    , m_locator(locator)
{
}

// A command must not go on installing for an owner that has gone. The run winds down on its own;
// onDone is not called then, since what it captured may be gone too.
Installer::~Installer()
{
    if (m_task)
        m_task->requestStop();
}

bool Installer::isInstalling() const
{
    return m_isInstalling;
}

const QString &Installer::log() const
{
    return m_log;
}

bool Installer::copied() const
{
    return m_copied;
}

void Installer::setCopied(bool copied)
{
    if (m_copied == copied)
        return;
    m_copied = copied;
    emit changed();
}

const std::optional<TaskHandle> &Installer::task() const
{
    return m_task;
}

bool Installer::canInstall(const InstallPlan &plan) const
{
    if (plan.steps().isEmpty() || plan.needsTerminal())
        return false;
    if (plan.needsAdministrator() && !locator().find(kPkexec))
        return false;
    // A program not there yet may come with an earlier package manager's step (pipx).
    bool managerBefore = false;
    for (const InstallPlan::Step &step : plan.steps()) {
        if (!managerBefore && !locator().find(step.program))
            return false;
        managerBefore = managerBefore || step.program != kPipx;
    }
    return true;
}

void Installer::install(const InstallPlan &plan, std::function<void()> onDone)
{
    if (!canInstall(plan))
        return;

    m_isInstalling = true;
    m_log.clear();
    const TaskHandle handle;
    m_task = handle;
    emit changed();
    runSteps(QPointer<Installer>(this), plan.steps(), handle.token(), std::move(onDone));
}

QCoro::Task<> Installer::runSteps(QPointer<Installer> installer, QList<InstallPlan::Step> steps, std::stop_token stop,
                                  std::function<void()> onDone)
{
    std::optional<QString> failure;
    for (const InstallPlan::Step &step : std::as_const(steps)) {
        if (stop.stop_requested() || !installer)
            break;
        failure = co_await runStep(installer, step, stop);
        if (failure)
            break;
    }

    // An installer that is gone took its owner's interest in the result with it.
    if (!installer)
        co_return;
    QString ending;
    if (stop.stop_requested())
        //: The install log's last line after the user stopped it.
        ending = tr("Stopped.");
    else if (failure)
        //: The install log's last line: %1 is why it failed, a sentence of its own.
        ending = tr("Failed: %1").arg(*failure);
    else
        //: The install log's last line after every command succeeded.
        ending = tr("Finished.");
    installer->m_log += QLatin1Char('\n') + ending + QLatin1Char('\n');
    installer->m_isInstalling = false;
    emit installer->changed();
    if (onDone)
        onDone();
}

QCoro::Task<std::optional<QString>> Installer::runStep(QPointer<Installer> installer, InstallPlan::Step step,
                                                       std::stop_token stop)
{
    const ToolLocator &locator = installer->locator();
    const std::optional<QString> program = locator.find(step.program);
    QStringList shown{step.program};
    shown += step.arguments;
    if (step.administrator)
        shown.prepend(kPkexec);
    installer->appendLog(QStringLiteral("$ ") + shown.join(QLatin1Char(' ')) + QLatin1Char('\n'));
    if (!program) {
        //: %1 is a program's name, such as pipx.
        QString notFound = tr("%1 was not found.").arg(step.program);
        co_return notFound;
    }

    QString executable = *program;
    QStringList arguments = step.arguments;
    if (step.administrator) {
        // pkexec wants the program's full path; it clears the environment itself.
        arguments.prepend(executable);
        executable = locator.find(kPkexec).value_or(kPkexec);
    }
    QProcessEnvironment environment = locator.environment();
    // pipx and Homebrew decorate their lines with emoji, which many monospaced fonts lack. pipx
    // reads USE_EMOJI up to 1.4 and PIPX_USE_EMOJI from 1.5 on.
    environment.insert(QStringLiteral("USE_EMOJI"), QStringLiteral("0"));
    environment.insert(QStringLiteral("PIPX_USE_EMOJI"), QStringLiteral("0"));
    environment.insert(QStringLiteral("HOMEBREW_NO_EMOJI"), QStringLiteral("1"));

    const ProcessRunner::LineHandler onLine = [installer](const QString &line) {
        if (installer)
            installer->appendLog(line + QLatin1Char('\n'));
    };
    int status = 0;
    try {
        status = co_await ProcessRunner::run(std::move(executable), std::move(arguments), std::move(environment),
                                             onLine, stop);
    } catch (const UserError &error) {
        QString why = error.message() + u'.';
        co_return why;
    } catch (const std::exception &error) {
        // Not only a failed launch: anything thrown here would otherwise be lost with the
        // detached task, leaving the installer installing for ever and onDone never called.
        QString what = QString::fromUtf8(error.what()) + QLatin1Char('.');
        co_return what;
    }
    if (status == 0)
        co_return std::nullopt;
    QString why;
    if (step.administrator && status == kPkexecDismissed)
        why = tr("the administrator's password was not given.");
    else if (step.administrator && status == kPkexecNotAuthorized)
        why = tr("this user may not install as the administrator.");
    else
        //: %1 is a program's name, %2 the number it exited with.
        why = tr("%1 exited with code %2.").arg(step.program).arg(status);
    co_return why;
}

const ToolLocator &Installer::locator() const
{
    return m_locator ? *m_locator : ToolLocator::shared();
}

void Installer::appendLog(const QString &text)
{
    m_log += text;
    emit changed();
}

#include "tools/installer.h"

#include "process/processrunner.h"
#include "tools/installcommand.h"
#include "tools/toollocator.h"

#include <exception>
#include <utility>

Installer::Installer(QObject *parent)
    : Installer(nullptr, parent)
{
}

Installer::Installer(const ToolLocator *locator, QObject *parent)
    : QObject(parent)
    , m_locator(locator)
{
}

// brew must not go on installing for an owner that has gone. The run winds down on its own;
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

void Installer::install(const QList<Tool> &tools, std::function<void()> onDone)
{
    const std::optional<QString> brew = locator().find(QStringLiteral("brew"));
    // A tool without a formula is left to pipx, which the sheet offers as a command.
    if (!brew || InstallCommand::formulae(tools).isEmpty())
        return;

    m_isInstalling = true;
    m_log = QStringLiteral("$ ") + InstallCommand::brew(tools) + QLatin1Char('\n');
    const TaskHandle handle;
    m_task = handle;
    emit changed();

    QStringList arguments{QStringLiteral("install")};
    arguments += InstallCommand::formulae(tools);
    runBrew(QPointer<Installer>(this), *brew, std::move(arguments), locator().environment(), handle.token(),
            std::move(onDone));
}

QCoro::Task<> Installer::runBrew(QPointer<Installer> installer, QString brew, QStringList arguments,
                                 QProcessEnvironment environment, std::stop_token stop, std::function<void()> onDone)
{
    const ProcessRunner::LineHandler onLine = [installer](const QString &line) {
        if (installer)
            installer->appendLog(line + QLatin1Char('\n'));
    };
    QString ending;
    try {
        const int status = co_await ProcessRunner::run(std::move(brew), std::move(arguments), std::move(environment),
                                                       onLine, std::move(stop));
        ending = status == 0 ? QStringLiteral(u"\n✅ Installation finished.\n")
                             : QStringLiteral(u"\n❌ brew exited with code %1.\n").arg(status);
    } catch (const std::exception &error) {
        // Not only a failed launch: anything thrown here would otherwise be lost with the
        // detached task, leaving the installer installing for ever and onDone never called.
        ending = QStringLiteral(u"\n❌ ") + QString::fromUtf8(error.what()) + QLatin1Char('\n');
    }

    // An installer that is gone took its owner's interest in the result with it.
    if (!installer)
        co_return;
    installer->m_log += ending;
    installer->m_isInstalling = false;
    emit installer->changed();
    if (onDone)
        onDone();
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

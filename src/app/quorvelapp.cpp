// SPDX-License-Identifier: MIT
#include "app/quorvelapp.h"

#include "app/appdelegate.h"
#include "app/canberrasound.h"
#include "app/desktopstatus.h"
#include "app/singleinstance.h"
#include "model/appmodel.h"
#include "pipeline/stagingfolder.h"
#include "process/processrunner.h"
#include "process/stopsignals.h"
#include "settings/applicationnames.h"
#include "settings/settings.h"
#include "tools/toollocator.h"
#include "ui/mainwindow.h"
#include "ui/setupview.h"
#include "ui/style.h"
#include "ui/windowstyle.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int kExitUnanswered = 1;
// A program ended by signal n exits with this plus n.
constexpr int kExitSignalBase = 128;

} // namespace

void QuorvelApp::setApplicationNames()
{
    ApplicationNames::apply();
    // The desktop entry's name, so the window is matched to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvel"));
}

void QuorvelApp::prepareLook()
{
    QApplication::setStyle(new WindowStyle);
    QApplication::setPalette(Style::withLegiblePlaceholders(QApplication::palette()));
}

QStringList QuorvelApp::fileArguments(const QStringList &arguments, const QString &currentDirectory)
{
    const QDir base(currentDirectory);
    QStringList paths;
    paths.reserve(arguments.size());
    for (const QString &argument : arguments) {
        if (!argument.isEmpty())
            paths.append(QDir::cleanPath(base.absoluteFilePath(argument)));
    }
    return paths;
}

int QuorvelApp::run(QApplication &application, const QStringList &fileArguments)
{
    setApplicationNames();
    const QStringList files = QuorvelApp::fileArguments(fileArguments, QDir::currentPath());

    SingleInstance instance(SingleInstance::defaultServerName());
    switch (instance.start(files)) {
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::Unanswered:
        std::fputs(qPrintable(QStringLiteral("quorvel: ")
                              + tr("a running Quorvel did not take the files; it may be busy or stuck.") + u'\n'),
                   stderr);
        return kExitUnanswered;
    case SingleInstance::Role::Primary:
        break;
    }

    Settings::registerDefaults();
    // What a killed run left in the output folder goes now, before any job of this one.
    StagingFolder::removeAbandoned(Settings::outputFolder());
    prepareLook();
    // The login shell is asked on a worker thread while the window comes up.
    ToolLocator::prepareShared();

    QuorvelApp quorvel;
    connect(&instance, &SingleInstance::filesReceived, &quorvel, &QuorvelApp::open);
    connect(&application, &QCoreApplication::aboutToQuit, &quorvel, [] { ProcessRunner::stopAll(); });
    // Ctrl+C in the terminal, kill or a logout quit the normal way, so the tools stop as on a
    // quit from the window; the status says which signal it was, as a shell would.
    StopSignals stopSignals;
    connect(&stopSignals, &StopSignals::received, &application,
            [](int signalNumber) { QCoreApplication::exit(kExitSignalBase + signalNumber); });
    quorvel.open(files);
    return QApplication::exec();
}

QuorvelApp::QuorvelApp(const ToolLocator *locator, QObject *parent)
    : QObject(parent)
    , m_model(locator ? std::make_unique<AppModel>(locator) : std::make_unique<AppModel>())
    , m_window(std::make_unique<MainWindow>(m_model.get()))
    , m_delegate(new AppDelegate(this))
    , m_status(std::make_unique<DesktopStatus>(m_model.get(), m_window.get(), QDBusConnection::sessionBus()))
{
    connect(m_status.get(), &DesktopStatus::openRequested, this, &QuorvelApp::activate);
    m_model->setCompletionSound(std::make_shared<CanberraSound>());
    // The files opened so far become jobs, whose queue asks for the tools: once the login shell
    // has answered, so that the window comes up without waiting for it.
    connect(m_window.get(), &MainWindow::shown, m_delegate,
            [this] { m_model->whenLocatorReady(m_delegate, [this] { m_delegate->attach(m_model.get()); }); });
    connect(m_model.get(), &AppModel::changed, this, &QuorvelApp::followShowSetup);
}

// What follows the window goes first, then the window: it and the sheet on it refer to the model.
QuorvelApp::~QuorvelApp()
{
    m_status.reset();
    m_window.reset();
}

AppModel &QuorvelApp::model() const
{
    return *m_model;
}

MainWindow &QuorvelApp::window() const
{
    return *m_window;
}

AppDelegate &QuorvelApp::delegate() const
{
    return *m_delegate;
}

SetupView *QuorvelApp::setupView() const
{
    return m_sheet;
}

void QuorvelApp::open(const QStringList &absolutePaths)
{
    QList<QUrl> files;
    files.reserve(absolutePaths.size());
    for (const QString &path : absolutePaths)
        files.append(QUrl::fromLocalFile(path));
    m_delegate->open(files);
    activate();
}

void QuorvelApp::activate()
{
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QuorvelApp::followShowSetup()
{
    if (m_model->showSetup() && !m_sheet) {
        auto *sheet = new SetupView(m_model.get(), m_window.get());
        m_sheet = sheet;
        // However the sheet goes (Later, Done, Escape, the model), the model hears of it.
        connect(sheet, &QDialog::finished, this, [this, sheet] {
            if (m_sheet == sheet)
                m_sheet = nullptr;
            sheet->deleteLater();
            m_model->setShowSetup(false);
        });
        sheet->open();
    } else if (!m_model->showSetup() && m_sheet) {
        m_sheet->accept();
    }
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class AppDelegate;
class AppModel;
class DesktopStatus;
class MainWindow;
class QApplication;
class SetupView;
class ToolLocator;

// The application: the one model, the one window, the delegate that turns opened files into
// jobs, the setup sheet shown over the window while the model asks for it, and what the desktop
// shows of the queue (the title, the launcher icon, notifications).
class QuorvelApp final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuorvelApp)

public:
    // The names the settings store and the desktop know Quorvel by.
    static void setApplicationNames();
    // The application's palette and style, set before the first widget is made (setting them
    // later polishes every widget again).
    static void prepareLook();
    // The files named on the command line (what Qt left of it), as absolute paths; relative
    // ones are taken from `currentDirectory`. Paths that do not exist are kept.
    static QStringList fileArguments(const QStringList &arguments, const QString &currentDirectory);
    // The whole run: hands the files (the command line's file arguments, relative ones to the
    // current folder) to a running Quorvel, or becomes it and runs until quit. SIGINT, SIGTERM
    // and SIGHUP quit it the normal way (the tools are stopped), with 128 plus the signal.
    static int run(QApplication &application, const QStringList &fileArguments);

    // Builds the model on `locator` (ToolLocator::shared() when none; the locator must outlive
    // this), the window and the delegate. Nothing is shown yet.
    explicit QuorvelApp(const ToolLocator *locator = nullptr, QObject *parent = nullptr);
    ~QuorvelApp() override;

    AppModel &model() const;
    MainWindow &window() const;
    AppDelegate &delegate() const;
    // The setup sheet while it is open.
    SetupView *setupView() const;

    // Opened files: they become jobs (once the window has been shown) and the window comes to
    // the front.
    void open(const QStringList &absolutePaths);
    // Shows the window, raised and active.
    void activate();

private:
    void followShowSetup();

    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<MainWindow> m_window;
    AppDelegate *m_delegate;
    std::unique_ptr<DesktopStatus> m_status;
    QPointer<SetupView> m_sheet;
};

// SPDX-License-Identifier: MIT
// Start-up: from launch to the first painted Quorvel window while the login shell takes 1.5 s
// to answer, against a bare Qt window showing one line of text. Runs itself as the two
// children it times.

#include "figure.h"

#include "app/fontwarmup.h"
#include "app/quorvelapp.h"
#include "base/translations.h"
#include "settings/settings.h"
#include "tools/toollocator.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Start-up is the same work every time; the fastest of several launches is the one least
// disturbed by whatever else the machine does. Thirty each: with fifteen, the fastest of
// each still moved the figure by a tenth between runs on a busy machine.
constexpr int kRounds = 30;
constexpr double kTarget = 1.2;
constexpr int kChildTimeoutMs = 60'000;
const QString kLoginShellDelay = QStringLiteral("1.5");
const QByteArray kPainted = "painted\n";

// Says "painted" once the first paint of `window` (or any widget in it) has been handled.
class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(const QWidget *window)
        : m_window(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_said && event->type() == QEvent::Paint) {
            const auto *widget = qobject_cast<const QWidget *>(watched);
            if (widget && widget->window() == m_window) {
                m_said = true;
                std::fputs(kPainted.constData(), stdout);
                std::fflush(stdout);
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    const QWidget *m_window;
    bool m_said = false;
};

int runChild(QApplication &application, const QString &mode)
{
    if (mode == QLatin1String("bare")) {
        // The least a window with text costs: Qt's own start-up, fonts included.
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Quorvel"));
        window.setCentralWidget(new QLabel(QStringLiteral("Drop video or audio files here")));
        window.resize(820, 600);
        FirstPaint watcher(&window);
        application.installEventFilter(&watcher);
        window.show();
        return QApplication::exec();
    }
    // What main does before the window: the user's language, and English's plurals beneath it.
    Translations::install(application);
    // What QuorvelApp::run does once it knows it is the one instance.
    QuorvelApp::setApplicationNames();
    Settings::registerDefaults();
    QuorvelApp::prepareLook();
    ToolLocator::prepareShared();
    QuorvelApp quorvel;
    FirstPaint watcher(&quorvel.window());
    application.installEventFilter(&watcher);
    quorvel.activate();
    return QApplication::exec();
}

double fastest(const std::vector<double> &samples)
{
    return *std::min_element(samples.begin(), samples.end());
}

// Milliseconds from launch to the child's first paint, or a negative number.
double timeChild(const QString &mode, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child"), mode});
    double painted = -1;
    while (painted < 0 && child.waitForReadyRead(kChildTimeoutMs)) {
        if (child.readAll().contains("painted"))
            painted = clock.nsecsElapsed() / 1e6;
    }
    child.waitForFinished(kChildTimeoutMs);
    return painted;
}

} // namespace

int main(int argc, char *argv[])
{
    // What Quorvel's own main does before its application object.
    std::optional<FontWarmUp> fonts;
    if (argc == 3 && std::string_view(argv[1]) == "--child" && std::string_view(argv[2]) == "quorvel")
        fonts.emplace();
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--child"))
        return runChild(application, arguments.at(2));

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home.path()).filePath(QStringLiteral(".config")));
    environment.insert(
        QStringLiteral("SHELL"),
        QDir(qEnvironmentVariable("QUORVEL_TESTS_DIR")).filePath(QStringLiteral("standins/shell-login")));
    environment.insert(QStringLiteral("QUORVEL_LOGIN_PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("QUORVEL_SHELL_DELAY"), kLoginShellDelay);

    std::vector<double> quorvel;
    std::vector<double> bare;
    bool ok = true;
    for (int round = 0; round < kRounds; ++round) {
        const double withQuorvel = timeChild(QStringLiteral("quorvel"), environment);
        const double withBare = timeChild(QStringLiteral("bare"), environment);
        ok &= withQuorvel > 0 && withBare > 0;
        quorvel.push_back(withQuorvel);
        bare.push_back(withBare);
    }

    QTextStream out(stdout);
    out << "start-up: " << fastest(quorvel) << " ms to Quorvel's first paint, " << fastest(bare)
        << " ms for a bare window (login shell answers after " << kLoginShellDelay << " s)" << Qt::endl;
    const Figure figure(QStringLiteral("start-up to the first painted window vs a bare Qt window"),
                        fastest(quorvel) / fastest(bare), QStringLiteral("x"), kTarget);
    figure.print();
    if (!ok)
        out << "a child never painted; the figure above is not to be trusted" << Qt::endl;
    return ok && figure.holds() ? 0 : 1;
}

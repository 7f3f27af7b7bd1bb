// SPDX-License-Identifier: MIT
#include "app/graphicalsession.h"

#include "base/translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// A message Qt gave while the application was being made, kept until it is known to matter.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Only set, and only read, on the main thread while the QApplication is being made.
QList<HeldMessage> *g_held = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The only fatal error while the application is made is a platform that cannot start:
    // the process ends here, without the abort and its advice to reinstall.
    if (type == QtFatalMsg) {
        // The application being made is already the one translators are installed on; the
        // program ends right after, so they need not be taken off again.
        if (QCoreApplication *application = QCoreApplication::instance())
            Translations::install(*application);
        const QString message = QCoreApplication::translate("GraphicalSession", GraphicalSession::kNoDisplayMessage);
        std::fputs(qPrintable(message + u'\n'), stderr);
        std::fflush(stderr);
        std::_Exit(GraphicalSession::kNoDisplayExitCode);
    }
    g_held->append({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> GraphicalSession::open(int &argc, char **argv)
{
    QList<HeldMessage> held;
    g_held = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    g_held = nullptr;
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    return application;
}

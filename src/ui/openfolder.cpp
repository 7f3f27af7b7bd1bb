// SPDX-License-Identifier: MIT
#include "ui/openfolder.h"

#include "job/job.h"
#include "outputs/outputformats.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <vector>

namespace {

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString kFileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
const QString kFileManagerInterface = QStringLiteral("org.freedesktop.FileManager1");
const QString kShowItems = QStringLiteral("ShowItems");
// A file manager started on demand by the bus answers well within this; a hung one does not
// keep the user waiting for D-Bus's own 25 seconds.
constexpr int kShowItemsTimeoutMs = 5000;

QUrl folderOf(const QUrl &file)
{
    // Works on the path alone, so the file need not exist: /out/talk.txt gives /out.
    return QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
}

} // namespace

void openFolder(const QUrl &url)
{
    if (url.isLocalFile())
        QDir().mkpath(url.toLocalFile());
    QDesktopServices::openUrl(url);
}

QString showInFolderText()
{
#ifdef Q_OS_MACOS
    //: A button: shows the job's files in the macOS file manager.
    return QCoreApplication::translate("OpenFolder", "Show in Finder");
#else
    //: A button: shows the job's files in the file manager.
    return QCoreApplication::translate("OpenFolder", "Show in Folder");
#endif
}

QString showInFolderItem()
{
#ifdef Q_OS_MACOS
    //: A menu item: shows the job's files in the macOS file manager.
    return QCoreApplication::translate("OpenFolder", "&Show in Finder");
#else
    //: A menu item: shows the job's files in the file manager.
    return QCoreApplication::translate("OpenFolder", "&Show in Folder");
#endif
}

void showInFolder(const QUrl &file)
{
#ifdef Q_OS_MACOS
    openFolder(folderOf(file));
#else
    showInFolder(file, QDBusConnection::sessionBus());
#endif
}

void showInFolder(const QUrl &file, const QDBusConnection &bus)
{
    const QUrl folder = folderOf(file);
    if (!bus.isConnected()) {
        openFolder(folder);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath, kFileManagerInterface,
                                                          kShowItems);
    // The second argument is a startup notification id, which a plain call does without.
    message << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, kShowItemsTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [folder](QDBusPendingCallWatcher *call) {
        if (call->isError())
            openFolder(folder);
        call->deleteLater();
    });
}

void openTranscript(const Job &job)
{
    if (const std::optional<QUrl> txt = job.output(OutputFormats::kText))
        QDesktopServices::openUrl(*txt);
}

void showJobInFolder(const Job &job)
{
    const std::optional<QUrl> folder = job.outputDir();
    if (!folder)
        return;
    // The transcript first, then the MP3, then the other files.
    std::vector<std::optional<QUrl>> files = {job.output(OutputFormats::kText), job.mp3()};
    for (const OutputFile &output : job.outputs())
        files.emplace_back(output.file);
    for (const std::optional<QUrl> &file : files) {
        if (file && file->isLocalFile() && QFileInfo::exists(file->toLocalFile())) {
            showInFolder(*file);
            return;
        }
    }
    openFolder(*folder);
}

#include "ui/openfolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void openFolder(const QUrl &url)
{
    if (url.isLocalFile())
        QDir().mkpath(url.toLocalFile());
    QDesktopServices::openUrl(url);
}

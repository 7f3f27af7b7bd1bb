// SPDX-License-Identifier: MIT
#include "offscreenscreens.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The screens' density: what a desktop screen of ordinary size has.
constexpr int kDotsPerInch = 96;

} // namespace

// Builds a JSON configuration with one entry per screen, writes it to the folder and points
// QT_QPA_PLATFORM at it. The variable is left alone when opening or writing the file reports an
// error.
bool useOffscreenScreens(std::initializer_list<std::pair<const char *, QSize>> screens, const QTemporaryDir &folder)
{
    QJsonArray entries;
    int x = 0;
    for (const auto &[name, size] : screens) {
        entries.append(QJsonObject{{"name", name},
                                   {"x", x},
                                   {"y", 0},
                                   {"width", size.width()},
                                   {"height", size.height()},
                                   {"logicalDpi", kDotsPerInch},
                                   {"logicalBaseDpi", kDotsPerInch},
                                   {"dpr", 1.0}});
        // The next screen starts where this one ends: widths of 800 and 1024 put the first two at
        // x = 0 and 800, and a third would start at 1824.
        x += size.width();
    }
    const QJsonObject configuration{{"windowFrameMargins", true}, {"screens", entries}};
    QFile file(folder.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(configuration).toJson()) < 0)
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    return true;
}

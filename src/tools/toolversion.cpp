// SPDX-License-Identifier: MIT
#include "tools/toolversion.h"

#include "tools/bundledengine.h"
#include "tools/toollocator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The form Python compares distribution names in: lower case, runs of "-", "_" and "." as one "_".
QString normalisedName(const QString &name)
{
    // The "+" folds a whole run into one separator, so "A.-b" becomes "a_b"; the expression is
    // static to be built only once.
    static const QRegularExpression separators(QStringLiteral("[-_.]+"));
    return name.toLower().replace(separators, QStringLiteral("_"));
}

// The "Version:" header of a METADATA file; the headers end at the first blank line.
std::optional<QString> metadataVersion(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QByteArray prefix("Version:");
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Stopping here keeps a "Version:" line in the description below the headers from being
        // taken for the header.
        if (line.isEmpty())
            break;
        // Matching at the start of the line passes over "Metadata-Version:", which contains the
        // same text.
        if (line.startsWith(prefix)) {
            const QString version = QString::fromUtf8(line.mid(prefix.size())).trimmed();
            if (!version.isEmpty())
                return version;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> ToolVersion::of(const Tool &tool, const ToolLocator &locator)
{
    const std::optional<QString> program = locator.find(tool.rawValue());
    if (!program)
        return std::nullopt;
    // find() tries the bundled folder first, so `program` is the bundled copy here and its version
    // comes from BundledEngine, not from Python metadata.
    if (locator.isBundled(tool.rawValue())) {
        const QString release = BundledEngine::version();
        return release.isEmpty() ? std::nullopt : std::optional<QString>(release);
    }
    if (tool.pipxPackage().isEmpty())
        return std::nullopt;
    return fromPythonEnvironment(*program, tool.pipxPackage());
}

std::optional<QString> ToolVersion::fromPythonEnvironment(const QString &program, const QString &package)
{
    // Follows links, so a link in a user's bin folder leads to the environment that really holds
    // the program; the result is empty when the file does not exist.
    const QString target = QFileInfo(program).canonicalFilePath();
    if (target.isEmpty())
        return std::nullopt;
    QDir environment = QFileInfo(target).dir();
    // cdUp() moves `environment` itself, from "/x/venv/bin" to "/x/venv", which the lib path below
    // relies on. A program outside a "bin" folder gets no version.
    if (environment.dirName() != QLatin1String("bin") || !environment.cdUp())
        return std::nullopt;
    const QString wanted = normalisedName(package);
    const QDir lib(environment.filePath(QStringLiteral("lib")));
    // A missing lib folder lists nothing, so the search falls through to the empty result.
    for (const QString &python : lib.entryList({QStringLiteral("python*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir packages(lib.filePath(python + QStringLiteral("/site-packages")));
        for (const QString &info : packages.entryList({QStringLiteral("*.dist-info")}, QDir::Dirs)) {
            // "<name>-<version>.dist-info": the name is what comes before the last "-".
            const QString stem = info.chopped(int(QStringLiteral(".dist-info").size()));
            // "yt_dlp-1.2.dist-info" has the stem "yt_dlp-1.2" and its dash at 6, leaving
            // "yt_dlp", which equals the normalised "yt-dlp". A dash at -1 (none) or 0 (no name)
            // is skipped.
            const qsizetype dash = stem.lastIndexOf(QLatin1Char('-'));
            if (dash <= 0 || normalisedName(stem.left(dash)) != wanted)
                continue;
            // A matching folder whose METADATA gives no version does not end the search; later
            // folders are still tried.
            if (const std::optional<QString> version = metadataVersion(
                    packages.filePath(info + QStringLiteral("/METADATA"))))
                return version;
        }
    }
    return std::nullopt;
}

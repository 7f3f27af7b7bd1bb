// SPDX-License-Identifier: MIT
#include "tools/bundledengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Looks for an executable whisper-cli in candidate folders and derives the other paths from the
// folder that has it. program() builds on folder(), and vadModel() on program(), so the folder
// chosen first decides all three. Nothing is cached: each call probes the disk again. Build macros
// decide which candidates and names are compiled in.
constexpr const char *kFolderVariable = "QUORVEL_ENGINE_DIR";
const QString kProgram = QStringLiteral("whisper-cli");

bool holdsProgram(const QString &folder)
{
    const QString path = QDir(folder).filePath(kProgram);
    // The isFile() test is needed because a directory can pass X_OK too.
    return QFileInfo(path).isFile() && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

} // namespace

std::optional<QString> BundledEngine::folder()
{
    // Once set, the variable decides alone: a folder without the program gives nothing instead of
    // falling back to the bundled one.
    if (qEnvironmentVariableIsSet(kFolderVariable)) {
        const QString chosen = qEnvironmentVariable(kFolderVariable);
        // QDir takes an empty path as the current directory, so without the first test an empty
        // variable would search there.
        if (!chosen.isEmpty() && holdsProgram(chosen))
            return QDir::cleanPath(chosen);
        return std::nullopt;
    }
#ifdef QUORVEL_ENGINE_FROM_PROGRAM
    // Without an application object the program's own folder is unknown; the build tree's
    // folder is still tried.
    if (QCoreApplication::instance()) {
        const QString installed = QDir::cleanPath(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUORVEL_ENGINE_FROM_PROGRAM)));
        if (holdsProgram(installed))
            return installed;
    }
    const QString built = QStringLiteral(QUORVEL_ENGINE_BUILD_DIR);
    if (holdsProgram(built))
        return built;
#endif
    return std::nullopt;
}

std::optional<QString> BundledEngine::program()
{
    const std::optional<QString> found = folder();
    if (!found)
        return std::nullopt;
    return QDir(*found).filePath(kProgram);
}

std::optional<QString> BundledEngine::vadModel()
{
    const std::optional<QString> found = program();
    return found ? vadModelBeside(*found) : std::nullopt;
}

std::optional<QString> BundledEngine::vadModelBeside(const QString &program)
{
#ifdef QUORVEL_VAD_MODEL
    // The folder is taken from the path as written, so for a symbolic link the model is looked for
    // beside the link, not its target.
    const QString path = QFileInfo(program).dir().filePath(QStringLiteral(QUORVEL_VAD_MODEL));
    if (QFileInfo(path).isFile())
        return path;
#else
    Q_UNUSED(program)
#endif
    return std::nullopt;
}

QString BundledEngine::version()
{
#ifdef QUORVEL_WHISPER_CPP_VERSION
    return QStringLiteral(QUORVEL_WHISPER_CPP_VERSION);
#else
    return {};
#endif
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QObject;

#include <functional>
#include <optional>

// Finds the outside programs: the bundled engine's folder first, then a search path made once
// per run from the login shell's PATH, then the program's own PATH, then the usual install
// folders, and the complete environment every child process gets. The bundled folder is
// searched, never put on the children's PATH.
class ToolLocator final
{
public:
    // The instance built from the user's login shell and home; built once, on first use,
    // however many threads ask. Immutable afterwards.
    static const ToolLocator &shared();
    // Starts building shared() on a worker thread, so the first tool check rarely waits.
    // Later calls do nothing.
    static void prepareShared();
    // Whether shared() is built, so that asking for it will not block.
    static bool isSharedReady();
    // Calls `callback` on the main thread once shared() is built: at once when it is, else
    // later from the event loop, unless `context` is gone by then. Starts the build if needed.
    static void whenSharedReady(QObject *context, std::function<void()> callback);

    // The full construction for a given application environment and home folder, with
    // BundledEngine::folder() as its bundled folder: the login shell's PATH, the PATH of
    // `appEnvironment`, then the fixed folders, each folder once at its first place. A login
    // shell that fails contributes nothing; nothing throws.
    static ToolLocator build(const QProcessEnvironment &appEnvironment, const QString &home);

    // A locator with an explicit search path and child environment, and a bundled folder
    // searched before the path (empty: none).
    ToolLocator(QStringList searchPath, QProcessEnvironment environment, QString bundledFolder = {});

    // The full path of the executable called `name` in the bundled folder, else of the first
    // one on the search path.
    std::optional<QString> find(const QString &name) const;
    // Whether find(name) answers with the bundled folder's program.
    bool isBundled(const QString &name) const;

    // The folders find() looks in, in order: also what to tell the user when a tool is missing.
    const QStringList &searchPath() const;
    const QProcessEnvironment &environment() const;

private:
    static QStringList loginShellPath(const QProcessEnvironment &appEnvironment);

    QStringList m_searchPath;
    QProcessEnvironment m_environment;
    QString m_bundledFolder;
};

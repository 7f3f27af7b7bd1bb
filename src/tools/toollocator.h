#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// Finds the outside programs: a search path made once per run from the login shell's PATH
// and the usual install folders, and the complete environment every child process gets.
class ToolLocator final
{
public:
    // The instance built from the user's login shell and home; built once, on first use,
    // however many threads ask. Immutable afterwards.
    static const ToolLocator &shared();
    // Starts building shared() on a worker thread, so the first tool check rarely waits.
    static void prepareShared();

    // The full construction for a given application environment and home folder.
    static ToolLocator build(const QProcessEnvironment &appEnvironment, const QString &home);

    // A locator with an explicit search path and child environment.
    ToolLocator(QStringList searchPath, QProcessEnvironment environment);

    // The full path of the first executable called `name` on the search path.
    std::optional<QString> find(const QString &name) const;

    const QStringList &searchPath() const;
    const QProcessEnvironment &environment() const;

private:
    static QStringList loginShellPath(const QProcessEnvironment &appEnvironment);

    QStringList m_searchPath;
    QProcessEnvironment m_environment;
};

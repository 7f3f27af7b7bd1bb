// SPDX-License-Identifier: MIT
#include "testpaths.h"

#include <QDir>

namespace TestPaths {

// Builds the paths on one root: QUORVEL_TESTS_DIR when it is set and not empty, else the folder
// compiled in. None of them is checked for existence.
QString testsDir()
{
    const QString fromEnvironment = qEnvironmentVariable("QUORVEL_TESTS_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(QUORVEL_TESTS_SOURCE_DIR) : fromEnvironment;
}

QString standIn(const QString &name)
{
    return QDir(testsDir()).filePath(QStringLiteral("standins/") + name);
}

QString sharedDir()
{
    return QDir::cleanPath(QDir(testsDir()).filePath(QStringLiteral("../../shared")));
}

} // namespace TestPaths

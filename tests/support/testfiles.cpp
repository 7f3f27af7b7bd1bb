// SPDX-License-Identifier: MIT
#include "testfiles.h"

#include <QFile>

namespace TestFiles {

// File helpers that report failure by their result, not by failing the test. writeExecutable()
// goes through writeFile() and touches the permissions only once the content is written.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool writeExecutable(const QString &path, const QByteArray &content)
{
    return writeFile(path, content)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace TestFiles

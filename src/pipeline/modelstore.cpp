/*
 * Works out where a model file lies on disk and where it is fetched from, purely by building paths
 * and URLs; the environment is read again on each call.
 */
#include "pipeline/modelstore.h"

#include <QDir>

namespace {

const QString kPartSuffix = QStringLiteral(".part");
const QString kDefaultBaseUrl = QStringLiteral("https://huggingface.co/ggerganov/whisper.cpp/resolve/main");
constexpr const char *kBaseUrlVariable = "QUORVEL_MODEL_URL";

} // namespace

QString ModelStore::folder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // XDG says a relative XDG_DATA_HOME is to be ignored.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(data).filePath(QStringLiteral("Quorvel/models"));
}

QString ModelStore::path(const QString &folder, const ModelFile &file)
{
    return QDir(folder).filePath(file.fileName);
}

QString ModelStore::partPath(const QString &folder, const ModelFile &file)
{
    // Same folder as the final file, so finishing a download is a rename within one folder.
    return path(folder, file) + kPartSuffix;
}

QUrl ModelStore::baseUrl()
{
    // Unset and empty both select the default.
    const QString mirror = qEnvironmentVariable(kBaseUrlVariable);
    return QUrl(mirror.isEmpty() ? kDefaultBaseUrl : mirror);
}

QUrl ModelStore::fileUrl(const QUrl &base, const ModelFile &file)
{
    QString text = base.toString();
    while (text.endsWith(u'/'))
        text.chop(1);
    return QUrl(text + u'/' + file.fileName);
}

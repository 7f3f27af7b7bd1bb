// SPDX-License-Identifier: MIT
#include "ui/filedialogs.h"

#include "model/mediafiles.h"

#include <QFileDialog>

FileDialogs::~FileDialogs() = default;

namespace {

// "*.mp4 *.m4v …" for a name filter.
QString patterns(const QStringList &extensions)
{
    QStringList globs;
    for (const QString &extension : extensions)
        globs.append(QStringLiteral("*.") + extension);
    return globs.join(u' ');
}

} // namespace

QStringList FileDialogs::mediaFilters()
{
    const QString video = patterns(MediaFiles::videoExtensions());
    const QString audio = patterns(MediaFiles::audioExtensions());
    return {
        QStringLiteral("Video and audio files (%1 %2)").arg(video, audio),
        QStringLiteral("Video files (%1)").arg(video),
        QStringLiteral("Audio files (%1)").arg(audio),
        QStringLiteral("All files (*)"),
    };
}

QList<QUrl> FileDialogs::chooseMediaFiles(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(mediaFilters());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedUrls();
}

std::optional<QString> FileDialogs::chooseFolder(QWidget *parent, const QString &title, const QString &startPath)
{
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(startPath);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Choose"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<QUrl> urls = dialog.selectedUrls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return std::nullopt;
    return urls.first().toLocalFile();
}

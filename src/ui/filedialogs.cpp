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
    // The extensions "mp4" and "mov" give "*.mp4 *.mov"; a space separates the patterns inside a
    // filter's parentheses.
    return globs.join(u' ');
}

} // namespace

QStringList FileDialogs::mediaFilters()
{
    const QString video = patterns(MediaFiles::videoExtensions());
    const QString audio = patterns(MediaFiles::audioExtensions());
    return {
        //: A file dialog's filter; %1 and %2 are the patterns of the video and the audio files.
        //: The dialog reads the patterns from the parentheses at the end: keep them there.
        tr("Video and audio files (%1 %2)").arg(video, audio),
        //: A file dialog's filter; %1 is the patterns of the files ("*.mp4 *.mkv …").
        tr("Video files (%1)").arg(video),
        //: A file dialog's filter; %1 is the patterns of the files ("*.mp3 *.wav …").
        tr("Audio files (%1)").arg(audio),
        //: A file dialog's filter; keep "(*)" as it is.
        tr("All files (*)"),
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
    //: The button that takes the folder chosen in the dialog.
    dialog.setLabelText(QFileDialog::Accept, tr("Choose"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<QUrl> urls = dialog.selectedUrls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return std::nullopt;
    return urls.first().toLocalFile();
}

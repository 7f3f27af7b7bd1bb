#include "ui/filedialogs.h"

#include <QFileDialog>

FileDialogs::~FileDialogs() = default;

QStringList FileDialogs::mediaFilters()
{
    return {
        QStringLiteral("Video and audio files (*.mp4 *.m4v *.mov *.mkv *.webm *.avi *.mp3 *.m4a *.wav "
                       "*.flac *.ogg *.opus *.aac)"),
        QStringLiteral("Video files (*.mp4 *.m4v *.mov *.mkv *.webm *.avi)"),
        QStringLiteral("Audio files (*.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)"),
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

std::optional<QString> FileDialogs::chooseFolder(QWidget *parent, const QString &startPath)
{
    QFileDialog dialog(parent);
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

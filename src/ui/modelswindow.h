// SPDX-License-Identifier: MIT
#pragma once

#include "pipeline/modelentry.h"

#include <QCoroTask>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class FileDialogs;
class ModelDownloads;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The Models window: for the engine picked at its top, one row per model id with the file or
// folder it is, its size (on disk, or to download) and its state; Download (whisper.cpp only:
// the other engines' programs fetch their own), Cancel and Delete for the selected row; the
// folder with its free space, "Change…" (whisper.cpp's folder, offering to move the files) and
// "Open"; and whisper.cpp's "Download from" mirror. Not modal: downloads go on while it is
// hidden. Lists from file sizes alone; other programs' files are hashed off the main thread.
class ModelsWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModelsWindow)

public:
    // The table's columns.
    enum Column { NameColumn, PathColumn, SizeColumn, StateColumn, ColumnCount };

    explicit ModelsWindow(QWidget *parent = nullptr);
    // Stops the downloads still running; their parts stay for the next try.
    ~ModelsWindow() override;

    // Shows the application's one Models window (made on first use, over `from`'s window) with
    // the engine `engineId` (the settings' engine when empty or unknown), raised and focused.
    static ModelsWindow *open(QWidget *from, const QString &engineId = {});
    // The window open() shows, while it exists.
    static ModelsWindow *shared();

    // Shows the models of `engineId`; an unknown id shows the settings' engine.
    void showEngine(const QString &engineId);
    // Lists the models again from the disk, then settles the other programs' files. Also done
    // soon after a file comes or goes in the folder shown (a job's download, quorvel-cli).
    void refresh();

    // The folder chooser of "Change…"; tests give one that answers.
    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs);

    // For tests and the shell.
    QString engineId() const;
    QComboBox *enginePicker() const;
    QTreeWidget *table() const;
    QPushButton *downloadButton() const;
    QPushButton *cancelButton() const;
    QPushButton *deleteButton() const;
    QPushButton *changeButton() const;
    QPushButton *openButton() const;
    QLineEdit *mirrorField() const;
    QLabel *folderLabel() const;
    QLabel *noteLabel() const;
    QLabel *messageLabel() const;
    QProgressBar *progressBar() const;
    ModelDownloads *downloads() const;
    // The entries the rows show, in the table's order.
    const QList<ModelEntry> &entries() const;
    // Whether the files of a folder change are still being moved.
    bool isMoving() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    // The preferred size, kept to the room the screen of `over` (or its own) leaves for a
    // frame like that of `over`, but never under what the contents need.
    void fitScreen(const QWidget *over);
    // Fills the rows from `entries`, keeping the selection on the same model id.
    void showEntries(const QList<ModelEntry> &entries);
    void updateRow(int row);
    void updateActions();
    void updateFooter();
    // Watches the folder shown, or its nearest parent while it does not exist.
    void watchFolder();
    QString stateText(const ModelEntry &entry) const;
    bool lacksSpace(const ModelEntry &entry) const;
    // The entry of the selected row; nothing when no row is selected.
    const ModelEntry *selectedEntry() const;
    void download();
    void cancel();
    void deleteSelected();
    void changeFolder();
    void storeMirror();
    void downloadEnded(const QString &modelId, bool cancelled, const QString &error);
    void say(const QString &message);
    static QCoro::Task<> settle(QPointer<ModelsWindow> window, QString engineId, quint64 generation);
    static QCoro::Task<> move(QPointer<ModelsWindow> window, QStringList files, QString to);

    QComboBox *m_enginePicker = nullptr;
    QLabel *m_note = nullptr;
    QTreeWidget *m_table = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_download = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_delete = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_mirrorLabel = nullptr;
    QLineEdit *m_mirror = nullptr;
    QLabel *m_folder = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_open = nullptr;
    ModelDownloads *m_downloads = nullptr;
    std::unique_ptr<FileDialogs> m_dialogs;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_refreshSoon;
    QList<ModelEntry> m_entries;
    qint64 m_freeBytes = -1;
    // Counts the listings, so that a slow check of an earlier one is not shown over a newer one.
    quint64 m_generation = 0;
    bool m_moving = false;
};

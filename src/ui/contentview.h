// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class AppModel;
class DropZone;
class ElidedLabel;
class Engine;
class FileDialogs;
class JobDetail;
class JobList;
class LinkButton;
class NoticeLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QScrollArea;
class QShortcut;
class QSplitter;
class QStackedWidget;

// The main window's content: the input area (drop zone, link row, settings row, output row),
// a divider and the split view with the job list and the detail pane. The whole view takes
// drops of file URLs, URLs and text.
class ContentView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentView)

public:
    explicit ContentView(AppModel *model, QWidget *parent = nullptr);
    ~ContentView() override;

    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs);

    // Hands every usable item to the model by its own call; false when none was usable.
    bool handleDrop(const QMimeData *data);
    static bool canAccept(const QMimeData *data);

    void submitLink();
    void chooseFiles();
    // A folder whose media files become jobs.
    void chooseMediaFolder();
    // Shows `text` under the link row until the next input: a text typed in the field, a
    // link submitted, files or a folder chosen or dropped.
    void showNotice(const QString &text);
    void chooseOutputDir();
    // Creates the output folder if needed and opens it in the file manager ("Open").
    void openOutputFolder();
    // Moves the focus to the link field with its text selected, ready for a paste.
    void focusLinkField();

    // The path with the home folder shown as "~".
    static QString abbreviatedPath(const QString &path);

    DropZone *dropZone() const;
    QLineEdit *linkField() const;
    // The message under the link row; hidden when there is none.
    NoticeLabel *noticeLabel() const;
    QPushButton *transcribeButton() const;
    QComboBox *enginePicker() const;
    QComboBox *modelPicker() const;
    QComboBox *languagePicker() const;
    QCheckBox *translateBox() const;
    // Off and disabled, with a tooltip saying so, for an engine that cannot skip silence.
    QCheckBox *skipSilenceBox() const;
    QComboBox *subtitlePicker() const;
    ElidedLabel *outputPath() const;
    LinkButton *changeButton() const;
    LinkButton *openButton() const;
    QSplitter *splitter() const;
    // The scrolling frame around the input area (drop zone, link, settings and output rows).
    QScrollArea *inputArea() const;
    JobList *jobList() const;
    // The job detail pane; none until a job is first selected.
    JobDetail *jobDetail() const;
    // The detail pane: the job detail (in a frame that scrolls when the pane is too short for
    // it) or the placeholder.
    QStackedWidget *detailPane() const;

protected:
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QWidget *buildInputArea();
    QWidget *buildPlaceholder();
    void readSettings();
    // The drop zone, the model sizes and the subtitle limits as `engine` has them.
    void followEngine(const Engine &engine);
    // Each picker's box at the width it was laid out at, or wider where an entry (a translated
    // one can be longer than any English one) needs more room than the picker has there.
    void fitPickers();
    void updateDetailPane();
    void updateTranscribeEnabled();
    void updateDefaultAction();

    AppModel *m_model;
    std::unique_ptr<FileDialogs> m_dialogs;
    DropZone *m_dropZone = nullptr;
    QLineEdit *m_link = nullptr;
    QPushButton *m_transcribe = nullptr;
    NoticeLabel *m_notice = nullptr;
    // Return for "Transcribe" wherever the focus is in the window (setDefault only works in dialogs).
    QShortcut *m_defaultAction = nullptr;
    QMetaObject::Connection m_focusConnection;
    QComboBox *m_enginePicker = nullptr;
    QComboBox *m_modelPicker = nullptr;
    QComboBox *m_languagePicker = nullptr;
    QCheckBox *m_translate = nullptr;
    QCheckBox *m_skipSilence = nullptr;
    QComboBox *m_subtitlePicker = nullptr;
    ElidedLabel *m_outputPath = nullptr;
    LinkButton *m_change = nullptr;
    LinkButton *m_open = nullptr;
    // Each picker and the most its box takes beside the label in the user's language.
    std::vector<std::pair<QComboBox *, int>> m_pickerWidths;
    // The "Also save" box of each format Quorvel writes itself, by the format's id.
    std::vector<std::pair<QString, QCheckBox *>> m_alsoSave;
    // The placeholder's list of the files a job writes.
    QLabel *m_outputFormats = nullptr;
    QScrollArea *m_inputScroll = nullptr;
    QSplitter *m_splitter = nullptr;
    JobList *m_jobList = nullptr;
    QStackedWidget *m_detailPane = nullptr;
    JobDetail *m_detail = nullptr;
    bool m_shownOnce = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The dashed box at the top of the window that invites drops and lights up while an
// acceptable drag hovers over the window. Holds the "Choose Files…" and "Choose Folder…"
// buttons.
class DropZone final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropZone)

public:
    explicit DropZone(QWidget *parent = nullptr);

    void setTargeted(bool targeted);
    bool isTargeted() const;
    QPushButton *chooseButton() const;
    QPushButton *chooseFolderButton() const;
    // Names the engine the files will be transcribed with ("whisper.cpp") in the subtitle.
    void setEngineName(const QString &name);
    // The subtitle's text.
    QString subtitle() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateIcon();

    QLabel *m_icon;
    QLabel *m_subtitle;
    QPushButton *m_choose;
    QPushButton *m_chooseFolder;
    bool m_targeted = false;
};

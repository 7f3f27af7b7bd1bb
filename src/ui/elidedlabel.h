// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that shortens its text when it does not fit (in the middle by default, keeping the
// start and the end), on one line or on up to maximumLines() wrapped lines; a word too long
// for a line breaks anywhere. The full text is its tooltip, its accessible name and its
// accessible description.
class ElidedLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElidedLabel)

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const;

    // Where the text gives way: Qt::ElideMiddle (paths, titles) or Qt::ElideRight (messages).
    void setElideMode(Qt::TextElideMode mode);
    // Lines the text may wrap to, at least 1 (the default); the last one shown is shortened.
    void setMaximumLines(int lines);
    int maximumLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateShownText();
    // The lines `m_fullText` takes at `width`, the last one shortened when more would be needed.
    QStringList linesFor(int width) const;
    // The width that shows `text` whole on one line.
    int widthFor(const QString &text) const;
    int extraWidth() const;
    int extraHeight() const;

    QString m_fullText;
    Qt::TextElideMode m_mode = Qt::ElideMiddle;
    int m_maximumLines = 1;
};

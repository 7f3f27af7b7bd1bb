#pragma once

#include <QLabel>

// A one-line label that shortens its text in the middle when it does not fit, keeping the
// start and the end. The full text is its tooltip and its accessible name.
class ElidedLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElidedLabel)

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateShownText();
    // The width that shows `text` whole.
    int widthFor(const QString &text) const;

    QString m_fullText;
};

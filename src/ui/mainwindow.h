#pragma once

#include <QMainWindow>

class AppModel;
class ContentView;
class QAction;

// The application's one window, titled "Quorvel": the "Tools" toolbar button and the content
// view. Emits shown() on its first show, when the shell hands the model to the delegate.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(AppModel *model, QWidget *parent = nullptr);
    ~MainWindow() override;

    ContentView *contentView() const;
    QAction *toolsAction() const;
    // The symbol the "Tools" button shows now.
    QString toolsSymbol() const;

signals:
    void shown();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateToolsIcon();

    AppModel *m_model;
    ContentView *m_content;
    QAction *m_tools;
    QString m_toolsSymbol;
    bool m_shownOnce = false;
};

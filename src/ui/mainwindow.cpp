#include "ui/mainwindow.h"

#include "model/appmodel.h"
#include "ui/contentview.h"
#include "ui/symbolicon.h"

#include <QAction>
#include <QToolBar>

MainWindow::MainWindow(AppModel *model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_content(new ContentView(model, this))
    , m_tools(new QAction(QStringLiteral("Tools"), this))
{
    setWindowTitle(QStringLiteral("Quorvel"));
    setUnifiedTitleAndToolBarOnMac(true);
    setCentralWidget(m_content);

    auto *toolbar = new QToolBar(QStringLiteral("Toolbar"), this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->toggleViewAction()->setEnabled(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_tools->setToolTip(QStringLiteral("Check Whisper, ffmpeg and yt-dlp"));
    toolbar->addAction(m_tools);
    addToolBar(Qt::TopToolBarArea, toolbar);
    setContextMenuPolicy(Qt::NoContextMenu);

    connect(m_tools, &QAction::triggered, this, [this] {
        m_model->checkTools(true);
        m_model->setShowSetup(true);
    });
    connect(m_model, &AppModel::changed, this, &MainWindow::updateToolsIcon);
    updateToolsIcon();
}

MainWindow::~MainWindow() = default;

ContentView *MainWindow::contentView() const
{
    return m_content;
}

QAction *MainWindow::toolsAction() const
{
    return m_tools;
}

QString MainWindow::toolsSymbol() const
{
    return m_toolsSymbol;
}

void MainWindow::updateToolsIcon()
{
    const QString symbol = m_model->missingTools().isEmpty() ? QStringLiteral("wrench.and.screwdriver")
                                                             : QStringLiteral("exclamationmark.triangle");
    if (symbol == m_toolsSymbol)
        return;
    m_toolsSymbol = symbol;
    m_tools->setIcon(SymbolIcon::icon(symbol));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    emit shown();
}

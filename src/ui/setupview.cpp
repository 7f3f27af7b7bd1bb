// SPDX-License-Identifier: MIT
#include "ui/setupview.h"

#include "desktop/installscript.h"
#include "desktop/terminal.h"
#include "engines/engineregistry.h"
#include "model/appmodel.h"
#include "settings/preferences.h"
#include "tools/installer.h"
#include "tools/toollocator.h"
#include "ui/elidedlabel.h"
#include "ui/frameinterval.h"
#include "ui/modelswindow.h"
#include "ui/style.h"
#include "ui/symbolicon.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMargin = 24;
constexpr int kSectionSpacing = 16;
// The sheet's width, unless what it shows needs more.
constexpr int kSheetWidth = 640;
constexpr int kHeaderSpacing = 12;
constexpr int kTitleSpacing = 2;
constexpr int kHeaderIconPoints = 30;
constexpr int kRowSpacing = 8;
constexpr int kBoxPadding = 12;
constexpr int kBoxRadius = 8;
constexpr int kTextBoxRadius = 6;
constexpr int kTextBoxPadding = 8;
constexpr int kLogHeight = 160;
constexpr int kRowIconPixels = 16;
constexpr int kProgressWidth = 48;
constexpr int kPointsPerInch = 72;

QFont monospaced(Style::Size size)
{
    return Style::font(QFontDatabase::systemFont(QFontDatabase::FixedFont), size);
}

// Writes a colour in style sheet form, with alpha as a fraction from 0 to 1: opaque red becomes
// "rgba(255, 0, 0, 1)".
QString rgba(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}

QPushButton *button(const QString &text, const QString &name)
{
    auto *pushButton = new QPushButton(text);
    pushButton->setObjectName(name);
    // Only the buttons named for Return take it, not whichever has focus.
    pushButton->setAutoDefault(false);
    return pushButton;
}

QString copyText()
{
    //: Copies the install command to the clipboard.
    return QCoreApplication::translate("SetupView", "&Copy");
}

QString laterText()
{
    //: Closes the sheet while tools are still missing.
    return QCoreApplication::translate("SetupView", "&Later");
}

} // namespace

SetupView::SetupView(AppModel *model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_installer(new Installer(&model->locator(), this))
    , m_terminalFound(Terminal::find(Terminal::scriptInvocation(QString())).has_value())
{
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(kSheetWidth);
    buildLayout();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kFrameIntervalMs);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        if (!m_refreshPending)
            return;
        m_refreshPending = false;
        refresh();
        m_refreshTimer->start();
    });
    connect(m_model, &AppModel::changed, this, &SetupView::scheduleRefresh);
    connect(m_installer, &Installer::changed, this, [this] {
        // A run starts over with a log of its own; within a run the log only grows.
        if (m_installer->isInstalling() && !m_sawInstalling)
            m_logRestarted = true;
        m_sawInstalling = m_installer->isInstalling();
        scheduleRefresh();
    });
    refresh();
}

void SetupView::scheduleRefresh()
{
    // At most one refresh per frame: the first change shows at once, the ones after it within
    // the same frame together at its end. A package manager can print thousands of lines a
    // second.
    if (m_refreshTimer->isActive()) {
        m_refreshPending = true;
        return;
    }
    refresh();
    m_refreshTimer->start();
}

SetupView::~SetupView() = default;

Installer &SetupView::installer() const
{
    return *m_installer;
}

void SetupView::buildLayout()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSectionSpacing);

    auto *header = new QHBoxLayout;
    header->setSpacing(kHeaderSpacing);
    m_headerIcon = new QLabel;
    m_headerIcon->setObjectName(QStringLiteral("headerIcon"));
    header->addWidget(m_headerIcon, 0, Qt::AlignVCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(kTitleSpacing);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("title"));
    QFont titleFont = Style::font(font(), Style::Size::Title2);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    auto *subtitle = new QLabel(tr("Quorvel uses these free command-line tools."));
    subtitle->setObjectName(QStringLiteral("subtitle"));
    Style::setTextColour(subtitle, Style::secondary(subtitle->palette()));
    titles->addWidget(m_title);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    column->addLayout(header);

    auto *toolsBox = new QFrame;
    toolsBox->setObjectName(QStringLiteral("toolsBox"));
    toolsBox->setStyleSheet(QStringLiteral("QFrame#toolsBox { background: %1; border-radius: %2px; }")
                                .arg(rgba(Style::quaternaryFill(palette())))
                                .arg(kBoxRadius));
    auto *rows = new QVBoxLayout(toolsBox);
    rows->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
    rows->setSpacing(kRowSpacing);
    // The chosen engine's program, ffmpeg and yt-dlp when a link needs it; the engine cannot
    // change while the sheet is up, as it covers the window's picker.
    const ToolLocator &locator = m_model->locator();
    for (const Tool &tool : m_model->setupTools()) {
        auto *row = new QHBoxLayout;
        auto *icon = new QLabel;
        icon->setObjectName(tool.rawValue() + QStringLiteral("Icon"));
        auto *name = new QLabel(tool.rawValue());
        name->setObjectName(tool.rawValue() + QStringLiteral("Name"));
        QFont nameFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        nameFont.setBold(true);
        name->setFont(nameFont);
        // The program that came with Quorvel has nothing to install, ever.
        //: After a tool's name; %1 says what the tool does.
        const QString summaryText = tr("\u2014 %1").arg(tool.summary());
        //: After a tool's name; %1 says what the tool does. The tool came with Quorvel.
        const QString bundledText = tr("\u2014 %1, built in").arg(tool.summary());
        auto *summary = new QLabel(locator.isBundled(tool.rawValue()) ? bundledText : summaryText);
        summary->setObjectName(tool.rawValue() + QStringLiteral("Summary"));
        Style::setTextColour(summary, Style::secondary(summary->palette(), Style::Surface::Group));
        auto *path = new ElidedLabel;
        path->setObjectName(tool.rawValue() + QStringLiteral("Path"));
        path->setFont(monospaced(Style::Size::Caption));
        Style::setTextColour(path, Style::tertiary(path->palette(), Style::Surface::Group));
        row->addWidget(icon, 0, Qt::AlignVCenter);
        row->addWidget(name, 0, Qt::AlignVCenter);
        row->addWidget(summary, 0, Qt::AlignVCenter);
        row->addStretch(1);
        row->addWidget(path, 0, Qt::AlignVCenter);
        rows->addLayout(row);
        m_rows.append(ToolRow{tool, icon, path});
    }
    column->addWidget(toolsBox);

    const QString textBoxStyle = QStringLiteral("background: palette(base); border-radius: %1px; padding: %2px;")
                                     .arg(kTextBoxRadius)
                                     .arg(kTextBoxPadding);

    m_log = new QPlainTextEdit;
    m_log->setObjectName(QStringLiteral("log"));
    m_log->setAccessibleName(tr("Installation log"));
    m_log->setReadOnly(true);
    m_log->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_log->setFont(monospaced(Style::Size::Caption));
    m_log->setFixedHeight(kLogHeight);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->setFrameShape(QFrame::NoFrame);
    m_log->setStyleSheet(QStringLiteral("QPlainTextEdit#log { %1 }").arg(textBoxStyle));
    column->addWidget(m_log);

    m_builtInNote = new QLabel;
    m_builtInNote->setObjectName(QStringLiteral("builtInNote"));
    m_builtInNote->setFont(Style::font(font(), Style::Size::Callout));
    m_builtInNote->setWordWrap(true);
    column->addWidget(m_builtInNote);

    m_instructions = new QLabel;
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setFont(Style::font(font(), Style::Size::Callout));
    m_instructions->setWordWrap(true);
    column->addWidget(m_instructions);

    auto *commandRow = new QHBoxLayout;
    m_command = new QLabel;
    m_command->setObjectName(QStringLiteral("command"));
    m_command->setTextFormat(Qt::PlainText);
    m_command->setFont(monospaced(Style::Size::Callout));
    m_command->setWordWrap(true);
    m_command->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_command->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    m_command->setStyleSheet(QStringLiteral("QLabel#command { %1 }").arg(textBoxStyle));
    m_copy = button(copyText(), QStringLiteral("copy"));
    commandRow->addWidget(m_command, 1, Qt::AlignTop);
    commandRow->addWidget(m_copy, 0, Qt::AlignTop);
    column->addLayout(commandRow);

    m_notes = new QLabel;
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setTextFormat(Qt::RichText);
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_notes->setFont(Style::font(font(), Style::Size::Caption));
    Style::setTextColour(m_notes, Style::secondary(m_notes->palette()));
    column->addWidget(m_notes);

    m_noTerminal = new QLabel(tr("No terminal program was found. Copy the command and run it in a terminal."));
    m_noTerminal->setObjectName(QStringLiteral("noTerminal"));
    m_noTerminal->setWordWrap(true);
    m_noTerminal->setFont(Style::font(font(), Style::Size::Callout));
    Style::setTextColour(m_noTerminal, Style::textIn(Style::red(), m_noTerminal->palette()));
    m_noTerminal->setVisible(false);
    column->addWidget(m_noTerminal);

    auto *buttons = new QHBoxLayout;
    //: Looks for the tools again.
    m_checkAgain = button(tr("Check &Again"), QStringLiteral("checkAgain"));
    //: Runs the install command in a terminal window.
    m_openInTerminal = button(tr("Open in a &Terminal"), QStringLiteral("openInTerminal"));
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    //: The name screen readers give the progress of an installation.
    m_progress->setAccessibleName(tr("Installing"));
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(kProgressWidth);
    //: Stops the installation that runs.
    m_stop = button(tr("&Stop"), QStringLiteral("stop"));
    //: Quorvel runs the install command itself.
    m_install = button(tr("&Install for Me"), QStringLiteral("install"));
    m_close = button(laterText(), QStringLiteral("close"));
    //: Opens the Models window.
    auto *models = button(tr("&Models\u2026"), QStringLiteral("models"));
    // The locator is fixed for the sheet's life, and with it the engine that came with Quorvel.
    const std::optional<Engine> builtIn = EngineRegistry::builtIn(m_model->locator());
    //: Makes the engine that came with Quorvel the one in use; %1 is its name, such as whisper.cpp.
    const QString useNamed = builtIn ? tr("&Use %1 (built in)").arg(builtIn->name()) : QString();
    m_useBuiltIn = button(builtIn ? useNamed : tr("&Use the Built-in Engine"), QStringLiteral("useBuiltIn"));
    buttons->addWidget(m_checkAgain);
    buttons->addWidget(models);
    buttons->addStretch(1);
    buttons->addWidget(m_openInTerminal);
    buttons->addWidget(m_progress);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_install);
    buttons->addWidget(m_useBuiltIn);
    buttons->addWidget(m_close);
    column->addLayout(buttons);

    connect(m_copy, &QPushButton::clicked, this, &SetupView::copyCommand);
    connect(m_checkAgain, &QPushButton::clicked, m_model, &AppModel::toolsInstalled);
    connect(m_openInTerminal, &QPushButton::clicked, this, &SetupView::openInTerminal);
    connect(m_install, &QPushButton::clicked, this, &SetupView::installForMe);
    connect(m_stop, &QPushButton::clicked, this, &SetupView::stopInstalling);
    // The sheet is modal to the window: it goes first, so that the Models window can be used.
    connect(models, &QPushButton::clicked, this, [this] {
        QWidget *over = parentWidget();
        m_close->click();
        ModelsWindow::open(over);
    });
    connect(m_useBuiltIn, &QPushButton::clicked, this, &SetupView::useBuiltIn);
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (missingTools().isEmpty())
            accept();
        else
            reject();
    });
}

void SetupView::refresh()
{
    const QList<Tool> missing = missingTools();
    const bool anyMissing = !missing.isEmpty();
    const bool installing = m_installer->isInstalling();
    const InstallPlan plan = currentPlan();
    const bool forMe = m_installer->canInstall(plan);
    const bool hasCommand = !plan.steps().isEmpty();
    const std::optional<Engine> builtIn = builtInOffer();

    const int headerPixels = kHeaderIconPoints * logicalDpiY() / kPointsPerInch;
    m_headerIcon->setPixmap(SymbolIcon::glyph(anyMissing ? QStringLiteral("wrench.and.screwdriver.fill")
                                                         : QStringLiteral("checkmark.seal.fill"),
                                              Style::glyphIn(anyMissing ? Style::orange() : Style::green(), palette()))
                                .pixmap(headerPixels, headerPixels));
    m_headerIcon->setAccessibleName(anyMissing ? tr("Tools missing") : tr("All tools installed"));
    m_title->setText(anyMissing ? tr("Some tools need to be installed") : tr("All set!"));

    const ToolLocator &locator = m_model->locator();
    // Where a missing tool was looked for: one that is there but not found is then easy to tell.
    //: %1 is the list of folders looked in, separated by colons as in PATH.
    const QString notFound = tr("Not found in %1").arg(locator.searchPath().join(QLatin1Char(':')));
    //: A tool's state, read by screen readers beside its name.
    const QString installed = tr("Installed");
    //: A tool's state, read by screen readers beside its name.
    const QString missingText = tr("Missing");
    for (const ToolRow &row : std::as_const(m_rows)) {
        const bool present = !missing.contains(row.tool);
        row.icon->setPixmap(
            SymbolIcon::glyph(present ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle.fill"),
                              Style::glyphIn(present ? Style::green() : Style::red(), palette(), Style::Surface::Group))
                .pixmap(kRowIconPixels, kRowIconPixels));
        row.icon->setAccessibleName(present ? installed : missingText);
        // Looked up afresh: a tool installed a moment ago shows its path before the next check.
        row.path->setFullText(locator.find(row.tool.rawValue()).value_or(notFound));
    }

    const bool showLogBox = anyMissing && (installing || !m_installer->log().isEmpty());
    m_log->setVisible(showLogBox);
    if (showLogBox)
        showLog(m_installer->log());

    m_builtInNote->setVisible(builtIn.has_value());
    if (builtIn) {
        const std::optional<Engine> chosen = EngineRegistry::find(m_model->engineInUse());
        //: %1 is the engine that came with Quorvel, %2 the engine chosen, whose program is missing.
        m_builtInNote->setText(tr("%1 comes with Quorvel, with nothing to install. To keep %2, install it:")
                                   .arg(builtIn->name(), chosen ? chosen->name() : m_model->engineInUse()));
    }
    m_instructions->setVisible(anyMissing);
    m_instructions->setText(instructions(plan));
    m_command->setVisible(anyMissing && hasCommand);
    m_command->setText(plan.command());
    m_copy->setVisible(anyMissing && hasCommand);
    //: The Copy button after the command was copied to the clipboard.
    const QString copiedText = tr("&Copied");
    m_copy->setText(m_installer->copied() ? copiedText : copyText());
    const QString notes = notesText(plan, missing);
    m_notes->setText(notes);
    // Read aloud without the markup that shows the commands as code.
    QTextDocument plain;
    plain.setHtml(notes);
    m_notes->setAccessibleName(plain.toPlainText());
    m_notes->setVisible(!notes.isEmpty());
    // Without a terminal (and without pkexec for the administrator's part) only Copy is left:
    // the sheet says so from the start.
    const bool onlyCopy = hasCommand && !forMe && !m_terminalFound;
    if (onlyCopy && plan.needsAdministrator())
        m_noTerminal->setText(tr("Neither PolicyKit's pkexec nor a terminal program was found. Copy the "
                                 "command and run it in a terminal as the administrator."));
    if (!anyMissing)
        m_noTerminal->setVisible(false);
    else if (onlyCopy)
        m_noTerminal->setVisible(true);

    m_checkAgain->setEnabled(!installing);
    m_openInTerminal->setVisible(anyMissing && hasCommand && m_terminalFound);
    m_openInTerminal->setEnabled(!installing);
    m_progress->setVisible(installing);
    m_stop->setVisible(installing);
    m_install->setVisible(forMe && !installing);
    m_install->setDefault(forMe && !installing && !builtIn);
    // The first offer: nothing to install, nothing to wait for.
    m_useBuiltIn->setVisible(builtIn && !installing);
    m_useBuiltIn->setDefault(builtIn && !installing);
    //: Closes the sheet once every tool is there.
    const QString doneText = tr("&Done");
    m_close->setText(anyMissing ? laterText() : doneText);
    m_close->setEnabled(!installing);
    m_close->setDefault(!anyMissing);

    // The sheet takes the height of what it shows; only resize when that changes.
    const QString layoutKey = QStringLiteral("%1%2%3%4%5%6")
                                  .arg(anyMissing)
                                  .arg(builtIn.has_value())
                                  .arg(showLogBox)
                                  .arg(forMe)
                                  .arg(m_notes->isVisibleTo(this))
                                  .arg(m_noTerminal->isVisibleTo(this));
    if (layoutKey != m_layoutKey) {
        m_layoutKey = layoutKey;
        fitHeight();
    }
}

void SetupView::fitHeight()
{
    // Wrapped text asks for a height of its own guessing; at the sheet's fixed width it needs
    // less, and the rest would spread between the sections.
    layout()->activate();
    // The sheet widens only where what it shows needs more room, as longer words may.
    const int width = std::max(kSheetWidth, layout()->minimumSize().width());
    setFixedWidth(width);
    resize(width, layout()->totalHeightForWidth(width));
    centreOverWindow();
}

void SetupView::centreOverWindow()
{
    const QWidget *host = parentWidget() ? parentWidget()->window() : nullptr;
    // Without a parent window there is nothing to centre over, and the sheet stays where it is.
    if (!host)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(host->frameGeometry().center());
    // Never off the screen's usable part, as far as it has room.
    if (const QScreen *screen = host->screen()) {
        const QRect available = screen->availableGeometry();
        // Right and bottom come first so that left and top win when the sheet does not fit. A
        // frame 640 wide on a screen from 0 to 599 is first moved to left -40, then back to 0,
        // which keeps its top left corner in view.
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
    }
    // move() places the frame rather than the contents, which is why the calculation uses
    // frameGeometry.
    move(frame.topLeft());
}

void SetupView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QWidget *host = parentWidget() ? parentWidget()->window() : nullptr) {
        // A sheet opened at launch comes before the window has its place on the screen.
        host->removeEventFilter(this);
        // Removing the filter first keeps a single registration however often the sheet is shown.
        host->installEventFilter(this);
    }
    // Done at each showing, even with an unchanged layout key: the window may have moved while the
    // sheet was hidden, and eventFilter ignores such moves.
    fitHeight();
}

bool SetupView::eventFilter(QObject *watched, QEvent *event)
{
    // Centring moves the sheet and not the watched window, so it cannot set off another round. The
    // event is passed on, and the window still handles it.
    if (isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        centreOverWindow();
    return QDialog::eventFilter(watched, event);
}

void SetupView::showLog(const QString &log)
{
    // A shorter log must be a new one, but length alone misses a new run that has already
    // overtaken the old: with 200 characters shown and 350 in the new log, the last 150 would be
    // added to the old text. The restart flag covers that case.
    if (m_logRestarted || log.size() < m_shownLogLength) {
        m_log->setPlainText(log);
    } else if (log.size() > m_shownLogLength) {
        // A separate cursor does the writing, so the log widget's own cursor is not used for it.
        QTextCursor end(m_log->document());
        end.movePosition(QTextCursor::End);
        // Only the new tail is inserted: with 120 characters shown and 150 in the log, the last
        // 30. Setting the whole text each time would cost more as the log grows.
        end.insertText(log.sliced(m_shownLogLength));
    } else {
        // An unchanged log returns before the scrolling below, so a refresh for another reason
        // leaves the reader's place alone.
        return;
    }
    m_logRestarted = false;
    m_shownLogLength = log.size();
    // Keep the newest line at the bottom edge.
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}

InstallPlan SetupView::currentPlan() const
{
    return InstallPlan::make(missingTools(), InstallPlan::machine(m_model->locator()));
}

QString SetupView::instructions(const InstallPlan &plan) const
{
    if (plan.steps().isEmpty())
        return tr("Quorvel knows no way to install these here:");
    if (plan.needsTerminal())
        return tr("Homebrew isn't installed. Run this in a terminal to install Homebrew and the tools:");
    if (!m_installer->canInstall(plan))
        return tr("Run this in a terminal:");
    if (plan.usesHomebrew())
        return tr("Install automatically with Homebrew, or run this in a terminal:");
    if (plan.needsAdministrator())
        //: "Install for Me" is the name of the sheet's button.
        return tr("Install for Me asks for the administrator's password. Or run this in a terminal:");
    return tr("Install automatically, or run this in a terminal:");
}

QList<Tool> SetupView::missingTools() const
{
    QList<Tool> missing;
    for (const Tool &tool : m_model->missingSetupTools()) {
        const bool listed = std::any_of(m_rows.cbegin(), m_rows.cend(),
                                        [&tool](const ToolRow &row) { return row.tool == tool; });
        if (listed)
            missing.append(tool);
    }
    return missing;
}

QString SetupView::notesText(const InstallPlan &plan, const QList<Tool> &missing)
{
    QStringList paragraphs;
    for (const InstallPlan::Note &note : plan.notes()) {
        QString paragraph = note.text.toHtmlEscaped();
        if (!note.command.isEmpty())
            paragraph += QStringLiteral(" <code>%1</code>").arg(note.command.toHtmlEscaped());
        paragraphs.append(paragraph);
    }
    // The Python engines fetch their models themselves on first use.
    for (const Tool &tool : missing) {
        if (EngineRegistry::forTool(tool) && !tool.pipxPackage().isEmpty())
            //: %1 is the engine's program, such as faster-whisper.
            paragraphs.append(tr("The first use of %1 downloads the chosen model (75 MB \u2013 3 GB).")
                                  .arg(tool.rawValue())
                                  .toHtmlEscaped());
    }
    return paragraphs.join(QStringLiteral("<br>"));
}

void SetupView::copyCommand()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(currentPlan().command());
    m_installer->setCopied(true);
}

void SetupView::openInTerminal()
{
    const std::optional<QString> script = InstallScript::write(currentPlan().command());
    if (!script) {
        QApplication::beep();
        return;
    }
    // Many desktops make no alert sound: the sheet says what to do instead.
    const bool started = Terminal::runScript(*script);
    if (!started)
        QApplication::beep();
    m_noTerminal->setVisible(!started);
    refresh();
}

void SetupView::installForMe()
{
    m_installer->install(currentPlan(), [model = QPointer<AppModel>(m_model)] {
        if (model)
            model->toolsInstalled();
    });
}

std::optional<Engine> SetupView::builtInOffer() const
{
    const std::optional<Engine> builtIn = EngineRegistry::builtIn(m_model->locator());
    const std::optional<Engine> chosen = EngineRegistry::find(m_model->engineInUse());
    if (!builtIn || !chosen || *chosen == *builtIn || !missingTools().contains(chosen->tool()))
        return std::nullopt;
    return builtIn;
}

void SetupView::useBuiltIn()
{
    const std::optional<Engine> builtIn = builtInOffer();
    if (!builtIn)
        return;
    Preferences::shared().setEngine(builtIn->id());
    accept();
}

void SetupView::stopInstalling()
{
    // With no task there is nothing to stop. This only makes the request: the buttons keep their
    // installing state until isInstalling turns false and a refresh follows.
    if (const std::optional<TaskHandle> &task = m_installer->task())
        task->requestStop();
}

// Escape and the window's close button reach a QDialog through here as well, so disabling the
// Later button would not be enough to keep the sheet open.
void SetupView::reject()
{
    // The sheet owns the installer: it stays until the run has been stopped or has finished.
    if (m_installer->isInstalling())
        return;
    QDialog::reject();
}

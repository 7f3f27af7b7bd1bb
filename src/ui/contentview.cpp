#include "ui/contentview.h"

#include "model/appmodel.h"
#include "model/job.h"
#include "settings/settings.h"
#include "ui/dropzone.h"
#include "ui/elidedlabel.h"
#include "ui/filedialogs.h"
#include "ui/jobdetail.h"
#include "ui/joblist.h"
#include "ui/linkbutton.h"
#include "ui/openfolder.h"
#include "ui/style.h"
#include "ui/symbolicon.h"
#include "ui/textpane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int kMinimumWidth = 820;
constexpr int kMinimumHeight = 600;
constexpr int kInputInset = 16;
constexpr int kInputSpacing = 12;
constexpr int kSettingsSpacing = 16;
constexpr int kOutputSpacing = 6;
constexpr int kModelPickerWidth = 300;
constexpr int kLanguagePickerWidth = 190;
constexpr int kListMinimumWidth = 240;
constexpr int kListInitialWidth = 280;
constexpr int kListMaximumWidth = 400;
constexpr int kDetailMinimumWidth = 380;
constexpr int kSmallIconSize = 16;
constexpr int kPlaceholderIconSize = 44;
constexpr int kPlaceholderSpacing = 10;
constexpr int kPlaceholderPage = 0;
constexpr int kDetailPage = 1;

QLabel *iconLabel(const QString &symbol, const QColor &colour, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAccessibleName(name);
    label->setPixmap(SymbolIcon::icon(symbol, colour).pixmap(kSmallIconSize, kSmallIconSize));
    return label;
}

// Spaces and tabs only: a line break is not blank space here.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
}

// Widgets that do something of their own with Return (or ignore it on purpose, as a focused
// button does); the window's default button stays out of their way.
bool usesReturn(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const TextPane *>(widget);
}

} // namespace

ContentView::ContentView(AppModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_dialogs(std::make_unique<FileDialogs>())
{
    setAcceptDrops(true);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildInputArea());

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setChildrenCollapsible(false);
    m_jobList = new JobList(m_model, m_splitter);
    m_jobList->setMinimumWidth(kListMinimumWidth);
    m_jobList->setMaximumWidth(kListMaximumWidth);
    m_detailPane = new QStackedWidget(m_splitter);
    m_detailPane->setMinimumWidth(kDetailMinimumWidth);
    m_detailPane->insertWidget(kPlaceholderPage, buildPlaceholder());
    m_splitter->addWidget(m_jobList);
    m_splitter->addWidget(m_detailPane);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kListInitialWidth, kMinimumWidth - kListInitialWidth});
    m_splitter->setAccessibleName(QStringLiteral("Jobs and details"));
    for (int index = 1; index < m_splitter->count(); ++index)
        m_splitter->handle(index)->setAccessibleName(QStringLiteral("Job list width"));
    layout->addWidget(m_splitter, 1);

    setTabOrder(m_dropZone->chooseButton(), m_link);
    setTabOrder(m_link, m_transcribe);
    setTabOrder(m_transcribe, m_modelPicker);
    setTabOrder(m_modelPicker, m_languagePicker);
    setTabOrder(m_languagePicker, m_translate);
    setTabOrder(m_translate, m_change);
    setTabOrder(m_change, m_open);
    setTabOrder(m_open, m_jobList->view());

    // Return anywhere in the window runs "Transcribe", as a dialog's default button would; the
    // shortcut is off while the focus is on a widget that takes Return itself, so the key
    // reaches that widget (the link field submits on its own).
    m_defaultAction = new QShortcut(this);
    m_defaultAction->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_defaultAction->setContext(Qt::WindowShortcut);
    connect(m_defaultAction, &QShortcut::activated, this, [this] {
        if (m_transcribe->isEnabled())
            m_transcribe->click();
    });
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, &ContentView::updateDefaultAction);
    updateDefaultAction();

    connect(m_model, &AppModel::changed, this, &ContentView::updateDetailPane);
    readSettings();
    updateDetailPane();
}

ContentView::~ContentView()
{
    // Deleting the children moves the focus; by then this is no longer a ContentView.
    disconnect(m_focusConnection);
}

QWidget *ContentView::buildInputArea()
{
    auto *area = new QWidget(this);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(kInputInset, kInputInset, kInputInset, kInputInset);
    column->setSpacing(kInputSpacing);
    const QColor secondary = Style::secondary(palette());

    m_dropZone = new DropZone(area);
    connect(m_dropZone->chooseButton(), &QPushButton::clicked, this, &ContentView::chooseFiles);
    column->addWidget(m_dropZone);

    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(iconLabel(QStringLiteral("link"), secondary, QStringLiteral("Link"), area));
    m_link = new QLineEdit(area);
    m_link->setObjectName(QStringLiteral("link"));
    m_link->setPlaceholderText(QStringLiteral("Paste a video link (YouTube, Vimeo, X, \u2026)"));
    m_link->setAccessibleName(QStringLiteral("Video link"));
    // Drops anywhere, the field included, go to the window and become jobs.
    m_link->setAcceptDrops(false);
    // A line edit cuts pasted text at 32,767 characters without a word; a link is the model's
    // to judge, whole.
    m_link->setMaxLength(std::numeric_limits<int>::max());
    linkRow->addWidget(m_link, 1);
    m_transcribe = new QPushButton(QStringLiteral("Transcribe"), area);
    m_transcribe->setAccessibleName(m_transcribe->text());
    m_transcribe->setDefault(true);
    linkRow->addWidget(m_transcribe);
    connect(m_link, &QLineEdit::returnPressed, this, &ContentView::submitLink);
    connect(m_link, &QLineEdit::textChanged, this, &ContentView::updateTranscribeEnabled);
    connect(m_transcribe, &QPushButton::clicked, this, &ContentView::submitLink);
    updateTranscribeEnabled();
    column->addLayout(linkRow);

    const QFont callout = Style::font(font(), Style::Size::Callout);

    auto *settingsRow = new QHBoxLayout;
    settingsRow->setSpacing(kSettingsSpacing);
    auto *modelBox = new QWidget(area);
    auto *modelLayout = new QHBoxLayout(modelBox);
    modelLayout->setContentsMargins(0, 0, 0, 0);
    auto *modelLabel = new QLabel(QStringLiteral("Model"), modelBox);
    m_modelPicker = new QComboBox(modelBox);
    m_modelPicker->setAccessibleName(QStringLiteral("Model"));
    for (const ModelOption &option : Settings::models())
        m_modelPicker->addItem(option.label, option.id);
    modelLabel->setBuddy(m_modelPicker);
    modelLayout->addWidget(modelLabel);
    modelLayout->addWidget(m_modelPicker, 1);
    modelBox->setFixedWidth(kModelPickerWidth);
    settingsRow->addWidget(modelBox);

    auto *languageBox = new QWidget(area);
    auto *languageLayout = new QHBoxLayout(languageBox);
    languageLayout->setContentsMargins(0, 0, 0, 0);
    auto *languageLabel = new QLabel(QStringLiteral("Language"), languageBox);
    m_languagePicker = new QComboBox(languageBox);
    m_languagePicker->setAccessibleName(QStringLiteral("Language"));
    for (const LanguageOption &option : Settings::languages())
        m_languagePicker->addItem(option.name, option.code);
    languageLabel->setBuddy(m_languagePicker);
    languageLayout->addWidget(languageLabel);
    languageLayout->addWidget(m_languagePicker, 1);
    languageBox->setFixedWidth(kLanguagePickerWidth);
    settingsRow->addWidget(languageBox);

    m_translate = new QCheckBox(QStringLiteral("Translate to English"), area);
    m_translate->setAccessibleName(m_translate->text());
    settingsRow->addWidget(m_translate);
    settingsRow->addStretch();
    for (QWidget *widget : {static_cast<QWidget *>(modelLabel), static_cast<QWidget *>(m_modelPicker),
                            static_cast<QWidget *>(languageLabel),
                            static_cast<QWidget *>(m_languagePicker), static_cast<QWidget *>(m_translate)})
        widget->setFont(callout);
    connect(m_modelPicker, &QComboBox::activated, this, [this](int index) {
        Settings::setWhisperModel(m_modelPicker->itemData(index).toString());
    });
    connect(m_languagePicker, &QComboBox::activated, this, [this](int index) {
        Settings::setLanguage(m_languagePicker->itemData(index).toString());
    });
    connect(m_translate, &QCheckBox::clicked, this, [](bool checked) {
        Settings::setTranslateToEnglish(checked);
    });
    column->addLayout(settingsRow);

    auto *outputRow = new QHBoxLayout;
    outputRow->setSpacing(kOutputSpacing);
    outputRow->addWidget(iconLabel(QStringLiteral("folder"), secondary, QStringLiteral("Output folder"), area));
    auto *saveTo = new QLabel(QStringLiteral("Save to:"), area);
    Style::setTextColour(saveTo, secondary);
    m_outputPath = new ElidedLabel(area);
    m_outputPath->setObjectName(QStringLiteral("outputPath"));
    m_change = new LinkButton(QStringLiteral("Change\u2026"), area);
    m_change->setAccessibleName(m_change->text());
    m_open = new LinkButton(QStringLiteral("Open"), area);
    m_open->setAccessibleName(m_open->text());
    for (QWidget *widget : {static_cast<QWidget *>(saveTo), static_cast<QWidget *>(m_outputPath),
                            static_cast<QWidget *>(m_change), static_cast<QWidget *>(m_open)})
        widget->setFont(callout);
    outputRow->addWidget(saveTo);
    // The path takes what it needs (shortened when the row is too narrow), the buttons follow
    // it directly, and the rest of the row stays empty at the end.
    outputRow->addWidget(m_outputPath);
    outputRow->addWidget(m_change);
    outputRow->addWidget(m_open);
    outputRow->addStretch(1);
    connect(m_change, &QPushButton::clicked, this, &ContentView::chooseOutputDir);
    connect(m_open, &QPushButton::clicked, this, [] {
        openFolder(QUrl::fromLocalFile(Settings::outputDirectory()));
    });
    column->addLayout(outputRow);
    return area;
}

QWidget *ContentView::buildPlaceholder()
{
    auto *placeholder = new QWidget(this);
    auto *column = new QVBoxLayout(placeholder);
    column->setSpacing(kPlaceholderSpacing);
    const QColor tertiary = Style::tertiary(palette());
    auto *icon = new QLabel(placeholder);
    icon->setPixmap(SymbolIcon::icon(QStringLiteral("waveform"), tertiary)
                        .pixmap(kPlaceholderIconSize, kPlaceholderIconSize));
    icon->setAlignment(Qt::AlignCenter);
    icon->setAccessibleName(QStringLiteral("Waveform"));
    auto *text = new QLabel(QStringLiteral("Drop a file or paste a link to start"), placeholder);
    text->setAlignment(Qt::AlignCenter);
    Style::setTextColour(text, Style::secondary(palette()));
    auto *formats = new QLabel(QStringLiteral("Output: MP3 \u00b7 TXT \u00b7 SRT \u00b7 VTT"), placeholder);
    formats->setAlignment(Qt::AlignCenter);
    formats->setFont(Style::font(formats->font(), Style::Size::Caption));
    Style::setTextColour(formats, tertiary);
    column->addStretch();
    column->addWidget(icon);
    column->addWidget(text);
    column->addWidget(formats);
    column->addStretch();
    return placeholder;
}

void ContentView::setFileDialogs(std::unique_ptr<FileDialogs> dialogs)
{
    m_dialogs = std::move(dialogs);
}

void ContentView::readSettings()
{
    m_modelPicker->setCurrentIndex(m_modelPicker->findData(Settings::whisperModel()));
    m_languagePicker->setCurrentIndex(m_languagePicker->findData(Settings::language()));
    m_translate->setChecked(Settings::translateToEnglish());
    m_outputPath->setFullText(abbreviatedPath(Settings::outputDirectory()));
}

QString ContentView::abbreviatedPath(const QString &path)
{
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == QLatin1String("/"))
        return path;
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

void ContentView::updateDetailPane()
{
    const std::shared_ptr<Job> job = m_model->selectedJob();
    // The job detail is made when the first job is selected: the window comes up sooner.
    if (job && !m_detail) {
        m_detail = new JobDetail(m_model, m_detailPane);
        m_detailPane->insertWidget(kDetailPage, m_detail);
    }
    if (m_detail && job != m_detail->job())
        m_detail->setJob(job);
    m_detailPane->setCurrentIndex(job ? kDetailPage : kPlaceholderPage);
}

void ContentView::updateTranscribeEnabled()
{
    m_transcribe->setEnabled(!isBlank(m_link->text()));
    updateDefaultAction();
}

void ContentView::updateDefaultAction()
{
    if (!m_defaultAction)
        return;
    const QWidget *focus = QApplication::focusWidget();
    // A focus in another window (a picker's open list, the setup sheet) is not ours to take.
    const bool focusHere = !focus || focus->window() == window();
    m_defaultAction->setEnabled(m_transcribe->isEnabled() && focusHere && !usesReturn(focus));
}

void ContentView::submitLink()
{
    const QString link = m_link->text();
    m_model->add(link);
    m_link->clear();
}

void ContentView::chooseFiles()
{
    const QList<QUrl> files = m_dialogs->chooseMediaFiles(window());
    if (!files.isEmpty())
        m_model->add(files);
}

void ContentView::chooseOutputDir()
{
    const std::optional<QString> chosen = m_dialogs->chooseFolder(window(), Settings::outputDirectory());
    if (!chosen)
        return;
    Settings::setOutputDirectory(*chosen);
    readSettings();
}

bool ContentView::canAccept(const QMimeData *data)
{
    if (!data)
        return false;
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return !url.isEmpty(); }))
            return true;
    }
    return data->hasText();
}

bool ContentView::handleDrop(const QMimeData *data)
{
    if (!canAccept(data))
        return false;
    QList<QUrl> urls;
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            if (!url.isEmpty())
                urls.append(url);
        }
    }
    if (urls.isEmpty()) {
        m_model->add(data->text());
        return true;
    }
    for (const QUrl &url : std::as_const(urls)) {
        if (url.isLocalFile())
            m_model->add(QList<QUrl>{url});
        else
            m_model->add(url.toString(QUrl::FullyEncoded));
    }
    return true;
}

void ContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    readSettings();
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // After this turn of the event loop, so files opened with the application are handed over
    // first; and only once the login shell has answered, so the window never waits for it.
    QTimer::singleShot(0, this, [this] {
        m_model->whenLocatorReady(this, [this] {
            if (!m_model->toolsChecked())
                m_model->checkTools(true);
        });
    });
}

void ContentView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!canAccept(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_dropZone->setTargeted(true);
}

void ContentView::dragMoveEvent(QDragMoveEvent *event)
{
    if (canAccept(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ContentView::dragLeaveEvent(QDragLeaveEvent *event)
{
    QWidget::dragLeaveEvent(event);
    m_dropZone->setTargeted(false);
}

void ContentView::dropEvent(QDropEvent *event)
{
    m_dropZone->setTargeted(false);
    if (handleDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

DropZone *ContentView::dropZone() const { return m_dropZone; }
QLineEdit *ContentView::linkField() const { return m_link; }
QPushButton *ContentView::transcribeButton() const { return m_transcribe; }
QComboBox *ContentView::modelPicker() const { return m_modelPicker; }
QComboBox *ContentView::languagePicker() const { return m_languagePicker; }
QCheckBox *ContentView::translateBox() const { return m_translate; }
ElidedLabel *ContentView::outputPath() const { return m_outputPath; }
LinkButton *ContentView::changeButton() const { return m_change; }
LinkButton *ContentView::openButton() const { return m_open; }
QSplitter *ContentView::splitter() const { return m_splitter; }
JobList *ContentView::jobList() const { return m_jobList; }
JobDetail *ContentView::jobDetail() const { return m_detail; }
QStackedWidget *ContentView::detailPane() const { return m_detailPane; }

// SPDX-License-Identifier: MIT
#include "ui/contentview.h"

#include "base/accesskey.h"
#include "engines/engineregistry.h"
#include "job/job.h"
#include "model/appmodel.h"
#include "model/intake.h"
#include "outputs/outputformats.h"
#include "pipeline/modelentrytext.h"
#include "pipeline/modelplaces.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "ui/dropzone.h"
#include "ui/elidedlabel.h"
#include "ui/filedialogs.h"
#include "ui/folderquestion.h"
#include "ui/jobdetail.h"
#include "ui/joblist.h"
#include "ui/linkbutton.h"
#include "ui/modelswindow.h"
#include "ui/namelist.h"
#include "ui/noticelabel.h"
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
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The split view's first width; the window may be made as small as MainWindow allows.
constexpr int kInitialWidth = 820;
constexpr int kInputInset = 16;
constexpr int kInputSpacing = 12;
constexpr int kSettingsSpacing = 16;
constexpr int kOutputSpacing = 6;
constexpr int kEnginePickerWidth = 270;
constexpr int kModelPickerWidth = 300;
constexpr int kLanguagePickerWidth = 190;
constexpr int kSubtitlePickerWidth = 330;
// On a narrow window the pickers give way down to this many characters of their entries.
constexpr int kPickerMinimumCharacters = 8;
constexpr int kListMinimumWidth = 240;
constexpr int kListInitialWidth = 280;
constexpr int kListMaximumWidth = 400;
constexpr int kDetailMinimumWidth = 380;
// Room for a done job's detail on the narrowest window: a title of two lines, the stage line,
// two rows of file buttons, the tabs and a few lines of text.
constexpr int kSplitMinimumLines = 21;
constexpr int kSmallIconSize = 16;
constexpr int kPlaceholderIconSize = 44;
constexpr int kPlaceholderSpacing = 10;
constexpr int kPlaceholderPage = 0;
constexpr int kDetailPage = 1;

// A labelled picker at `fullWidth` when its row has room, narrower (down to a few characters of
// its entries) when not. `fullWidth` is laid out for the English `label`; a translated label
// takes the room it needs itself, so the picker keeps its own width in every language. The
// label's access key (its "&") moves the focus to the picker, whose accessible name is the
// label without it.
QWidget *pickerBox(const char *label, QComboBox *picker, int fullWidth, const QFont &font, QWidget *parent)
{
    const QString text = ContentView::tr(label);
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    picker->setParent(box);
    picker->setAccessibleName(AccessKey::removed(text));
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(kPickerMinimumCharacters);
    picker->setFont(font);
    // Measured as shown: with a buddy, the label draws its "&" as the access key's underline.
    auto *name = new QLabel(QString::fromUtf8(label), box);
    name->setBuddy(picker);
    name->setFont(font);
    int labelWidthChange = 0;
    if (text != name->text()) {
        const int englishWidth = name->sizeHint().width();
        name->setText(text);
        labelWidthChange = name->sizeHint().width() - englishWidth;
    }
    layout->addWidget(name);
    layout->addWidget(picker, 1);
    box->setMaximumWidth(fullWidth + labelWidthChange);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

// The width `picker` takes to show its widest entry whole.
int widestEntryWidth(const QComboBox *picker)
{
    const QFontMetrics metrics(picker->font());
    int text = 0;
    for (int index = 0; index < picker->count(); ++index)
        text = std::max(text, metrics.boundingRect(picker->itemText(index)).width());
    QStyleOptionComboBox option;
    option.initFrom(picker);
    return picker->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), picker)
        .width();
}

QLabel *iconLabel(const QString &symbol, const QColor &colour, const QString &name, QWidget *parent)
{
    // A pixmap has no words for a screen reader, so the caller supplies a name.
    auto *label = new QLabel(parent);
    label->setAccessibleName(name);
    label->setPixmap(SymbolIcon::icon(symbol, colour).pixmap(kSmallIconSize, kSmallIconSize));
    return label;
}

// The names of the engines that can skip silence, for the tooltip of an engine that cannot:
// "whisper.cpp and faster-whisper".
QString silenceSkippingEngines()
{
    QStringList names;
    for (const Engine &engine : EngineRegistry::all()) {
        if (engine.canSkipSilence())
            names.append(engine.name());
    }
    return NameList::join(names);
}

// Spaces and tabs only: a line break is not blank space here.
bool isBlank(const QString &text)
{
    // An empty string counts as blank, because all_of is true over no characters; that is what
    // keeps "Transcribe" disabled while the link field is empty.
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
}

// Widgets that do something of their own with Return (or ignore it on purpose, as a focused
// button does); the window's default button stays out of their way.
bool usesReturn(const QWidget *widget)
{
    // Null is allowed and gives false, since qobject_cast passes null through.
    // updateDefaultAction() relies on this when nothing has the focus.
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

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // On a short window the input area gives way first and scrolls; moving the focus through
    // it with Tab scrolls the focused control into view.
    m_inputScroll = new QScrollArea(this);
    m_inputScroll->setObjectName(QStringLiteral("inputArea"));
    m_inputScroll->setFrameShape(QFrame::NoFrame);
    m_inputScroll->setWidgetResizable(true);
    m_inputScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inputScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_inputScroll->setWidget(buildInputArea());
    layout->addWidget(m_inputScroll);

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
    m_splitter->setSizes({kListInitialWidth, kInitialWidth - kListInitialWidth});
    // The list keeps the width the user gave it, across runs.
    m_splitter->restoreState(Settings::splitterState());
    connect(m_splitter, &QSplitter::splitterMoved, this,
            [this] { Settings::setSplitterState(m_splitter->saveState()); });
    // The split view's height does not follow what the selected job shows: the input area
    // above it keeps one height whichever job is selected, and gives way first (it scrolls)
    // when the window is short.
    m_splitter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_splitter->setMinimumHeight(kSplitMinimumLines * fontMetrics().lineSpacing());
    m_splitter->setAccessibleName(tr("Jobs and details"));
    for (int index = 1; index < m_splitter->count(); ++index)
        //: The handle between the job list and the detail, as a screen reader names it.
        m_splitter->handle(index)->setAccessibleName(tr("Job list width"));
    layout->addWidget(m_splitter, 1);

    setTabOrder(m_dropZone->chooseButton(), m_dropZone->chooseFolderButton());
    setTabOrder(m_dropZone->chooseFolderButton(), m_link);
    setTabOrder(m_link, m_transcribe);
    setTabOrder(m_transcribe, m_enginePicker);
    setTabOrder(m_enginePicker, m_modelPicker);
    setTabOrder(m_modelPicker, m_languagePicker);
    setTabOrder(m_languagePicker, m_subtitlePicker);
    setTabOrder(m_subtitlePicker, m_translate);
    setTabOrder(m_translate, m_skipSilence);
    setTabOrder(m_skipSilence, m_change);
    setTabOrder(m_change, m_open);
    QWidget *last = m_open;
    for (const auto &[id, box] : m_alsoSave) {
        setTabOrder(last, box);
        last = box;
    }
    setTabOrder(last, m_jobList->view());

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
    connect(m_model, &AppModel::notice, this, &ContentView::showNotice);
    // A folder of thousands of files is asked about before any of them is listed; the
    // question waits for the turn after the listing's own signal.
    m_model->intake().setAskAbove(FolderQuestion::kAskAboveFiles);
    connect(m_model, &AppModel::folderHeld, this, [this](const QString &folder, qsizetype count) {
        QTimer::singleShot(
            0, this, [this, folder, count] { m_model->answerFolder(FolderQuestion::ask(window(), folder, count)); });
    });
    // The pickers show the choices wherever they were changed.
    connect(&Preferences::shared(), &Preferences::changed, this, &ContentView::readSettings);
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
    connect(m_dropZone->chooseFolderButton(), &QPushButton::clicked, this, &ContentView::chooseMediaFolder);
    column->addWidget(m_dropZone);

    auto *linkRow = new QHBoxLayout;
    //: The link field's icon, as a screen reader names it.
    linkRow->addWidget(iconLabel(QStringLiteral("link"), secondary, tr("Link"), area));
    m_link = new QLineEdit(area);
    m_link->setObjectName(QStringLiteral("link"));
    m_link->setPlaceholderText(tr("Paste a video link (YouTube, Vimeo, X, \u2026)"));
    m_link->setAccessibleName(tr("Video link"));
    // Drops anywhere, the field included, go to the window and become jobs.
    m_link->setAcceptDrops(false);
    // A line edit cuts pasted text at 32,767 characters without a word; a link is the model's
    // to judge, whole.
    m_link->setMaxLength(std::numeric_limits<int>::max());
    linkRow->addWidget(m_link, 1);
    //: The button that adds the link in the field as a job.
    m_transcribe = new QPushButton(tr("Transcribe"), area);
    m_transcribe->setAccessibleName(m_transcribe->text());
    m_transcribe->setDefault(true);
    linkRow->addWidget(m_transcribe);
    connect(m_link, &QLineEdit::returnPressed, this, &ContentView::submitLink);
    connect(m_link, &QLineEdit::textChanged, this, &ContentView::updateTranscribeEnabled);
    connect(m_transcribe, &QPushButton::clicked, this, &ContentView::submitLink);
    updateTranscribeEnabled();
    column->addLayout(linkRow);

    m_notice = new NoticeLabel(area);
    m_notice->setObjectName(QStringLiteral("notice"));
    Style::setTextColour(m_notice, secondary);
    column->addWidget(m_notice);
    // What the user types next makes the message stale; emptying the field after a submit
    // does not.
    connect(m_link, &QLineEdit::textEdited, m_notice, &NoticeLabel::clearMessage);

    const QFont callout = Style::font(font(), Style::Size::Callout);

    // Two rows of choices: how the speech is recognised, then what comes out of it.
    auto *engineRow = new QHBoxLayout;
    engineRow->setSpacing(kSettingsSpacing);
    m_enginePicker = new QComboBox(area);
    for (const Engine &engine : EngineRegistry::all())
        m_enginePicker->addItem(engine.label(), engine.id());
    //: The speech-to-text program a job runs (whisper.cpp, faster-whisper, …).
    engineRow->addWidget(pickerBox(QT_TR_NOOP("E&ngine"), m_enginePicker, kEnginePickerWidth, callout, area),
                         kEnginePickerWidth);
    m_modelPicker = new QComboBox(area);
    // The texts name the chosen engine's sizes and limits: followEngine() writes them.
    for (const ModelOption &option : Settings::models())
        m_modelPicker->addItem(option.id, option.id);
    // The last entry is no model: it opens the Models window.
    m_modelPicker->insertSeparator(m_modelPicker->count());
    m_modelPicker->addItem(tr("Manage Models\u2026"));
    //: The speech model the engine uses (tiny, base, small, …).
    engineRow->addWidget(pickerBox(QT_TR_NOOP("&Model"), m_modelPicker, kModelPickerWidth, callout, area),
                         kModelPickerWidth);
    engineRow->addStretch();
    column->addLayout(engineRow);

    auto *outputChoices = new QHBoxLayout;
    outputChoices->setSpacing(kSettingsSpacing);
    m_languagePicker = new QComboBox(area);
    for (const LanguageOption &option : Settings::languages())
        m_languagePicker->addItem(option.name, option.code);
    outputChoices->addWidget(
        //: The language spoken in the files.
        pickerBox(QT_TR_NOOP("&Language"), m_languagePicker, kLanguagePickerWidth, callout, area),
        kLanguagePickerWidth);
    m_subtitlePicker = new QComboBox(area);
    for (const SubtitleOption &option : Settings::subtitleOptions())
        m_subtitlePicker->addItem(option.name, option.id);
    outputChoices->addWidget(
        //: How long the lines of the SRT and VTT subtitles are.
        pickerBox(QT_TR_NOOP("&Subtitles"), m_subtitlePicker, kSubtitlePickerWidth, callout, area),
        kSubtitlePickerWidth);
    m_subtitlePicker->setAccessibleName(tr("Subtitle lines"));
    for (QComboBox *picker : {m_enginePicker, m_modelPicker, m_languagePicker, m_subtitlePicker})
        m_pickerWidths.emplace_back(picker, picker->parentWidget()->maximumWidth());
    m_translate = new QCheckBox(tr("T&ranslate to English"), area);
    m_translate->setAccessibleName(tr("Translate to English"));
    m_translate->setFont(callout);
    m_skipSilence = new QCheckBox(tr("S&kip silence"), area);
    m_skipSilence->setObjectName(QStringLiteral("skipSilence"));
    m_skipSilence->setAccessibleName(tr("Skip silence"));
    m_skipSilence->setFont(callout);
    // One above the other: side by side they would make the row too wide for a small screen.
    auto *switches = new QVBoxLayout;
    switches->setSpacing(0);
    switches->addWidget(m_translate);
    switches->addWidget(m_skipSilence);
    outputChoices->addLayout(switches);
    outputChoices->addStretch();
    column->addLayout(outputChoices);

    connect(m_enginePicker, &QComboBox::activated, this,
            [this](int index) { Preferences::shared().setEngine(m_enginePicker->itemData(index).toString()); });
    connect(m_modelPicker, &QComboBox::activated, this, [this](int index) {
        const QString modelId = m_modelPicker->itemData(index).toString();
        if (!modelId.isEmpty()) {
            Preferences::shared().setWhisperModel(modelId);
            return;
        }
        m_modelPicker->setCurrentIndex(m_modelPicker->findData(Preferences::shared().whisperModel()));
        ModelsWindow::open(this, Preferences::shared().engine());
    });
    connect(m_languagePicker, &QComboBox::activated, this,
            [this](int index) { Preferences::shared().setLanguage(m_languagePicker->itemData(index).toString()); });
    connect(m_subtitlePicker, &QComboBox::activated, this, [this](int index) {
        Preferences::shared().setSubtitleLines(m_subtitlePicker->itemData(index).toString());
    });
    connect(m_translate, &QCheckBox::clicked, this,
            [](bool checked) { Preferences::shared().setTranslateToEnglish(checked); });
    connect(m_skipSilence, &QCheckBox::clicked, this,
            [](bool checked) { Preferences::shared().setSkipSilence(checked); });

    auto *outputRow = new QHBoxLayout;
    outputRow->setSpacing(kOutputSpacing);
    outputRow->addWidget(iconLabel(QStringLiteral("folder"), secondary, tr("Output folder"), area));
    //: Before the folder the files are written to.
    auto *saveTo = new QLabel(tr("Save to:"), area);
    Style::setTextColour(saveTo, secondary);
    m_outputPath = new ElidedLabel(area);
    m_outputPath->setObjectName(QStringLiteral("outputPath"));
    //: Chooses another output folder.
    m_change = new LinkButton(tr("Change\u2026"), area);
    m_change->setAccessibleName(m_change->text());
    //: Opens the output folder in the file manager.
    m_open = new LinkButton(tr("Open"), area);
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
    // The files Quorvel can write beside the engine's own, one box each, off by default.
    //: Before the boxes of the files that can be written besides TXT, SRT and VTT (JSON, CSV).
    auto *alsoSave = new QLabel(tr("Also save:"), area);
    Style::setTextColour(alsoSave, secondary);
    alsoSave->setFont(callout);
    outputRow->addWidget(alsoSave);
    for (const QString &id : OutputFormats::chosenIds()) {
        const OutputFormat *format = OutputFormats::find(id);
        auto *box = new QCheckBox(format->choiceText.text(), area);
        box->setObjectName(QStringLiteral("alsoSave-") + id);
        //: A check box as a screen reader names it; %1 is a file format ("JSON").
        box->setAccessibleName(tr("Also save %1").arg(format->label));
        box->setFont(callout);
        outputRow->addWidget(box);
        m_alsoSave.emplace_back(id, box);
        connect(box, &QCheckBox::clicked, this, [this] {
            QStringList ids;
            for (const auto &[format, check] : m_alsoSave) {
                if (check->isChecked())
                    ids.append(format);
            }
            Preferences::shared().setAlsoSave(ids);
        });
    }
    connect(m_change, &QPushButton::clicked, this, &ContentView::chooseOutputDir);
    connect(m_open, &QPushButton::clicked, this, &ContentView::openOutputFolder);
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
    icon->setPixmap(
        SymbolIcon::icon(QStringLiteral("waveform"), tertiary).pixmap(kPlaceholderIconSize, kPlaceholderIconSize));
    icon->setAlignment(Qt::AlignCenter);
    //: The picture over "Drop a file or paste a link to start", as a screen reader names it.
    icon->setAccessibleName(tr("Waveform"));
    auto *text = new QLabel(tr("Drop a file or paste a link to start"), placeholder);
    text->setAlignment(Qt::AlignCenter);
    Style::setTextColour(text, Style::secondary(palette()));
    auto *formats = new QLabel(placeholder);
    formats->setObjectName(QStringLiteral("outputFormats"));
    m_outputFormats = formats;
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

void ContentView::openOutputFolder()
{
    openFolder(QUrl::fromLocalFile(Preferences::shared().outputFolder()));
}

void ContentView::focusLinkField()
{
    m_link->setFocus(Qt::ShortcutFocusReason);
    m_link->selectAll();
}

void ContentView::setFileDialogs(std::unique_ptr<FileDialogs> dialogs)
{
    // The view owns the new dialogs and the previous object is destroyed here. Null must not be
    // passed, because the choose functions call through the pointer without checking it.
    m_dialogs = std::move(dialogs);
}

void ContentView::readSettings()
{
    const Preferences &preferences = Preferences::shared();
    m_enginePicker->setCurrentIndex(m_enginePicker->findData(preferences.engine()));
    if (const std::optional<Engine> engine = EngineRegistry::find(preferences.engine()))
        followEngine(*engine);
    fitPickers();
    m_modelPicker->setCurrentIndex(m_modelPicker->findData(preferences.whisperModel()));
    m_languagePicker->setCurrentIndex(m_languagePicker->findData(preferences.language()));
    m_translate->setChecked(preferences.translateToEnglish());
    // Shown off where the engine has no way to do it; the choice is kept for the engines that do.
    const std::optional<Engine> engine = EngineRegistry::find(preferences.engine());
    const bool canSkipSilence = engine && engine->canSkipSilence();
    m_skipSilence->setEnabled(canSkipSilence);
    m_skipSilence->setChecked(canSkipSilence && preferences.skipSilence());
    if (canSkipSilence) {
        m_skipSilence->setToolTip(
            tr("Leave out the stretches without speech, where an engine may otherwise repeat itself"));
    } else {
        //: %1 is the chosen engine's name, %2 the names of those that can ("whisper.cpp and
        //: faster-whisper").
        m_skipSilence->setToolTip(tr("%1 cannot skip silence; %2 can")
                                      .arg(engine ? engine->name() : preferences.engine(), silenceSkippingEngines()));
    }
    // An id the catalog does not have reads as the default, as the pipeline reads it.
    m_subtitlePicker->setCurrentIndex(
        m_subtitlePicker->findData(Settings::subtitleOption(preferences.subtitleLines()).id));
    m_outputPath->setFullText(abbreviatedPath(preferences.outputFolder()));
    const QStringList alsoSave = preferences.alsoSave();
    for (const auto &[id, box] : m_alsoSave)
        box->setChecked(alsoSave.contains(id));
    // What a job writes: the MP3, the engine's files and the ones chosen besides.
    QStringList written = {QStringLiteral("MP3")};
    for (const OutputFormat &format : OutputFormats::all()) {
        if (!format.write || alsoSave.contains(format.id))
            written.append(format.label);
    }
    //: Under "Drop a file or paste a link to start": %1 is the files a job writes ("MP3 · TXT · SRT").
    m_outputFormats->setText(tr("Output: %1").arg(written.join(QStringLiteral(" \u00b7 "))));
}

void ContentView::followEngine(const Engine &engine)
{
    m_dropZone->setEngineName(engine.name());
    const QList<ModelOption> &models = Settings::models();
    for (int index = 0; index < models.size(); ++index) {
        const ModelOption &option = models.at(index);
        const QString size = ModelEntryText::size(ModelPlaces::downloadBytes(engine.id(), option.id));
        //: A model picker entry's note and download size: "fastest, 75 MB".
        const QString about = option.note.isEmpty() ? size : tr("%1, %2").arg(option.note, size);
        //: A model picker entry: %1 is the model's name ("base"), %2 about it ("fastest, 75 MB").
        m_modelPicker->setItemText(index, tr("%1 \u2014 %2").arg(option.id, about));
    }
    const QList<SubtitleOption> &subtitles = Settings::subtitleOptions();
    for (int index = 0; index < subtitles.size(); ++index) {
        const SubtitleOption &option = subtitles.at(index);
        m_subtitlePicker->setItemText(index, Settings::subtitleLabel(option, engine.subtitleLines(option)));
    }
}

void ContentView::fitPickers()
{
    for (const auto &[picker, boxWidth] : m_pickerWidths) {
        QWidget *box = picker->parentWidget();
        const QLayout *layout = box->layout();
        const int room = boxWidth - layout->itemAt(0)->sizeHint().width() - layout->spacing();
        box->setMaximumWidth(boxWidth + std::max(0, widestEntryWidth(picker) - room));
    }
}

QString ContentView::abbreviatedPath(const QString &path)
{
    const QString home = QDir::homePath();
    // Without a home folder, or with the root as home, "~" would tell the reader nothing, so the
    // path stays whole.
    if (home.isEmpty() || home == QLatin1String("/"))
        return path;
    if (path == home)
        return QStringLiteral("~");
    // The slash in the comparison stops at a folder boundary. With home "/home/me",
    // "/home/me/Videos" becomes "~/Videos" because mid() keeps the slash, while "/home/media" is
    // left alone.
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

void ContentView::updateDetailPane()
{
    const std::shared_ptr<Job> job = m_model->selectedJob();
    // The job detail is made when the first job is selected: the window comes up sooner.
    if (job && !m_detail) {
        // Where the window is too short for all the job shows, the detail scrolls as a whole
        // rather than laying its rows over each other.
        auto *scroll = new QScrollArea(m_detailPane);
        scroll->setObjectName(QStringLiteral("detailScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_detail = new JobDetail(m_model, scroll);
        scroll->setWidget(m_detail);
        m_detailPane->insertWidget(kDetailPage, scroll);
    }
    if (m_detail && job != m_detail->job())
        m_detail->setJob(job);
    m_detailPane->setCurrentIndex(job ? kDetailPage : kPlaceholderPage);
}

void ContentView::updateTranscribeEnabled()
{
    // Must come before updateDefaultAction(), which reads the button's enabled state.
    m_transcribe->setEnabled(!isBlank(m_link->text()));
    updateDefaultAction();
}

void ContentView::updateDefaultAction()
{
    // Typing and focus changes both lead here, but so does the first call from buildInputArea(),
    // made before the constructor has created the shortcut.
    if (!m_defaultAction)
        return;
    const QWidget *focus = QApplication::focusWidget();
    // A focus in another window (a picker's open list, the setup sheet) is not ours to take.
    const bool focusHere = !focus || focus->window() == window();
    // All three must hold: there is a link to submit, the focus is in this window or nowhere, and
    // the focused widget has no use for Return. With the focus in the job list and a link typed
    // in, Return submits; on the "Open" button it does not.
    m_defaultAction->setEnabled(m_transcribe->isEnabled() && focusHere && !usesReturn(focus));
}

void ContentView::submitLink()
{
    const QString link = m_link->text();
    m_notice->clearMessage();
    // Text that added nothing stays, to be put right; the notice says why.
    if (m_model->add(link))
        m_link->clear();
}

void ContentView::chooseFiles()
{
    const QList<QUrl> files = m_dialogs->chooseMediaFiles(window());
    if (files.isEmpty())
        return;
    m_notice->clearMessage();
    m_model->add(files);
}

void ContentView::chooseMediaFolder()
{
    const std::optional<QString> chosen = m_dialogs->chooseFolder(window(), tr("Choose a Folder to Transcribe"),
                                                                  QDir::homePath());
    if (!chosen)
        return;
    m_notice->clearMessage();
    m_model->add(QList<QUrl>{QUrl::fromLocalFile(*chosen)});
}

void ContentView::showNotice(const QString &text)
{
    m_notice->showMessage(text);
}

void ContentView::chooseOutputDir()
{
    const std::optional<QString> chosen = m_dialogs->chooseFolder(window(), tr("Choose Where to Save"),
                                                                  Preferences::shared().outputFolder());
    if (chosen)
        Preferences::shared().setOutputDirectory(*chosen);
}

bool ContentView::canAccept(const QMimeData *data)
{
    if (!data)
        return false;
    // URLs count only if at least one is not empty; a list of nothing but empty ones falls through
    // to the text test. The drag handlers and handleDrop() share this check, so what lights up the
    // drop zone is also what a drop accepts.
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
    m_notice->clearMessage();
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
    // One call for the whole drop: its files become one batch, one change of the list.
    m_model->addDropped(urls);
    return true;
}

void ContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The constructor has just read the settings; a window shown again reads them anew.
    if (m_shownOnce) {
        readSettings();
        return;
    }
    m_shownOnce = true;
    // Pasting a link is the quickest way in: the field takes the keys from the start.
    m_link->setFocus(Qt::OtherFocusReason);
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
    // Without acceptance here Qt sends no move, leave or drop events for the drag, so the
    // highlight is turned on only after accepting; one of the later handlers then turns it off.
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
    // A drop ends the drag without a leave event, so the highlight has to be cleared here as well,
    // whether or not the data proves usable.
    m_dropZone->setTargeted(false);
    // The drag's source learns from the event whether the drop was taken, so the answer follows
    // what handleDrop() really did.
    if (handleDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

DropZone *ContentView::dropZone() const
{
    return m_dropZone;
}
QLineEdit *ContentView::linkField() const
{
    return m_link;
}
NoticeLabel *ContentView::noticeLabel() const
{
    return m_notice;
}
QPushButton *ContentView::transcribeButton() const
{
    return m_transcribe;
}
QComboBox *ContentView::enginePicker() const
{
    return m_enginePicker;
}
QComboBox *ContentView::modelPicker() const
{
    return m_modelPicker;
}
QComboBox *ContentView::languagePicker() const
{
    return m_languagePicker;
}
QCheckBox *ContentView::translateBox() const
{
    return m_translate;
}

QCheckBox *ContentView::skipSilenceBox() const
{
    return m_skipSilence;
}
QComboBox *ContentView::subtitlePicker() const
{
    return m_subtitlePicker;
}
ElidedLabel *ContentView::outputPath() const
{
    return m_outputPath;
}
LinkButton *ContentView::changeButton() const
{
    return m_change;
}
LinkButton *ContentView::openButton() const
{
    return m_open;
}
QSplitter *ContentView::splitter() const
{
    return m_splitter;
}
QScrollArea *ContentView::inputArea() const
{
    return m_inputScroll;
}
JobList *ContentView::jobList() const
{
    return m_jobList;
}
JobDetail *ContentView::jobDetail() const
{
    return m_detail;
}
QStackedWidget *ContentView::detailPane() const
{
    return m_detailPane;
}
